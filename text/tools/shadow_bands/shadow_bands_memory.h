// What the shadow-band and shrub-clump commands remember from the module's load to its unload,
// shared by all drawings.
#pragma once

#include "text/module_state.h"

namespace text {

struct ShadowBandsMemory {
  int mode = 4;  // 0 angle, 1 length, 2 by point, 3 by selection, 4 by tracing
  double angle = 135.0;
  double length = 10.0;
  double arcLength = 0;  // 0: the drawing scale's denominator x 0.003 at the next run
  double arcAngle = 110.0;  // degrees, included angle of each arc
  int fillStyle = 1;  // 0 none, 1 bamboo, 2 shrub, 3 grass
};

inline ShadowBandsMemory& shadowBandsMemory() { return remembered<ShadowBandsMemory>(); }

}  // namespace text
