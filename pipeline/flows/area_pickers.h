// Areas the planner measures in the drawing, in square metres.
#pragma once

namespace pipeline {

inline constexpr const wchar_t* kSelectClosedPlines = L"\n选择闭合多段线:";

// The summed area of the polylines selected (open ones as the host measures them): 1 when at
// least one area was read, 0 when the selection was cancelled or no area could be read.
int M_GetSelPlineArea(double& area);

// The area of a traced path, its arcs counted on their chords: 1, or 0 when the trace was
// cancelled or gave no area.
int M_GetTraceArea(double& area);

}  // namespace pipeline
