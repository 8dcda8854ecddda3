// The loaded copy of RoadParm.dat, kept from the module's load to its unload.
#pragma once

#include <vector>

#include "object/module_state.h"

namespace object {

struct RoadParmMemory {
  int junctionKind = 0;    // 0 fillet, 1 chord, 2 along the kerb corner, 3 by sight distance
  int angleInfluence = 1;  // 1: the crossing angle changes the turning radius
  std::vector<int> radii;  // the table in file order; empty until a file was loaded
};

inline RoadParmMemory& roadParm() { return remembered<RoadParmMemory>(); }

}  // namespace object
