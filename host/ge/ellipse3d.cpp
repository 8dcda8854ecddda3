// Elliptical arcs of space.
#include "host/ge/ellipse3d.h"

#include <cmath>

#include "host/ge/arc_bulge.h"
#include "host/ge/circarc3d.h"
#include "host/ge/pi.h"
#include "host/ge/plane.h"

namespace {
}

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                               const AcGeVector3d& minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

// With the minor axis at normal x refVec, the parameter runs counter-clockwise about the arc's
// normal, starting from refVec. For normal Z and refVec X the minor axis is Y. Both radii are
// equal, so the angles carry over unchanged.
AcGeEllipArc3d::AcGeEllipArc3d(const AcGeCircArc3d& arc) {
  set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(),
      arc.radius(), arc.startAng(), arc.endAng());
}

AcGeEllipArc3d& AcGeEllipArc3d::set(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                                    const AcGeVector3d& minorAxis, double majorRadius,
                                    double minorRadius, double startAngle, double endAngle) {
  center_ = center;
  // Must be set before minor_, which is projected against it.
  major_ = majorAxis.normal();
  // The minor axis is kept perpendicular to the major one, on the side it was given.
  minor_ = minorAxis.orthoProject(major_).normal();
  // A negative radius loses its sign and does not turn its axis over. The radii are not sorted, so
  // b_ may exceed a_ here.
  a_ = std::fabs(majorRadius);
  b_ = std::fabs(minorRadius);
  return setAngles(startAngle, endAngle);
}

AcGeEllipArc3d& AcGeEllipArc3d::setAngles(double startAngle, double endAngle) {
  start_ = startAngle;
  end_ = pxaSweepEnd(startAngle, endAngle);
  return *this;
}

bool AcGeEllipArc3d::isCircular(const AcGeTol& tol) const {
  return std::fabs(a_ - b_) <= tol.equalPoint();
}

void AcGeEllipArc3d::getPlane(AcGePlane& plane) const {
  plane = AcGePlane(center_, major_, minor_);
}

// Takes the bounds as the new angles directly, without the pxaSweepEnd step of setAngles. An
// unbounded range is refused and leaves the arc as it was.
bool AcGeEllipArc3d::setInterval(const AcGeInterval& range) {
  if (!range.isBounded()) return false;
  start_ = range.lowerBound();
  end_ = range.upperBound();
  return true;
}

AcGeEllipArc3d& AcGeEllipArc3d::reverseParam() {
  // With the minor axis turned over, parameter t becomes -t.
  minor_ = -minor_;
  // Both ends are negated and swapped so that the range still ascends: 0 to pi/2 becomes -pi/2 to
  // 0, and the new start point is the old end point. The normal flips with the minor axis.
  double s = -end_, e = -start_;
  start_ = s;
  end_ = e;
  return *this;
}

AcGeEllipArc3d& AcGeEllipArc3d::transformBy(const AcGeMatrix3d& m) {
  // The images of the semi-axes are conjugate semi-diameters; turn them to the principal axes by
  // the parameter shift t0 that makes them perpendicular.
  AcGeVector3d p = (major_ * a_).transformBy(m), q = (minor_ * b_).transformBy(m);
  center_.transformBy(m);
  // Makes u the longest semi-diameter and v perpendicular to it. Radii 1 and 2 under the identity
  // give atan2(0, -3) = pi, so t0 = pi/2, and the radii come out as 2 and 1. A circle scaled
  // evenly gives atan2(0, 0) = 0 and keeps its angles.
  double t0 = 0.5 * std::atan2(2 * p.dotProduct(q), p.lengthSqrd() - q.lengthSqrd());
  AcGeVector3d u = p * std::cos(t0) + q * std::sin(t0), v = q * std::cos(t0) - p * std::sin(t0);
  // The point at old parameter t is now at t - t0, so both ends shift alike and the sweep is kept.
  double s = start_ - t0, e = end_ - t0;
  // Keeps the longer axis as the major one should rounding leave v longer. Taking (v, -u) as the
  // new axes is a quarter turn, which the shift by pi/2 makes up for, so the points and the
  // direction of travel stay the same.
  if (v.length() > u.length()) {
    AcGeVector3d w = u;
    u = v;
    v = -w;
    s -= M_PI / 2;
    e -= M_PI / 2;
  }
  a_ = u.length();
  b_ = v.length();
  major_ = u.normal();
  minor_ = v.normal();
  start_ = s;
  end_ = e;
  return *this;
}

void AcGeEllipArc3d::evaluate(double param, int numDeriv, AcGePoint3d& point,
                              AcGeVector3d* derivatives) const {
  double c = std::cos(param), s = std::sin(param);
  AcGeVector3d u = major_ * a_, v = minor_ * b_;
  point = center_ + u * c + v * s;
  // derivatives is touched only when numDeriv is positive, so it may be null for a plain point.
  if (numDeriv > 0) derivatives[0] = v * c - u * s;
  if (numDeriv > 1) derivatives[1] = -(u * c + v * s);
}

bool AcGeEllipArc3d::isClosed(const AcGeTol& tol) const {
  // The missing angle is turned into a length with the major radius before it is compared: 0.001
  // radian short of a full turn at radius 10 counts as a gap of 0.01.
  return end_ - start_ >= kTwoPi || (kTwoPi - (end_ - start_)) * a_ <= tol.equalPoint();
}

bool AcGeEllipArc3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  getPlane(plane);
  return true;
}
