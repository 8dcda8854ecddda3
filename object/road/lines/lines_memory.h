// What the line tidying commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct LinesMemory {
  double weldDistance = 0.01;  // minter
};

inline LinesMemory& linesMemory() { return remembered<LinesMemory>(); }

}  // namespace object
