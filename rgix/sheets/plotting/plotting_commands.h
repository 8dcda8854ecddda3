// The handlers of plot-style set-up and batch plotting; their names and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void PlotStyToDat();
void CopyPlotSty();
void AutoPlotTuze();

}  // namespace rgix
