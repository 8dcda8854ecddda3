// Killacad: the scanner's window, modal, with the module's resources current.
#include "plandb/helpers/failures.h"
#include "pxa/common/module_resources.h"
#include "pxa/core/scanner/dialogs/killacad_dlg.h"
#include "pxa/core/scanner/scanner_commands.h"

namespace pxa {

// A file the last scan found and left where it was fails the command, with the reason.
void Killacad() {
  ModuleResources resources;
  CKillacadDlg dialog;
  dialog.DoModal();
  if (!dialog.refusal().IsEmpty()) M_ReportFailure(L"", dialog.refusal());
}

}  // namespace pxa
