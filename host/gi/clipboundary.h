// Clip boundaries: what the drawing is cut to, as for clipped block references and images.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"

// A boundary in clip space: two points are the corners of a rectangle, three or more a polygon.
// toClipSpace maps model coordinates into the boundary's plane (x, y; z along its normal).
struct AcGiClipBoundary {
  AcGePoint2dArray points;
  AcGeMatrix3d toClipSpace;
  bool drawBoundary = false;  // draw the boundary itself as well
};

// A rectangle of two distinct corners, or a polygon of three or more points with an area and no
// crossing edges.
bool acgiIsValidClipBoundary(const AcGePoint2dArray& points);
