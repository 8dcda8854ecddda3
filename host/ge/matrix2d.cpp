// Transforms of the plane.
#include "host/ge/matrix2d.h"

#include <cmath>

#include "host/ge/line2d.h"
#include "host/ge/square_matrix.h"

using namespace ge_detail;

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

// The setters build on this state and rely on the bottom row being 0, 0, 1.
AcGeMatrix2d::AcGeMatrix2d() { setIdentity(entry); }

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
  setIdentity(entry);
  return *this;
}

// The right-hand matrix acts first on a point, since points are columns and translation sits in
// the third column.
AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d out;
  multiply(entry, m.entry, out.entry);
  return out;
}

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
  setToIdentity();
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
  double c = std::cos(angle), s = std::sin(angle);
  setToIdentity();
  entry[0][0] = c;
  entry[0][1] = -s;
  entry[1][0] = s;
  entry[1][1] = c;
  // The translation is the centre minus its rotated image, which keeps the centre fixed. A quarter
  // turn about (1, 0) gives the translation (1, -1), taking (2, 0) to (1, 1).
  entry[0][2] = center.x - (c * center.x - s * center.y);
  entry[1][2] = center.y - (s * center.x + c * center.y);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double factor, const AcGePoint2d& center) {
  setToIdentity();
  for (int i = 0; i < 2; ++i) {
    entry[i][i] = factor;
    // Keeps the centre in place: factor 3 about x = 2 gives -4, so 2 stays at 2 and 3 goes to 5.
    entry[i][2] = center[i] * (1 - factor);
  }
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& center) {
  // Mirroring in a point is a half turn in the plane, so orientation is kept.
  return setToScaling(-1, center);
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLine2d& line) {
  // 2 d d^T - I about a point of the line.
  AcGeVector2d d = line.direction();
  // The formula needs a unit direction, which direction() gives. For the diagonal through the
  // origin the entries become 0, 1, 1, 0, swapping x and y.
  AcGePoint2d p = line.pointOnLine();
  setToIdentity();
  entry[0][0] = 2 * d.x * d.x - 1;
  entry[0][1] = entry[1][0] = 2 * d.x * d.y;
  entry[1][1] = 2 * d.y * d.y - 1;
  // Must follow the four entries above, which it reads to keep p in place.
  entry[0][2] = p.x - (entry[0][0] * p.x + entry[0][1] * p.y);
  entry[1][2] = p.y - (entry[1][0] * p.x + entry[1][1] * p.y);
  return *this;
}

// The axes become columns, so (1, 0) maps to origin + e0. They are taken as given, neither
// normalised nor made perpendicular.
AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& e0,
                                           const AcGeVector2d& e1) {
  setToIdentity();
  for (int i = 0; i < 2; ++i) {
    entry[i][0] = e0[i];
    entry[i][1] = e1[i];
    entry[i][2] = origin[i];
  }
  return *this;
}

void AcGeMatrix2d::getCoordSystem(AcGePoint2d& origin, AcGeVector2d& e0, AcGeVector2d& e1) const {
  for (int i = 0; i < 2; ++i) {
    e0[i] = entry[i][0];
    e1[i] = entry[i][1];
    origin[i] = entry[i][2];
  }
}

AcGeMatrix2d& AcGeMatrix2d::setToAlignCoordSys(const AcGePoint2d& fromOrigin,
                                               const AcGeVector2d& fromE0,
                                               const AcGeVector2d& fromE1,
                                               const AcGePoint2d& toOrigin,
                                               const AcGeVector2d& toE0, const AcGeVector2d& toE1) {
  AcGeMatrix2d from, to;
  from.setCoordSystem(fromOrigin, fromE0, fromE1);
  to.setCoordSystem(toOrigin, toE0, toE1);
  // Read from the right: the inverse turns a point into coordinates of the first system, and the
  // second system places those coordinates anew. The first system's axes must not be parallel, or
  // it has no inverse.
  return *this = to * from.inverse();
}

// This and the next factories run the matching setter on a temporary and return a copy of it.
AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) {
  return AcGeMatrix2d().setToTranslation(v);
}
AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToRotation(angle, center);
}
AcGeMatrix2d AcGeMatrix2d::scaling(double factor, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToScaling(factor, center);
}
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& center) {
  return AcGeMatrix2d().setToMirroring(center);
}
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLine2d& line) {
  return AcGeMatrix2d().setToMirroring(line);
}
AcGeMatrix2d AcGeMatrix2d::alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                         const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                         const AcGeVector2d& toE0, const AcGeVector2d& toE1) {
  return AcGeMatrix2d().setToAlignCoordSys(fromOrigin, fromE0, fromE1, toOrigin, toE0, toE1);
}

double AcGeMatrix2d::det() const {
  double inv[3][3];
  bool ok;
  // The determinant is the helper's return value and the inverse is discarded. The qualifier is
  // needed because the member invert() hides the helper's name.
  return ge_detail::invert(entry, inv, ok, 0.0);
}

bool AcGeMatrix2d::inverse(AcGeMatrix2d& result, double tol) const {
  double inv[3][3];
  bool ok;
  ge_detail::invert(entry, inv, ok, tol);
  // The result is written only after success and from a local array, so it may be this same matrix
  // and keeps its value on failure.
  if (!ok) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) result.entry[r][c] = inv[r][c];
  return true;
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
  // Starts as a copy, so a matrix that cannot be inverted is returned unchanged; callers who must
  // know use the overload returning bool.
  AcGeMatrix2d result(*this);
  inverse(result);
  return result;
}

AcGeMatrix2d& AcGeMatrix2d::invert() { return *this = inverse(); }

AcGeMatrix2d AcGeMatrix2d::transpose() const {
  AcGeMatrix2d t;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) t.entry[r][c] = entry[c][r];
  return t;
}

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const {
  AcGeMatrix2d unused;
  // The threshold is far tighter than the vector tolerance: 1e-6 becomes 1e-10.
  return !inverse(unused, tol.equalVector() * 1e-4);
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
  // Translation entries are held to the same vector tolerance as the axes.
  return entriesEqual(entry, m.entry, tol.equalVector());
}

bool AcGeMatrix2d::isUniScaledOrtho(const AcGeTol& tol) const {
  // The flag asks for equal scale on both axes; isScaledOrtho passes false to let them differ.
  return isOrtho(entry, true, tol.equalVector());
}
bool AcGeMatrix2d::isScaledOrtho(const AcGeTol& tol) const {
  return isOrtho(entry, false, tol.equalVector());
}
double AcGeMatrix2d::scale() const { return largestAxis(entry); }
double AcGeMatrix2d::norm() const { return maxAbsEntry(entry); }
