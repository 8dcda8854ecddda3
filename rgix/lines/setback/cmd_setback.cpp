/*
 * Connects two commands to the setback-line panel: one shows it, the other runs its stored action.
 */
#include "rgix/lines/setback/dialogs/back_line_dlg.h"
#include "rgix/lines/setback/setback_commands.h"

namespace rgix {

void GetBackLine() { M_ShowBackLineDlg(); }

void BackLineParm() {
  if (CBackLineDlg* panel = backLineDialog()) panel->RunAction();
}

}  // namespace rgix
