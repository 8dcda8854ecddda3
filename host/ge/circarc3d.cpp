// Circular arcs of space.
#include "host/ge/circarc3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/arc_bulge.h"
#include "host/ge/pi.h"
#include "host/ge/plane.h"

namespace {

// Angle in [0, 2 pi).
double wrap(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  // A tiny negative angle such as -1e-20 plus a full turn rounds to the full turn itself, which
  // lies outside the range.
  return a >= kTwoPi ? 0 : a;
}
}  // namespace

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAngle,
                             double endAngle) {
  set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt,
                             const AcGePoint3d& endPoint) {
  set(startPoint, pnt, endPoint);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  double radius) {
  return set(center, normal, normal.perpVector(), radius, 0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAngle,
                                  double endAngle) {
  center_ = center;
  normal_ = normal.normal();
  // Dropping the part along the normal makes ref_, normal_ x ref_ and normal_ a square frame of
  // unit vectors, which evaluate depends on.
  ref_ = refVec.orthoProject(normal_).normal();
  // A reference vector parallel to the normal projects to nothing, so some perpendicular stands
  // in.
  if (ref_.isZeroLength()) ref_ = normal_.perpVector();
  radius_ = std::fabs(radius);
  return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
  start_ = startAngle;
  // The start stays as given and only the end moves: 3pi/2 to pi/2 becomes 3pi/2 to 5pi/2. Equal
  // angles give an empty sweep, not a full circle.
  end_ = pxaSweepEnd(startAngle, endAngle);
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt,
                                  const AcGePoint3d& endPoint) {
  // Circumcentre about the start point, so that large coordinates cancel before products.
  AcGeVector3d a = pnt - startPoint, b = endPoint - startPoint;
  AcGeVector3d n = a.crossProduct(b);
  double n2 = n.lengthSqrd();
  // The ratio of n2 to the product of the squared lengths is the squared sine of the angle at the
  // start point, so sines up to 1e-12 count as collinear. Coincident points give n2 = 0. Normal,
  // reference and angles keep their former values here.
  if (n2 <= 1e-24 * a.lengthSqrd() * b.lengthSqrd() || n2 == 0) {
    center_ = startPoint;
    radius_ = 0;
    return *this;
  }
  // For (0, 0), (1, 1), (2, 0) n is -2 along Z, the bracket comes to (8, 0, 0) and 2 * n2 to 8, so
  // the centre is (1, 0).
  AcGeVector3d toCenter =
      (b.crossProduct(n) * a.lengthSqrd() + n.crossProduct(a) * b.lengthSqrd()) / (2 * n2);
  center_ = startPoint + toCenter;
  radius_ = toCenter.length();
  // About a x b the three points run counter-clockwise, so the sweep from start to end passes
  // through pnt.
  normal_ = n.normal();
  ref_ = normal_.perpVector();
  AcGeVector3d toStart = -toCenter, toEnd = endPoint - center_;
  start_ = ref_.angleTo(toStart, normal_);
  end_ = start_ + toStart.angleTo(toEnd, normal_);
  if (end_ <= start_) end_ += kTwoPi;
  return *this;
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const {
  // The plane's axes are the arc's own, so angles in the plane agree with the arc's parameters.
  plane = AcGePlane(center_, ref_, normal_.crossProduct(ref_));
}

bool AcGeCircArc3d::isInside(const AcGePoint3d& p, const AcGeTol& tol) const {
  AcGeVector3d d = p - center_;
  // The point must lie in the arc's plane within tolerance and nearer the centre than the radius
  // by more than the tolerance. The sweep plays no part: the whole disc counts.
  return std::fabs(d.dotProduct(normal_)) <= tol.equalPoint() &&
         d.length() < radius_ - tol.equalPoint();
}

bool AcGeCircArc3d::setInterval(const AcGeInterval& range) {
  if (!range.isBounded()) return false;
  start_ = range.lowerBound();
  end_ = range.upperBound();
  return true;
}

AcGeCircArc3d& AcGeCircArc3d::reverseParam() {
  // With the normal turned over, angle a becomes -a.
  normal_ = -normal_;
  // Both ends are read before either is written. An arc from 0 to pi/2 becomes -pi/2 to 0, still
  // increasing but run from the old end to the old start.
  double s = -end_, e = -start_;
  start_ = s;
  end_ = e;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  // Taken before normal_ and ref_ change, as it must be the old second axis that is transformed.
  AcGeVector3d perp = normal_.crossProduct(ref_);
  AcGePoint3d c = center_;
  c.transformBy(m);
  AcGeVector3d r = AcGeVector3d(ref_).transformBy(m), q = perp.transformBy(m);
  // Angles stay with the transformed axes; a mirror turns the normal over with them.
  center_ = c;
  // The stretch of the reference axis scales the radius, so m has to scale evenly within the arc's
  // plane for the result to fit.
  radius_ *= r.length();
  normal_ = r.crossProduct(q).normal();
  ref_ = r.normal();
  return *this;
}

void AcGeCircArc3d::evaluate(double param, int numDeriv, AcGePoint3d& point,
                             AcGeVector3d* derivatives) const {
  AcGeVector3d perp = normal_.crossProduct(ref_);
  double c = std::cos(param), s = std::sin(param);
  point = center_ + (ref_ * c + perp * s) * radius_;
  // The array is touched only when derivatives are asked for, so a caller wanting just the point
  // needs none.
  if (numDeriv > 0) derivatives[0] = (ref_ * -s + perp * c) * radius_;
  if (numDeriv > 1) derivatives[1] = (ref_ * -c + perp * -s) * radius_;
}

double AcGeCircArc3d::paramOfAngle(double angle) const {
  // The same direction, expressed within one turn from start_, so it can be compared with end_
  // directly.
  double t = start_ + wrap(angle - start_);
  // An angle past the end by rounding alone counts as the end.
  if (t <= end_ + 1e-12) return std::min(t, end_);
  // Outside the arc: the nearer end in angle.
  double pastEnd = t - end_, beforeStart = start_ + kTwoPi - t;
  // On an arc from 0 to pi/2, the angle pi is pi/2 past the end and pi before the start, so the
  // end is chosen.
  return pastEnd <= beforeStart ? end_ : start_;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  AcGeVector3d d = (p - center_).orthoProject(normal_);
  // A point on the arc's axis is equally far from the whole arc; the start is returned.
  if (d.isZeroLength()) return start_;
  double t = paramOfAngle(ref_.angleTo(d, normal_));
  // A parameter strictly between the ends is already the nearest. One equal to an end may have
  // been clamped by angle, so the distances decide below, with ties going to the start.
  if (t != start_ && t != end_) return t;
  // Outside the arc the nearer end point wins.
  return p.distanceTo(evalPoint(start_)) <= p.distanceTo(evalPoint(end_)) ? start_ : end_;
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCircArc3d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * radius_;
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const {
  // The gap is measured as a length along the circle, to compare it with a point tolerance.
  return std::fabs(end_ - start_ - kTwoPi) * radius_ <= tol.equalPoint() || end_ - start_ >= kTwoPi;
}

bool AcGeCircArc3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  getPlane(plane);
  return true;
}

AcGeBoundBlock3d AcGeCircArc3d::boundBlock() const {
  // The ends bound the box unless a coordinate peaks between them; the loop adds those peaks.
  AcGeBoundBlock3d box(startPoint(), endPoint());
  AcGeVector3d perp = normal_.crossProduct(ref_);
  for (int axis = 0; axis < 3; ++axis) {
    // The arc is flat along this axis, so the end points already give its coordinate.
    if (ref_[axis] == 0 && perp[axis] == 0) continue;
    double a = std::atan2(perp[axis], ref_[axis]);  // where this coordinate is largest
    for (double extreme : {a, a + M_PI}) {
      // Each extreme is moved into the turn after start_ and kept only if the arc reaches it. A
      // half circle from 0 to pi takes in the top at pi/2 but not the bottom at 3pi/2.
      double t = start_ + wrap(extreme - start_);
      if (t <= end_) box.extend(evalPoint(t));
    }
  }
  return box;
}
