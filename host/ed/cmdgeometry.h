// Plane geometry the drawing commands share: turns, bulges of arcs by their defining points.
#pragma once

#include <cmath>

#include "host/ge/point2d.h"
#include "host/ge/vector2d.h"

// The signed angle that turns a onto b, in (-pi, pi].
inline double pxaTurn(const AcGeVector2d& a, const AcGeVector2d& b) {
  return std::atan2(a.crossProduct(b), a.dotProduct(b));
}

// An angle brought into [0, 2 pi).
inline double pxaPositiveAngle(double angle) {
  angle = std::fmod(angle, 2 * M_PI);
  return angle < 0 ? angle + 2 * M_PI : angle;
}

// The bulge (tan of a quarter of the signed sweep) of the arc from start to end that leaves
// start along the tangent.
inline double pxaBulgeFromTangent(const AcGeVector2d& tangent, const AcGePoint2d& start,
                                  const AcGePoint2d& end) {
  return std::tan(pxaTurn(tangent, end - start) / 2);
}

// The bulge of the arc from start through middle to end.
inline double pxaBulgeThrough(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end) {
  double sweep = 2 * (M_PI - (start - middle).angleTo(end - middle));
  bool counterClockwise = (end - start).crossProduct(middle - start) < 0;
  return std::tan((counterClockwise ? sweep : -sweep) / 4);
}
