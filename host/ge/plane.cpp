// Planes.
#include "host/ge/plane.h"

#include <cmath>

#include "host/ge/matrix3d.h"

// The axis pairs run in cyclic order, so that u x v gives +Z, +X and +Y as the three normals.
const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                    AcGeVector3d::kYAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                    AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis);

void AcGePlanarEnt::setAxes(const AcGePoint3d& origin, const AcGeVector3d& u,
                            const AcGeVector3d& v) {
  origin_ = origin;
  u_ = u;
  v_ = v;
  // The axes keep their given lengths and only the normal is made unit; deriving it here keeps it
  // in step with them.
  normal_ = u.crossProduct(v).normal();
}

void AcGePlanarEnt::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1,
                                   AcGeVector3d& axis2) const {
  origin = origin_;
  axis1 = u_;
  axis2 = v_;
}

AcGePoint2d AcGePlanarEnt::paramOf(const AcGePoint3d& p) const {
  // Solve d = a u + b v in the least-squares sense (u and v need not be perpendicular).
  AcGeVector3d d = p - origin_;
  double uu = u_.dotProduct(u_), uv = u_.dotProduct(v_), vv = v_.dotProduct(v_);
  double du = d.dotProduct(u_), dv = d.dotProduct(v_);
  double det = uu * vv - uv * uv;
  // Parallel or zero axes span no plane, and the result is then (0, 0). Otherwise, with u (2, 0,
  // 0), v (1, 1, 0) and d (3, 1, 5), det is 4 and the result is (1, 1); the height 5 drops out.
  if (det == 0) return {};
  return {(du * vv - dv * uv) / det, (dv * uu - du * uv) / det};
}

AcGePoint3d AcGePlanarEnt::closestPointTo(const AcGePoint3d& p) const {
  return p - normal_ * signedDistanceTo(p);
}

double AcGePlanarEnt::distanceTo(const AcGePoint3d& p) const {
  return std::fabs(signedDistanceTo(p));
}

bool AcGePlanarEnt::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

bool AcGePlanarEnt::project(const AcGePoint3d& p, const AcGeVector3d& direction,
                            AcGePoint3d& result, const AcGeTol& tol) const {
  AcGeVector3d d = direction.normal();
  double along = d.dotProduct(normal_);
  if (d.isZeroLength(tol) || std::fabs(along) <= tol.equalVector()) return false;
  // Dividing by the cosine turns height into distance along d. From (0, 0, 6) towards (3, 0, -4)
  // onto the XY plane, along is -0.8, the step is 7.5 and the foot is (4.5, 0, 0). The foot may
  // also lie behind p.
  result = p - d * (signedDistanceTo(p) / along);
  return true;
}

bool AcGePlanarEnt::isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return normal_.isParallelTo(other.normal_, tol);
}

bool AcGePlanarEnt::isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  // Once the normals are parallel, one point of the other plane is enough to decide.
  return isParallelTo(other, tol) && isOn(other.origin_, tol);
}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                     const AcGeVector3d& vAxis) {
  set(origin, uAxis, vAxis);
}

AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV) {
  set(origin, pntU - origin, pntV - origin);
}

AcGePlane::AcGePlane(double a, double b, double c, double d) {
  AcGeVector3d n(a, b, c);
  double len2 = n.lengthSqrd();
  // The origin is the plane's point nearest the world origin: 2z - 6 = 0 gives (0, 0, 3). A zero
  // normal gives the plane z = 0, whatever d is.
  AcGePoint3d origin = len2 > 0 ? AcGePoint3d::kOrigin - n * (d / len2) : AcGePoint3d::kOrigin;
  set(origin, len2 > 0 ? n : AcGeVector3d::kZAxis);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  AcGeVector3d n = normal.normal();
  AcGeVector3d u = n.perpVector();
  // Crossing in this order makes u x v point along n again, so setAxes arrives at the requested
  // normal.
  setAxes(origin, u, n.crossProduct(u));
  return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                          const AcGeVector3d& vAxis) {
  setAxes(origin, uAxis, vAxis);
  return *this;
}

// The coefficients come from the unit normal, so a plane built from 2z - 6 = 0 reads back as 0, 0,
// 1, -3.
void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
  a = normal_.x;
  b = normal_.y;
  c = normal_.z;
  d = -normal_.dotProduct(origin_.asVector());
}

AcGePlane& AcGePlane::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d u = u_, v = v_;
  // The normal is rebuilt from the moved axes rather than transformed itself, which keeps it
  // perpendicular to the plane under uneven scaling.
  setAxes(AcGePoint3d(origin_).transformBy(m), u.transformBy(m), v.transformBy(m));
  return *this;
}

bool AcGePlane::intersectWith(const AcGePlane& other, AcGePoint3d& linePoint,
                              AcGeVector3d& lineDirection, const AcGeTol& tol) const {
  AcGeVector3d dir = normal_.crossProduct(other.normal_);
  if (dir.length() <= tol.equalVector()) return false;
  // X = origin + a n1 + b n2 with n1.(X - origin) = 0 and n2.(X - origin) = -d2.
  double d2 = other.signedDistanceTo(origin_);
  double c = normal_.dotProduct(other.normal_);
  // The divisor is the squared sine of the angle between the planes, which the parallel test above
  // keeps from vanishing. The XY plane and the plane x = 4 with normal +X give d2 -4, c 0, b 4 and
  // a 0, so the point is (4, 0, 0), the one on the common line nearest origin_.
  double b = -d2 / (1 - c * c);
  double a = -c * b;
  linePoint = origin_ + normal_ * a + other.normal_ * b;
  lineDirection = dir.normal();
  return true;
}
