// Coordinate marks: one mark entity at a point unless the layer has one there already, and the
// placement rules of the road commands' labels.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace object {

// A coordinate mark (PXA_ZB) of the point with its text at the text point, on the layer, unless a
// mark of that layer crosses the vertical segment from 5 below to 5 above the point: 1 when one
// was appended.
int M_AddCoordMark(const CString& layer, const AcGePoint3d& point, const AcGePoint3d& textPoint,
                   double h, int decimals);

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
