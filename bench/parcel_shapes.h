// Outlines the parcel benchmarks build their drawings from.
#pragma once

#include <utility>

#include "host/ge/gearrays.h"

// The square of the side with its lower left corner at (x, y).
inline AcGePoint2dArray square(double x, double y, double side) {
  AcGePoint2dArray points;
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}})
    points.append(AcGePoint2d(x + dx, y + dy));
  return points;
}

// n straight segments.
inline AcGeDoubleArray flat(int n) {
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(n).setAll(0.0);
  return bulges;
}
