// The dimension mode and decimals each width command keeps while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct WidthChoice {
  int mode = 0;
  int decimals = 1;
};

struct WidthsMemory {
  WidthChoice rdwid, rdwidm;
};

inline WidthsMemory& widthsMemory() { return remembered<WidthsMemory>(); }

}  // namespace object
