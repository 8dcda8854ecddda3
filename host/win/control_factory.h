// Makes the window state and the default handle of each control kind.
#pragma once
#include <memory>

#include "host/win/window.h"

std::unique_ptr<WindowState> makeControlState(ControlKind kind);
std::unique_ptr<CWnd> makeControlHandle(ControlKind kind);
