// What the sunlight panel keeps from one opening to the next while the module is loaded.
#pragma once

#include "pxa/module_state.h"

namespace pxa {

struct RizhaoMemory {
  int term = 18;
  int step = 20;
  double sill = 0.0;
  double hgt = 35.0;
  double press = 1013.0;
  double temp = 10.0;
  int startH = 9, startM = 0;
  int endH = 15, endM = 0;
};

// The area's one instance, reset when the module unloads.
inline RizhaoMemory& rizhaoMemory() { return remembered<RizhaoMemory>(); }

}  // namespace pxa
