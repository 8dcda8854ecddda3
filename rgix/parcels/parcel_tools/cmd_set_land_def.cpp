// SetLandDef: the display defaults of new parcels.
#include "rgix/parcels/parcel_tools/dialogs/set_land_view_dlg.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"

namespace rgix {

void SetLandDef() {
  CSetLandViewDlg dialog;
  dialog.DoModal();
}

}  // namespace rgix
