// What the linetype commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct LinetypesMemory {
  double period = 0;       // chglsc: the length of one period on paper
  bool periodSet = false;  // taken from the drawing's text height at the first run
};

inline LinetypesMemory& linetypesMemory() { return remembered<LinetypesMemory>(); }

}  // namespace object
