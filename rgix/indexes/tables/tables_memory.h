// What the table commands remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct TablesMemory {
  // The last answers of ChgGridStyle: change mode, range mode, row or column, text height.
  int gridChangeMode = 1;
  int gridRangeMode = 0;
  int gridRangeNumber = 0;
  double gridTextHeight = 3.5;
};

// The area's one instance, reset when the module unloads.
inline TablesMemory& tablesMemory() { return remembered<TablesMemory>(); }

}  // namespace rgix
