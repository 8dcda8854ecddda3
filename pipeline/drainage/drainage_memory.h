// What the catchment line and ditch commands remember between uses.
#pragma once

#include "pipeline/module_state.h"

namespace pipeline {

struct DrainageMemory {
  int borderKind = 0;  // 0 segment catchment, 1 zone catchment, 2 zone boundary, 3 collection area
  int borderMode = 2;  // 0 pick inside, 1 an object, 2 trace, 3 curves in order
  int ditchMode = 1;   // 0 an object, 1 trace
};

inline DrainageMemory& drainageMemory() { return remembered<DrainageMemory>(); }

}  // namespace pipeline
