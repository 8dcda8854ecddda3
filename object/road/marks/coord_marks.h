// The placement rules of the road commands' coordinate labels (the mark itself is
// M_AddCoordMark of tools/coordinates).
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace object {

// The label point of a bend at p whose next segment leaves at angle a (radians, 0 to 2 pi), for a
// road of red-line width c (raised to 20) and text height h: to the right, below when
// 0 < a <= pi/2 or a > pi, above otherwise.
AcGePoint3d bendLabelPoint(const AcGePoint2d& p, double a, double c, double h);

// The leader directions of the vertices of a polygon (its last vertex not repeating the first) in
// mode 1 (inward), 2 (outward) or 3 (the fixed angle in degrees).
std::vector<double> vertexLeaderAngles(const std::vector<AcGePoint2d>& vertices, int mode,
                                       double fixedDegrees);

// The smallest of the angles from p to the centres, each folded into 0 to pi: its index, or -1
// when none is below pi.
int nearestToPlusX(const AcGePoint2d& p, const std::vector<AcGePoint2d>& centres);

}  // namespace object
