// Gives the selected parcels one set of facility symbols chosen from the library.
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/facilities/dialogs/commer.h"
#include "rgix/parcels/facilities/facilities_commands.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace rgix {
namespace {

// The names of the parcel's facility blocks.
CStringArray facilityNames(AcDbObjectId parcel) {
  AcDbObjectIdArray ids;
  {
    // The parcel is closed again before its blocks are opened. One that cannot be read gives an
    // empty list.
    Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
    if (land) land->shareIds(ids);
  }
  CStringArray names;
  for (AcDbObjectId id : ids) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    if (block) names.Add(M_GetTableName(block.get()));
  }
  return names;
}

}  // namespace

void LandSetShare() {
  AcDbObjectIdArray parcels;
  if (!M_SelectLands(parcels)) return;
  const int theme = M_GetCurViewType();
  commer dialog;
  // The dialog starts from the symbols of the first parcel, whatever the others hold.
  dialog.m_selection = facilityNames(parcels.first());
  if (dialog.DoModal() != IDOK) return;
  // The blocks are fetched once, after OK, and the same ids go to every parcel.
  const AcDbObjectIdArray blocks =
      symbolBlocks({dialog.m_selection.GetData(), size_t(dialog.m_selection.GetSize())});
  for (AcDbObjectId id : parcels) {
    Opened<AcdbPxaLand> parcel(id, AcDb::kForWrite);
    if (!parcel) continue;
    // Replaces the parcel's whole list instead of adding to it, so an empty choice takes its
    // symbols away. The flag below shows symbols on the current theme only.
    parcel->setShareIds(blocks);
    parcel->setViewshareflg(theme, 1);
  }
}

}  // namespace rgix
