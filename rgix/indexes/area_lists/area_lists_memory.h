// What the area lists remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct AreaListsMemory {
  // The last output answer of LandXZGrid: 0 draw, else write a file.
  int unitListOutput = 0;
};

// The area's one instance, reset when the module unloads.
inline AreaListsMemory& areaListsMemory() { return remembered<AreaListsMemory>(); }

}  // namespace rgix
