// What the small handlers remember from the module's load to its unload.
#pragma once

#include "pxa/module_state.h"

namespace pxa {

struct SmallHandlersMemory {
  // DimArcLen's text height (0: read from the drawing first) and decimals.
  double arcTextHeight = 0.0;
  int arcPrecision = 2;
};

// The area's one instance, reset when the module unloads.
inline SmallHandlersMemory& smallHandlersMemory() { return remembered<SmallHandlersMemory>(); }

}  // namespace pxa
