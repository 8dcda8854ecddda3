// AutoPlotTuze: the batch-plotting dialog.
#include "rgix/sheets/plotting/dialogs/plot_tuze_dlg.h"
#include "rgix/sheets/plotting/plotting_commands.h"

namespace rgix {

void AutoPlotTuze() { M_ShowPlotTuzeDlg(); }

}  // namespace rgix
