// What SetTxtSty remembers from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct FontRepairsMemory {
  int lastStyleChoice = 0;  // the default of the next SetTxtSty prompt
};

inline FontRepairsMemory& fontRepairsMemory() { return remembered<FontRepairsMemory>(); }

}  // namespace text
