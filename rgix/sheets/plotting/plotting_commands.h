// The handlers of plot-style set-up and batch plotting; their names and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void PlotStyToDat();
void CopyPlotSty();
void AutoPlotTuze();

// AutoPlotTuze asks for the marked frames (Enter takes all), then plots them.
inline constexpr const wchar_t* kPickMarkedFrames = L"\n选择图框打印方框线[回车全选]:";
inline constexpr const wchar_t* kAutoPlotTuzePrompts[] = {kPickMarkedFrames};

}  // namespace rgix
