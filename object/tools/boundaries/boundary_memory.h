// What the boundary line commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct BoundaryMemory {
  int mode = 0;  // 0 trace a boundary, 1 pick lines in order
};

inline BoundaryMemory& boundaryMemory() { return remembered<BoundaryMemory>(); }

}  // namespace object
