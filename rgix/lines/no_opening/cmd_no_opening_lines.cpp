// MakeNoOutLn opens the no-opening line panel; ExitLineParm runs what its buttons asked for.
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/lines/no_opening/dialogs/exit_line_dlg.h"
#include "rgix/lines/no_opening/no_opening_commands.h"

namespace rgix {
namespace {

// Keeps the panel in one function-static holder that the functions here share, so that
// ExitLineParm, started separately as a command, reaches the dialog in which a button stored its
// action.
KeptDialog<CExitLineDlg>& keptDialog() {
  static KeptDialog<CExitLineDlg> kept;
  return kept;
}

}  // namespace

CExitLineDlg* M_ExitLineDlg() { return keptDialog().open(); }

void M_ShowExitLineDlg() { keptDialog().show(); }

int M_DestroyExitLineDlg() {
  keptDialog().destroy();
  return 1;
}

void MakeNoOutLn() { M_ShowExitLineDlg(); }

void ExitLineParm() {
  CExitLineDlg* dialog = keptDialog().open();
  if (!dialog) return;
  // Both are read afresh on each run and before RunAction, which builds the drawing style from
  // these fields.
  dialog->m_layerName = M_GetLayerText(L"HX-FBL", 1);
  M_GetTextHgt(dialog->m_textHeight);
  dialog->RunAction();
}

}  // namespace rgix
