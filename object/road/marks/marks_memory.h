// What the coordinate mark commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct MarksMemory {
  int rdzbDecimals = 3;
  int multiMode = 1;  // 1 inward, 2 outward, 3 fixed angle
  int multiDecimals = 3;
  double multiAngle = 45;  // degrees
};

inline MarksMemory& marksMemory() { return remembered<MarksMemory>(); }

}  // namespace object
