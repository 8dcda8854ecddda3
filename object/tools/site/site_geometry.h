// The geometry of the site tools: stall dividers along a curve and tree centres along a line.
#pragma once

#include <utility>
#include <vector>

#include "host/ge/point3d.h"

class AcDbCurve;

namespace object {

// The divider lines of stalls of width b and length a along the curve, on the side of the
// direction point: n + 1 lines for n whole stalls, centred on the curve's length. None when the
// stall width does not fit between the nearest point and the middle of the curve.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> stallDividers(const AcDbCurve* curve, double a,
                                                               double b,
                                                               const AcGePoint3d& direction);

// The distances of the trees along a line of length L at spacing s: the nearest whole count of
// spacings (halves up), each tree half a spacing into its own; none for a spacing of 0 or less.
std::vector<double> treeDistances(double L, double s);

}  // namespace object
