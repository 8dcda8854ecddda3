// Value buttons of the control-line panels: their caption typed into the waiting prompt.
#pragma once

#include "host/win/window.h"

namespace rgix {

// Types the button's caption and a newline into the command line, with no Escape before it, so
// it answers whatever prompt waits. Nothing for a null button or an empty caption.
void M_SendBtnTextToCmd(CWnd* button);

// A value button's caption: "%.2f" without trailing zeros and point: 160, 10.5, 0.
CString M_DistanceCaption(double value);

}  // namespace rgix
