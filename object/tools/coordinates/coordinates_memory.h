// What the coordinate mark commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

// The settings pxazb hands from one run to the next.
struct CoordMarkSettings {
  int precision = 3;
  int anyPoint = 0;     // 1: a point that is no intersection is marked too
  int survey = 1;       // xyflg: 0 building, 1 survey coordinates
  int follow = 0;       // updflg: 0 fixed value, 1 the value follows the mark
  int separator = 61;   // eq: 0 none, 32 space, 61 "=", 58 ":"
  double angle = 0;     // radians, 0 <= angle < 2 pi
};

struct CoordinatesMemory {
  CoordMarkSettings settings;
  int change = 0;  // chgzb: the last choice
};

inline CoordinatesMemory& coordinatesMemory() { return remembered<CoordinatesMemory>(); }

}  // namespace object
