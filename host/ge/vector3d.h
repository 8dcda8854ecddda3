// AcGeVector3d: a direction and length in space.
#pragma once

#include "host/ge/tol.h"

class AcGeMatrix3d;
class AcGeVector2d;

class AcGeVector3d {
 public:
  double x = 0, y = 0, z = 0;

  AcGeVector3d() = default;
  constexpr AcGeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

  static const AcGeVector3d kIdentity;  // the zero vector
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  AcGeVector3d& operator-=(const AcGeVector3d& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  AcGeVector3d& operator*=(double s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  AcGeVector3d& operator/=(double s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  // Exact comparison is meant by neither: both use the global tolerance.
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

  AcGeVector3d& set(double ax, double ay, double az) {
    x = ax;
    y = ay;
    z = az;
    return *this;
  }
  AcGeVector3d& setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v);
  AcGeVector3d& negate() { return *this = -*this; }

  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  // Unit vector in the same direction; the zero vector comes back unchanged.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  // Unit vector perpendicular to this one: the X axis of the arbitrary-axis rule for this normal.
  AcGeVector3d perpVector() const;
  // Angle to v in [0, pi].
  double angleTo(const AcGeVector3d& v) const;
  // Angle from this to v counter-clockwise about reference, in [0, 2 pi).
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;
  // Component perpendicular to the plane with the given normal.
  AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
  AcGeVector2d convert2d() const;  // (x, y)

  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);  // ignores the translation

  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
