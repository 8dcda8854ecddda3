// SetLandDef: the display defaults of new parcels.
#include "rgix/parcels/dialogs/set_land_view_dlg.h"
#include "rgix/parcels/parcels_commands.h"

namespace rgix {

void SetLandDef() {
  CSetLandViewDlg dialog;
  dialog.DoModal();
}

}  // namespace rgix
