// What the dialog description adds for the layout: where a handler moved a control and how a
// grid cell's text is set.
#pragma once

#include "host/win/window.h"

// " at L,T WxH" once the control was moved or created over a rectangle; empty before.
CString shownPlacement(const WindowState& state);
// The words of a cell's text format, e.g. "centre, middle, single line, end ellipsis"; "left"
// for none.
CString shownCellFormat(UINT format);
