// Messages to the status bar's panes: reports of the map desk go to pane 0, the mouse position
// to pane 1 and the scale to pane 3.
#pragma once

#include <functional>

#include "host/base/cstring.h"

// Sets the pane's text when the main window exists; does nothing before it (or after it).
void ShowStatusText(const CString& text, int pane);

// The main window takes the texts while it lives.
using StatusTextSink = std::function<void(const CString& text, int pane)>;
void setStatusTextSink(StatusTextSink sink);
