// The text style of parcels.
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/display/dialogs/chg_block_dlg.h"
#include "rgix/parcels/display/display_commands.h"

namespace rgix {

// The first selected parcel gives the style the dialog starts with, and OK then applies the
// dialog's style to the whole selection. Parcels that cannot be opened for write are passed over.
void ChgLandTxtSty() {
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  CChgBlockDlg dialog;
  {
    Opened<AcdbPxaLand> first(ids[0], AcDb::kForRead);
    if (first) dialog.m_recordId = first->textStyId();
  }
  if (dialog.DoModal() != IDOK) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) land->setTextStyId(dialog.m_recordId);
  }
}

}  // namespace rgix
