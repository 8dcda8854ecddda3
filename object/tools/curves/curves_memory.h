// What the curve editing commands keep while the module is loaded.
#pragma once

#include <cmath>

#include "object/module_state.h"

namespace object {

struct CurvesMemory {
  double width = 0;                      // chgwid
  double cloudAngle = 150 * M_PI / 180;  // mkcloud, radians
  double spikeAngle = 150 * M_PI / 180;  // mkZYL, radians
  double spikeRatio = 0.5;               // mkZYL
  int joinMode = 2;                      // LnJoin
  double joinGap = 0.01;                 // LnJoin
  double joinWidth = 0;                  // LnJoin
};

inline CurvesMemory& curvesMemory() { return remembered<CurvesMemory>(); }

}  // namespace object
