// The point sort the triangulation runs on: by x, then y, compared exactly.
#pragma once

#include "host/ge/gearrays.h"

namespace plandb {

// Reorders the points by x ascending, equal x by y ascending; of two equal points the one from
// the right half of each merge comes first. Fewer than three points stay as they are.
void sortPoints(AcGePoint3dArray& points);

}  // namespace plandb
