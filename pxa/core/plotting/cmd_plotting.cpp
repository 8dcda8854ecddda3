/*
 * Opens the EPS plot dialog and, as a second command, runs its window picking.
 */
#include "pxa/core/plotting/dialogs/eps_plot_dlg.h"
#include "pxa/core/plotting/plotting_commands.h"

namespace pxa {

void EpsPlot() { ShowEpsPlotDlg(); }

void M_EpsPlotParm() {
  CEpsPlotDlg* dialog = epsPlotDialog();
  if (dialog && dialog->m_pendingOperation == 0) dialog->PickPlotWindow();
}

}  // namespace pxa
