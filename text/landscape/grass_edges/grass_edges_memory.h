// What the grass-edge and flower-bed commands remember from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct GrassEdgesMemory {
  double grassTooth = 0;  // 0: the drawing's text height at the next run
  int grassMode = 2;      // 0 pick inside, 1 pick a curve, 2 draw, 3 set the tooth length
  double bedTooth = 0.6;
  double bedDoubleLine = 0.2;
  int bedMode = 1;  // as grassMode, 3 setting both values
};

inline GrassEdgesMemory& grassEdgesMemory() { return remembered<GrassEdgesMemory>(); }

}  // namespace text
