// Direct hatch: the boundaries of a hatch drawn point by point at the command line.
#pragma once

#include <vector>

#include "host/ge/point3d.h"

struct DirectHatchBoundaries {
  bool retain = false;                          // keep the boundaries as closed polylines
  std::vector<std::vector<AcGePoint3d>> loops;  // closed, three points or more each
};

// Asks whether to retain the boundaries, then boundaries until Enter. RTNORM, or RTCAN on Escape.
int pxaAskDirectHatch(DirectHatchBoundaries& drawn);
