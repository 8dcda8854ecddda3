// The clipboard's Unicode text for the tests, read and set as a program does.
#pragma once

#include <cstring>

#include "host/win/clipboard.h"

// The text on the clipboard; "<none>" when it holds none, "<not opened>" when it is busy.
inline CString clipboardText() {
  if (!OpenClipboard(nullptr)) return L"<not opened>";
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  CString text = data ? CString(static_cast<const wchar_t*>(GlobalLock(data))) : L"<none>";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  return text;
}

// A movable block holding the text and its zero.
inline HGLOBAL clipboardTextBlock(const wchar_t* text) {
  const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, bytes);
  std::memcpy(GlobalLock(block), text, bytes);
  GlobalUnlock(block);
  return block;
}

// Empties the clipboard and puts the text on it; false when it could not.
inline bool putClipboardText(const wchar_t* text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const bool set = SetClipboardData(CF_UNICODETEXT, clipboardTextBlock(text)) != nullptr;
  CloseClipboard();
  return set;
}
