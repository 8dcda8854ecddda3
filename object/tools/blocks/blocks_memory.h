// What the block count and the arrows keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct BlocksMemory {
  int arrowMode = 0;  // mkArrow: 0 polyline, 1 block by two points, 2 block along a curve
};

inline BlocksMemory& blocksMemory() { return remembered<BlocksMemory>(); }

}  // namespace object
