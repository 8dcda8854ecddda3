// Window-message filters: a module sees the keys pressed in the drawing window before the host
// does, and a filter that takes a key keeps it from the host.
#pragma once
#include <cstdint>
#include <string>

#include "host/base/wintypes.h"

struct MSG {
  UINT message = 0;
  std::uintptr_t wParam = 0;  // the key code of a key message
  std::intptr_t lParam = 0;
};
enum : UINT { WM_KEYDOWN = 0x0100 };
enum : int { VK_CONTROL = 0x11, VK_ESCAPE = 0x1B, VK_F1 = 0x70, VK_F12 = 0x7B };

// A filter answers true when it took the message.
using AcedFilterWinMsgFn = bool (*)(MSG*);
// Adds a filter; false when it is already there.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
// Removes a filter; false when it was not there.
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);

// Negative while the key is held down (only Ctrl is held, while pxaPressKey presses with it).
short GetKeyState(int key);

// Presses a key named "F1" to "F12", "Esc", or a letter, with "Ctrl+" before it for the Ctrl
// key: the filters see it first, newest first. Answers whether a filter took it; false with
// known = false for a name that is no key.
bool pxaPressKey(const std::wstring& name, bool& known);
