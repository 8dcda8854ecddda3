// SetCodeLand: the land-use code editor.
#include "rgix/codes/codes_commands.h"
#include "rgix/codes/dialogs/set_code_dlg.h"

namespace rgix {

void SetCodeLand() {
  CSetCodeDlg dialog;
  dialog.DoModal();
}

}  // namespace rgix
