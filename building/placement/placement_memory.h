// What the placement dialog remembers from the module's load to its unload: the values every new
// building gets, loaded into the dialog when it opens and stored back when its window goes.
#pragma once

#include "building/module_state.h"
#include "host/db/adesk.h"

namespace building {

// A colour packed as red + 256 green + 65536 blue.
constexpr Adesk::UInt32 packedRgb(int red, int green, int blue) {
  return Adesk::UInt32(red) + 256u * Adesk::UInt32(green) + 65536u * Adesk::UInt32(blue);
}

struct PlacementValues {
  int budType = 0;  // 0 住宅 .. 13 其它
  int floors = 6;
  double floorHeight = 3.0;
  double elevation = 0;
  double stiltHeight = 0;
  Adesk::UInt32 fillColor1 = packedRgb(250, 250, 250);
  Adesk::UInt32 fillColor2 = packedRgb(250, 250, 250);
  Adesk::UInt32 shadowColor = packedRgb(0, 0, 0);
};

struct PlacementMemory {
  PlacementValues values;
};

inline PlacementMemory& placementMemory() { return remembered<PlacementMemory>(); }

}  // namespace building
