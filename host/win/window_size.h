// Resizable dialogs: the style that lets the user resize one, the message that tells it its new
// client size, and the client area as last resized (what GetClientRect answers).
#pragma once

#include "host/win/window.h"

// A dialog resource's style: the user may resize the window (the runners' "size").
enum : DWORD { WS_THICKFRAME = 0x00040000 };

// The client area took a new size: the width in the low word of lParam, the height in the high.
enum : UINT { WM_SIZE = 0x0005 };
enum : WPARAM { SIZE_RESTORED = 0 };
constexpr LPARAM MAKELPARAM(int low, int high) {
  return LPARAM(DWORD(WORD(low)) | (DWORD(WORD(high)) << 16));
}
constexpr int LOWORD(LPARAM value) { return int(WORD(DWORD(value) & 0xFFFF)); }
constexpr int HIWORD(LPARAM value) { return int(WORD((DWORD(value) >> 16) & 0xFFFF)); }

// Gives the window a client area of that size, its outer rectangle growing or shrinking about
// its top left corner; GetClientRect answers it from then on (empty before).
void pxaResizeClientArea(CWnd& window, int width, int height);
