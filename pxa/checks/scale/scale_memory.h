// What the scale change remembers from the module's load to its unload.
#pragma once

#include "pxa/module_state.h"

namespace pxa {

struct ScaleMemory {
  double scale = 1000.0;  // the drawing scale 1:N typed last
};

inline ScaleMemory& scaleMemory() { return remembered<ScaleMemory>(); }

}  // namespace pxa
