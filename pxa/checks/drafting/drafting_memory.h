// What the drafting jigs remember between runs while the module is loaded: each jig's last
// sampled point and the north arrow's last direction.
#pragma once

#include "host/ge/point3d.h"
#include "pxa/module_state.h"

namespace pxa {

struct DraftingMemory {
  AcGePoint3d compassPoint, arcPoint, treePoint;
  double compassAngle = 0;
};

inline DraftingMemory& draftingMemory() { return remembered<DraftingMemory>(); }

}  // namespace pxa
