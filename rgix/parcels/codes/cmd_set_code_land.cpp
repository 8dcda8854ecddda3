// SetCodeLand: the land-use code editor.
#include "rgix/parcels/codes/codes_commands.h"
#include "rgix/parcels/codes/dialogs/set_code_dlg.h"

namespace rgix {

void SetCodeLand() {
  CSetCodeDlg dialog;
  dialog.DoModal();
}

}  // namespace rgix
