// The geometry of mkArrow's arrows: the polyline arrow's vertices and the direction of the arrow
// block.
#pragma once

#include <vector>

#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"

namespace object {

// One vertex of a polyline arrow.
struct ArrowVertex {
  AcGePoint2d point;
  double bulge = 0;
  double startWidth = 0;
  double endWidth = 0;
};

// The arrow of a traced path whose last point repeats its first (as the path tracer returns it):
// the path without that point, the head's base inserted before its last point, 6 head widths
// back along the last segment, the head 0.9 h / 3.5 wide there and 0 at the tip. Empty for fewer
// than three points.
std::vector<ArrowVertex> polylineArrow(const AcGePoint2dArray& points,
                                       const AcGeDoubleArray& bulges, double h);

// The rotation of the arrow block at s given the angle a: turned half round when it would point
// away from the direction point d; in [0, 2 pi).
double arrowBlockRotation(const AcGePoint2d& s, const AcGePoint2d& d, double a);

}  // namespace object
