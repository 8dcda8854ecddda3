// Slope and aspect of a terrain triangle, measured from its reference corner (the last corner
// whose elevation is not 0) to the line where the triangle's plane reaches elevation 0.
#pragma once

#include "host/ge/point3d.h"

namespace text {

// Slope in percent (never negative) and aspect in radians, 0 ≤ aspect < 2π counter-clockwise
// from east; 0 and 0 for a triangle whose plane meets elevation 0 in no line. Always 1.
int CalTrianglePodu(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, double& slope, double& aspect);

}  // namespace text
