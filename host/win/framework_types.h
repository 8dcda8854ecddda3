// Basic types, result codes and geometry of the window framework.
#pragma once
#include <cstdint>

#include "host/base/wintypes.h"

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCTSTR = const wchar_t*;

// Place in a walk over a list (selected rows, chosen files); null ends it.
struct PositionTag;
using POSITION = PositionTag*;

// Answers of dialogs and message boxes.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// A label or frame that is never addressed.
constexpr int IDC_STATIC = -1;

// Colour as 0x00BBGGRR.
constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

struct CPoint {
  int x = 0, y = 0;
};

struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Calendar date and time of the date and time pickers.
struct SYSTEMTIME {
  int wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0;
  int wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};
