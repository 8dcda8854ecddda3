// Whether two bounding boxes meet in the XY plane: what lies apart can neither hold the other
// nor cut it, so a region operation on it can be skipped.
#pragma once

#include "host/db/extents.h"

namespace text {

inline bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b, double tolerance = 1e-6) {
  if (a.isEmpty() || b.isEmpty()) return true;  // unknown: let the operation decide
  return a.minPoint().x <= b.maxPoint().x + tolerance && b.minPoint().x <= a.maxPoint().x + tolerance &&
         a.minPoint().y <= b.maxPoint().y + tolerance && b.minPoint().y <= a.maxPoint().y + tolerance;
}

}  // namespace text
