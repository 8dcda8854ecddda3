// Killacad: the scanner's window, modal, with the module's resources current.
#include "pxa/common/module_resources.h"
#include "pxa/core/scanner/dialogs/killacad_dlg.h"
#include "pxa/core/scanner/scanner_commands.h"

namespace pxa {

void Killacad() {
  ModuleResources resources;
  CKillacadDlg dialog;
  dialog.DoModal();
}

}  // namespace pxa
