// Transforms of space.
#include "host/ge/matrix3d.h"

#include <cmath>

#include "host/ge/line3d.h"
#include "host/ge/plane.h"
#include "host/ge/square_matrix.h"

using namespace ge_detail;

// Builds, combines and tests 4x4 transforms, with the axes in columns 0 to 2, the origin in column
// 3 and 0 0 0 1 as the bottom row. Setters that fill entries directly start from the identity,
// which supplies that bottom row, and the static makers run the matching setter on a fresh matrix.
// Alignment and world-to-plane maps are made by inverting a coordinate-system matrix, and the
// numeric work of products, inverses and tests is left to ge_detail.
const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d() { setIdentity(entry); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  setIdentity(entry);
  return *this;
}

// m acts on a point first, then this matrix. Writing into out keeps both operands intact while
// they are read, so a matrix can be multiplied by itself.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d out;
  multiply(entry, m.entry, out.entry);
  return out;
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis,
                                          const AcGePoint3d& center) {
  // The rotation formula below needs a unit axis, so axis may come in with any nonzero length.
  AcGeVector3d k = axis.normal();
  double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  setToIdentity();
  double r[3][3] = {{c + t * k.x * k.x, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
                    {t * k.x * k.y + s * k.z, c + t * k.y * k.y, t * k.y * k.z - s * k.x},
                    {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, c + t * k.z * k.z}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) entry[i][j] = r[i][j];
    // The last column is center minus the rotated center, which keeps center fixed. A quarter turn
    // about z through (1, 0, 0) carries the center to (0, 1, 0), so the column becomes (1, -1, 0).
    entry[i][3] = center[i] - (r[i][0] * center.x + r[i][1] * center.y + r[i][2] * center.z);
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) {
    entry[i][i] = factor;
    // Keeps center in place: with factor 2 and center x = 3 the offset is -3, and 2 * 3 - 3 is 3
    // again.
    entry[i][3] = center[i] * (1 - factor);
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlanarEnt& plane) {
  // I - 2 n n^T about a point of the plane.
  AcGeVector3d n = plane.normal();
  AcGePoint3d p = plane.pointOnPlane();
  // Signed distance of the plane from the origin along n, the same for whichever point of the
  // plane p is. For the plane z = 5 the z row becomes z' = -z + 10, so 7 goes to 3. The formula
  // holds for a unit n only.
  double d = p.asVector().dotProduct(n);
  setToIdentity();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) entry[i][j] -= 2 * n[i] * n[j];
    entry[i][3] = 2 * d * n[i];
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& center) {
  // Factor -1 sends p to 2 * center - p, which reverses handedness, unlike the half turn about a
  // line below.
  return setToScaling(-1, center);
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
  return setToRotation(M_PI, line.direction(), line.pointOnLine());
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) {
    entry[i][0] = xAxis[i];
    entry[i][1] = yAxis[i];
    entry[i][2] = zAxis[i];
    entry[i][3] = origin[i];
  }
  return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
  for (int i = 0; i < 3; ++i) {
    xAxis[i] = entry[i][0];
    yAxis[i] = entry[i][1];
    zAxis[i] = entry[i][2];
    origin[i] = entry[i][3];
  }
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(
    const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis, const AcGeVector3d& fromYAxis,
    const AcGeVector3d& fromZAxis, const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  // The inverse of from takes a world point to coordinates in the first system, and to places
  // those coordinates in the second. The three from axes must be linearly independent, because
  // inverse() hands a singular matrix back as it is.
  AcGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  return *this = to * from.inverse();
}

namespace {
// Orthonormal axes of a plane: u from the plane (or the arbitrary-axis rule), v = n x u.
void planeAxes(const AcGeVector3d& normal, const AcGeVector3d& u0, AcGeVector3d& u, AcGeVector3d& v,
               AcGeVector3d& n) {
  n = normal.normal();
  // Removing the part of u0 along n makes u perpendicular even if the plane's own axis is not
  // quite so. u0 must not be parallel to n, or nothing is left to normalize.
  u = u0.orthoProject(n).normal();
  v = n.crossProduct(u);
}
}  // namespace

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
  AcGeVector3d u, v, n;
  planeAxes(normal, normal.perpVector(), u, v, n);
  return setCoordSystem(AcGePoint3d::kOrigin, u, v, n);
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlanarEnt& plane) {
  AcGePoint3d origin;
  AcGeVector3d a1, a2, u, v, n;
  plane.getCoordSystem(origin, a1, a2);
  // Only the first axis of the plane is used; v is rebuilt from n and u, so the scale or skew of
  // a1 and a2 does not reach the matrix.
  planeAxes(plane.normal(), a1, u, v, n);
  return setCoordSystem(origin, u, v, n);
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
  return *this = planeToWorld(normal).inverse();
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlanarEnt& plane) {
  return *this = planeToWorld(plane).inverse();
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
  // The setter returns a reference to the temporary, and returning by value copies the matrix
  // before that temporary ends.
  return AcGeMatrix3d().setToTranslation(v);
}
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToScaling(factor, center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlanarEnt& plane) {
  return AcGeMatrix3d().setToMirroring(plane);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& center) {
  return AcGeMatrix3d().setToMirroring(center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) {
  return AcGeMatrix3d().setToMirroring(line);
}
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin,
                                         const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis,
                                         const AcGeVector3d& fromZAxis, const AcGePoint3d& toOrigin,
                                         const AcGeVector3d& toXAxis, const AcGeVector3d& toYAxis,
                                         const AcGeVector3d& toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin,
                                           toXAxis, toYAxis, toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
  return AcGeMatrix3d().setToWorldToPlane(normal);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlanarEnt& plane) {
  return AcGeMatrix3d().setToWorldToPlane(plane);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
  return AcGeMatrix3d().setToPlaneToWorld(normal);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlanarEnt& plane) {
  return AcGeMatrix3d().setToPlaneToWorld(plane);
}

double AcGeMatrix3d::det() const {
  double inv[4][4];
  bool ok;
  return ge_detail::invert(entry, inv, ok, 0.0);
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
  double inv[4][4];
  bool ok;
  // The work goes into inv and is copied out only on success, so result stays untouched on failure
  // and may even be this matrix.
  ge_detail::invert(entry, inv, ok, tol);
  if (!ok) return false;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) result.entry[r][c] = inv[r][c];
  return true;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  // Starting from a copy is what makes a singular matrix come back unchanged when the call below
  // fails.
  AcGeMatrix3d result(*this);
  inverse(result);
  return result;
}

AcGeMatrix3d& AcGeMatrix3d::invert() { return *this = inverse(); }

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t.entry[r][c] = entry[c][r];
  return t;
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
  AcGeMatrix3d unused;
  // This threshold follows tol and not the 1e-14 default of inverse, so the two can disagree about
  // a nearly singular matrix.
  return !inverse(unused, tol.equalVector() * 1e-4);
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  return entriesEqual(entry, m.entry, tol.equalVector());
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  return isOrtho(entry, true, tol.equalVector());
}
bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
  return isOrtho(entry, false, tol.equalVector());
}
double AcGeMatrix3d::scale() const { return largestAxis(entry); }
double AcGeMatrix3d::norm() const { return maxAbsEntry(entry); }
