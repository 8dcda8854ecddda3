// AcGePoint2d: a position in the plane.
#pragma once

#include "host/ge/vector2d.h"

// Positions and displacements are kept apart by type: subtracting two points gives a vector, and
// adding a vector to a point gives a point. The named editing methods change the point in place
// and return it, so calls can be chained.
class AcGePoint2d {
 public:
  double x = 0, y = 0;

  AcGePoint2d() = default;
  // Being constexpr, it lets kOrigin be initialized before other statics that need run-time code.
  constexpr AcGePoint2d(double ax, double ay) : x(ax), y(ay) {}

  static const AcGePoint2d kOrigin;

  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  AcGePoint2d& operator-=(const AcGeVector2d& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
  // Index 0 is x; every other index gives y.
  double operator[](int i) const { return i == 0 ? x : y; }
  double& operator[](int i) { return i == 0 ? x : y; }
  // Equality is within gTol, not exact, so two points can both equal a third and still differ from
  // each other.
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }

  AcGePoint2d& set(double ax, double ay) {
    x = ax;
    y = ay;
    return *this;
  }
  AcGePoint2d& setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p);
  AcGeVector2d asVector() const { return {x, y}; }
  double distanceTo(const AcGePoint2d& p) const { return (p - *this).length(); }
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint();
  }

  AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& mirror(const AcGePoint2d& linePoint, const AcGeVector2d& lineDirection);
  AcGePoint2d& transformBy(const AcGeMatrix2d& m);
};

inline AcGePoint2d operator*(double s, const AcGePoint2d& p) { return p * s; }
