// The spline a spline-fit polyline follows on its control vertices.
#pragma once

#include <vector>

#include "host/ge/gearrays.h"

// Points of the uniform B-spline of that degree on the control points, segs to a span: clamped
// to the end points when open, periodic when closed (then without its first point repeated).
std::vector<AcGePoint3d> acdbPolylineSplinePoints(const AcGePoint3dArray& control, int degree,
                                                  int segs, bool closed);
