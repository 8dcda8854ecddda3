// What the continuous dimension remembers from the module's load to its unload.
#pragma once

#include "building/module_state.h"

namespace building {

struct DimensionsMemory {
  int decimals = 2;  // the value typed last; the entity holds it to 0..16
};

inline DimensionsMemory& dimensionsMemory() { return remembered<DimensionsMemory>(); }

}  // namespace building
