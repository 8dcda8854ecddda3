// AcGeVector2d: a direction and length in the plane.
#pragma once

#include "host/ge/tol.h"

// A declaration is enough here, as matrices are only taken by reference.
class AcGeMatrix2d;

// A plain value. The operations that change it work in place and return the vector itself, so
// calls can be chained; the const ones return a new value.
class AcGeVector2d {
 public:
  double x = 0, y = 0;

  AcGeVector2d() = default;
  constexpr AcGeVector2d(double ax, double ay) : x(ax), y(ay) {}

  static const AcGeVector2d kIdentity;  // the zero vector
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  // A zero divisor is not caught and gives infinities or NaN; normal() tests the length before
  // dividing.
  AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  AcGeVector2d& operator+=(const AcGeVector2d& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  AcGeVector2d& operator-=(const AcGeVector2d& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  AcGeVector2d& operator*=(double s) {
    x *= s;
    y *= s;
    return *this;
  }
  AcGeVector2d& operator/=(double s) {
    x /= s;
    y /= s;
    return *this;
  }
  // Index 0 is x, and every other index reads y without a range check.
  double operator[](int i) const { return i == 0 ? x : y; }
  double& operator[](int i) { return i == 0 ? x : y; }
  // Equality is within the global tolerance and so not transitive: a may equal b and b equal c
  // while a differs from c. Do not pair it with an exact hash or ordering.
  bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }

  AcGeVector2d& set(double ax, double ay) {
    x = ax;
    y = ay;
    return *this;
  }
  AcGeVector2d& setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v);
  AcGeVector2d& negate() { return *this = -*this; }

  double length() const;
  // Saves the square root where lengths are only compared with each other.
  double lengthSqrd() const { return x * x + y * y; }
  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // z of the 3D cross product: positive when v turns counter-clockwise from this.
  double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
  // The zero vector comes back unchanged, so the result is not certain to have unit length.
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector2d perpVector() const { return {-y, x}; }  // turned a quarter counter-clockwise
  double angle() const;                                // from the X axis, in [0, 2 pi)
  double angleTo(const AcGeVector2d& v) const;         // unsigned, in [0, pi]

  // Counter-clockwise for a positive angle in radians.
  AcGeVector2d& rotateBy(double angle);
  AcGeVector2d& mirror(const AcGeVector2d& line);    // in a line along the given direction
  AcGeVector2d& transformBy(const AcGeMatrix2d& m);  // ignores the translation

  // The default argument is read at each call, so a change of the global tolerance affects later
  // calls at once.
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  // The three direction tests below are false when either vector has zero length within the
  // tolerance.
  bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
