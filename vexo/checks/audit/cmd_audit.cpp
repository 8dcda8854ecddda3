// The command of the drawing checks: the window does the rest.
#include "vexo/checks/audit/audit_commands.h"
#include "vexo/checks/audit/dialogs/check_dlg.h"

namespace vexo {

void AuditChk() { dialogs::OpenCheckDlg(); }
int CloseCheckWindow() { return dialogs::CloseCheckDlg(); }

}  // namespace vexo
