// What the area tools remember from the module's load to its unload.
#pragma once

#include "host/gi/color.h"
#include "rgix/module_state.h"

namespace rgix {

struct AreaToolsMemory {
  // calarea's method, label unit and text height (0: not yet read from the drawing).
  int areaMethod = 0;
  int areaUnit = 0;
  double areaTextHeight = 0;
  // grenarea's method.
  int greenMethod = 0;
  // psld's fill kind (1 multi-polygon), method (2 trace) and fill colour, set at its first run.
  int fillKind = 1;
  int fillMethod = 2;
  bool fillColourSet = false;
  AcCmColor fillColour;
};

// The area's one instance, reset when the module unloads.
inline AreaToolsMemory& areaToolsMemory() { return remembered<AreaToolsMemory>(); }

}  // namespace rgix
