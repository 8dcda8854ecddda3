// An entity's own plane: the axes the arbitrary-axis rule gives a normal, and angles in it.
#pragma once

#include <cmath>

#include "host/db/curve.h"

struct AcDbOcsFrame {
  AcGeVector3d x, y, z;
  explicit AcDbOcsFrame(const AcGeVector3d& normal)
      : x(acdbOcsXAxis(normal)), y(normal.normal().crossProduct(x)), z(normal.normal()) {}
  AcGePoint3d pointAt(const AcGePoint3d& center, double radius, double angle) const {
    return center + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle));
  }
  AcGeVector3d derivAt(double radius, double angle) const {
    return x * (-radius * std::sin(angle)) + y * (radius * std::cos(angle));
  }
  // The angle of a point about the centre, in [0, 2 pi).
  double angleOf(const AcGePoint3d& center, const AcGePoint3d& p) const {
    AcGeVector3d v = p - center;
    double a = std::atan2(v.dotProduct(y), v.dotProduct(x));
    return a < 0 ? a + 2 * M_PI : a;
  }
  // Distance of a point from the plane through `origin`.
  double heightOf(const AcGePoint3d& origin, const AcGePoint3d& p) const {
    return (p - origin).dotProduct(z);
  }
};

// How far from a curve a point may lie and still count as on it (drawing units).
constexpr double kAcDbOnCurveTol = 1e-6;
