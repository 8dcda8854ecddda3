// The quick-fillet radius, kept from one qfillet to the next while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct JunctionMemory {
  double filletRadius = 0;
};

inline JunctionMemory& junctionMemory() { return remembered<JunctionMemory>(); }

}  // namespace object
