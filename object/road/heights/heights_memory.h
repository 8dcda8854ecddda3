// The first answers of the height commands, offered again while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct HeightsMemory {
  double slope = 0;    // CalBG, percent
  int source = 1;      // DimAllBg: 0 existing ground, 1 design marks
  int queryMode = 0;   // CalAnyGH: 0 query, 1 query and mark
  int conversion = 2;  // HgtToLsd
};

inline HeightsMemory& heightsMemory() { return remembered<HeightsMemory>(); }

}  // namespace object
