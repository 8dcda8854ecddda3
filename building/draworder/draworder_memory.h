// What the draw-order command remembers while the module is loaded: the last answer to the
// front/back question (any integer, even one that moves nothing).
#pragma once

#include "building/module_state.h"

namespace building {

struct DrawOrderMemory {
  int frontOrBack = 0;
};

inline DrawOrderMemory& drawOrderMemory() { return remembered<DrawOrderMemory>(); }

}  // namespace building
