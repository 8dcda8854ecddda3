// Vectors in the plane and in space.
#include <cmath>

#include "host/ge/matrix2d.h"
#include "host/ge/matrix3d.h"
#include "host/ge/pi.h"

namespace {

// Directions compare through their unit forms so that the tolerance means the same at any length.
template <class V>
bool parallelUnits(const V& a, const V& b, bool sameWay, const AcGeTol& tol) {
  // A zero vector has no direction and is parallel to nothing. Without this test two zero vectors
  // would pass, since normal() returns them unchanged and their difference is zero.
  if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
  V ua = a.normal(tol), ub = b.normal(tol);
  if ((ua - ub).length() <= tol.equalVector()) return true;
  // Opposite unit vectors cancel, so a short sum means parallel but pointing the other way.
  return !sameWay && (ua + ub).length() <= tol.equalVector();
}

// The dot product of unit vectors is the cosine of their angle, so the tolerance is close to the
// allowed deviation from a right angle in radians.
template <class V>
bool perpendicularUnits(const V& a, const V& b, const AcGeTol& tol) {
  if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
  return std::fabs(a.normal(tol).dotProduct(b.normal(tol))) <= tol.equalVector();
}
}  // namespace

// The constructor is constexpr, so these constants are ready before any dynamic initialization and
// other files' static objects can use them.
const AcGeVector3d AcGeVector3d::kIdentity(0, 0, 0);
const AcGeVector3d AcGeVector3d::kXAxis(1, 0, 0);
const AcGeVector3d AcGeVector3d::kYAxis(0, 1, 0);
const AcGeVector3d AcGeVector3d::kZAxis(0, 0, 1);
const AcGeVector2d AcGeVector2d::kIdentity(0, 0);
const AcGeVector2d AcGeVector2d::kXAxis(1, 0);
const AcGeVector2d AcGeVector2d::kYAxis(0, 1);

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

// Only a length of exactly 0 is left alone; tol has no influence. A vector of length 1e-12 still
// becomes a unit vector, although isZeroLength() calls it zero at the default tolerance.
AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  double len = length();
  (void)tol;
  if (len == 0) return *this;
  return *this / len;
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) { return *this = normal(tol); }

// The Z axis gives X, and the X axis gives Y. The limit is part of the rule: another value would
// turn the X axis of normals near Z. A zero vector yields a zero vector.
AcGeVector3d AcGeVector3d::perpVector() const {
  // Arbitrary-axis rule: near the Z axis take world Y x N, else world Z x N.
  constexpr double kLimit = 1.0 / 64;
  AcGeVector3d n = normal();
  AcGeVector3d axis = (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit) ? kYAxis.crossProduct(n)
                                                                           : kZAxis.crossProduct(n);
  return axis.normal();
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  // atan2 of |cross| and dot keeps full precision near 0 and pi.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

// The unsigned angle is turned into a full-circle one when the cross product points against the
// reference. About Z, X to Y gives pi / 2 and Y to X gives 3 pi / 2.
double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
  double a = angleTo(v);
  if (crossProduct(v).dotProduct(reference) < 0) a = kTwoPi - a;
  // Subtracting a tiny angle can round to a full turn, which must read as 0 to keep the range half
  // open.
  return a >= kTwoPi ? 0 : a;
}

// Removes the part along the unit normal, so what remains lies in the plane: (1, 2, 3) with normal
// Z gives (1, 2, 0). A zero normal changes nothing.
AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
  AcGeVector3d n = planeNormal.normal();
  return *this - n * dotProduct(n);
}

AcGeVector2d AcGeVector3d::convert2d() const { return {x, y}; }

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d::rotation(angle, axis));
}

// Takes away the part along the normal twice, so (1, 2, 3) with normal Z becomes (1, 2, -3).
AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
  AcGeVector3d n = normalToPlane.normal();
  return *this -= n * (2 * dotProduct(n));
}

// Uses the upper left 3x3 entries only, which is why translations have no effect. The sums are
// complete before set() stores them, so v may be this very vector.
AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  const auto& e = m.entry;
  return set(e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z,
             e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
             e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
  return setToProduct(m, AcGeVector3d(*this));
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }
bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
  return std::fabs(length() - 1) <= tol.equalVector();
}
// Compares the absolute difference, unlike the direction tests below, which compare unit forms.
bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return parallelUnits(*this, v, false, tol);
}
bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return parallelUnits(*this, v, true, tol);
}
bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return perpendicularUnits(*this, v, tol);
}

// hypot does not overflow or underflow in the squares, as the root of lengthSqrd() could for
// extreme values.
double AcGeVector2d::length() const { return std::hypot(x, y); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  double len = length();
  (void)tol;
  if (len == 0) return *this;
  return *this / len;
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) { return *this = normal(tol); }

// atan2 gives negative angles below the X axis, so a full turn is added: (0, -1) becomes 3 pi / 2.
// A tiny negative angle can round up to 2 pi and is returned as 0.
double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  if (a < 0) a += kTwoPi;
  return a >= kTwoPi ? 0 : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  return std::atan2(std::fabs(crossProduct(v)), dotProduct(v));
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return set(c * x - s * y, s * x + c * y);
}

// Takes the direction of the mirror line, not its normal as in space: (1, 2) in the X axis gives
// (1, -2). A zero direction negates the vector.
AcGeVector2d& AcGeVector2d::mirror(const AcGeVector2d& line) {
  AcGeVector2d d = line.normal();
  return *this = d * (2 * dotProduct(d)) - *this;
}

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  const auto& e = m.entry;
  return set(e[0][0] * v.x + e[0][1] * v.y, e[1][0] * v.x + e[1][1] * v.y);
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) {
  return setToProduct(m, AcGeVector2d(*this));
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }
bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const {
  return std::fabs(length() - 1) <= tol.equalVector();
}
bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return parallelUnits(*this, v, false, tol);
}
bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return parallelUnits(*this, v, true, tol);
}
bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return perpendicularUnits(*this, v, tol);
}
