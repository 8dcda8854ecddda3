// What the elevation-point commands remember while the module is loaded.
#pragma once

namespace text {

struct ElevationPointsMemory {
  int decimalFilter = 1;    // HgtPoint: texts without "." filtered out
  int heightMode = 0;       // drawlsd: 0 the last height, 1 the height computed at the pick
  double lastHeight = 0.0;  // drawlsd
};

}  // namespace text
