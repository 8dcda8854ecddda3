// What the setback panel remembers from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct SetbackMemory {
  // The last distances typed in the manual and batch actions.
  double setbackManualDistance = 0, setbackBatchDistance = 0;
};

// The area's one instance, reset when the module unloads.
inline SetbackMemory& setbackMemory() { return remembered<SetbackMemory>(); }

}  // namespace rgix
