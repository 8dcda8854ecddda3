// MulCurLen's measures: two points, a chain of curves, or runs of points, and the label placed.
#pragma once

#include <vector>

#include "host/ge/point3d.h"

namespace pxa {

// The sum of the 3D distances between consecutive points.
double runLength(const std::vector<AcGePoint3d>& points);
// The length as a text "%.2f" on the TX-SHO layer, dragged from the origin into place (erased
// unless a point is given); "长度为:" and the text printed unless the drag was cancelled.
void PlaceLengthLabel(double length, double height);

}  // namespace pxa
