// What the utility loads remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct UtilityLoadsMemory {
  // The last answer of GetRgixInfo.
  int rgixInfoChoice = 0;
};

// The area's one instance, reset when the module unloads.
inline UtilityLoadsMemory& utilityLoadsMemory() { return remembered<UtilityLoadsMemory>(); }

}  // namespace rgix
