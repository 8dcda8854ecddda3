// Whether what a menu sends to the command line runs there now.
#pragma once

#include <string>

#include "host/ed/cmdline.h"

// No text (or only blanks and escapes) counts as live; a command that no loaded module provides
// does not.
inline bool pxaSendsLiveCommand(const std::wstring& text) {
  return text.find_first_not_of(L" \t\x1b") == std::wstring::npos || pxaCommandLineKnows(text);
}
