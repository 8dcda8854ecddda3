// What findtxt remembers from the module's load to its unload, shared by every drawing.
#pragma once

#include "host/base/cstring.h"
#include "text/module_state.h"

namespace text {

struct TextFilesMemory {
  CString lastSearch;  // the last search string of findtxt
  int stopIndex = 0;   // the hit at which the last walk was stopped with Escape
};

// The area's one instance, reset when the module unloads.
inline TextFilesMemory& textFilesMemory() { return remembered<TextFilesMemory>(); }

}  // namespace text
