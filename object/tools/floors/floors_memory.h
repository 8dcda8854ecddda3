// What the floor block commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct FloorsMemory {
  int floors = 6;  // laydim: the last count typed
};

inline FloorsMemory& floorsMemory() { return remembered<FloorsMemory>(); }

}  // namespace object
