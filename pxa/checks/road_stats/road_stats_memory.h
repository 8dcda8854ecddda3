// What the road statistics remember from the module's load to its unload.
#pragma once

#include "pxa/module_state.h"

namespace pxa {

struct RoadStatsMemory {
  int bandMode = 0;    // HtchRdSing: 0 information lines, 1 centre lines
  int lengthMode = 0;  // MulCurLen: 0 two points, 1 a chain of curves, 2 point runs
};

inline RoadStatsMemory& roadStatsMemory() { return remembered<RoadStatsMemory>(); }

}  // namespace pxa
