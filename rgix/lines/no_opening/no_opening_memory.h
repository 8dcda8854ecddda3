// What the no-opening lines remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct NoOpeningMemory {
  // The last distance of the manual no-opening lines.
  double noOpeningDistance = 0;
};

// The area's one instance, reset when the module unloads.
inline NoOpeningMemory& noOpeningMemory() { return remembered<NoOpeningMemory>(); }

}  // namespace rgix
