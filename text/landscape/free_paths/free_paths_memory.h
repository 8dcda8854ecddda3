// What the free-path and water-edge commands remember from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct FreePathsMemory {
  double pathWidth = 3.0;
  double waterWidth = 0;  // 0: 3 · scale denominator · 0.001 at the next run
};

inline FreePathsMemory& freePathsMemory() { return remembered<FreePathsMemory>(); }

}  // namespace text
