// Circular arcs of the plane: arcs of space about +Z (counter-clockwise) or -Z (clockwise).
#include "host/ge/circarc2d.h"

#include <cmath>

#include "host/ge/arc_bulge.h"
#include "host/ge/line2d.h"

namespace {
// The sense of turning is kept only in the direction of this normal; isClockWise reads it back
// from the sign of z.
AcGeVector3d normalFor(bool isClockWise) {
  return isClockWise ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
}
}  // namespace

AcGeCircArc2d::AcGeCircArc2d() : AcGeCurve2d(new AcGeCircArc3d) {}

// The space arc must exist before set runs, since set writes through space<AcGeCircArc3d>(); the
// other constructors that call set do the same.
AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle,
                             double endAngle, const AcGeVector2d& refVec, bool isClockWise)
    : AcGeCurve2d(new AcGeCircArc3d) {
  set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& pnt,
                             const AcGePoint2d& endPoint)
    : AcGeCurve2d(new AcGeCircArc3d) {
  set(startPoint, pnt, endPoint);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint,
                             double bulge)
    : AcGeCurve2d(new AcGeCircArc3d) {
  set(startPoint, endPoint, bulge);
}

// The arc is copied with its own normal and reference vector, so its normal must lie along Z for
// the sense of turning to read correctly.
AcGeCircArc2d::AcGeCircArc2d(const AcGeCircArc3d& flat) : AcGeCurve2d(flat.copy()) {}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAngle,
                                  double endAngle, const AcGeVector2d& refVec, bool isClockWise) {
  // A clockwise arc needs no change of angles, because angles about -Z already run clockwise:
  // radius 1 about the origin, from 0 to pi/2 off the X axis, ends at (0, -1).
  space<AcGeCircArc3d>().set(toPoint3d(center), normalFor(isClockWise), toVector3d(refVec), radius,
                             startAngle, endAngle);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt,
                                  const AcGePoint2d& endPoint) {
  AcGeCircArc3d arc(toPoint3d(startPoint), toPoint3d(pnt), toPoint3d(endPoint));
  // Collinear points leave no circle to measure angles on, so the radius 0 arc is taken over as it
  // is.
  if (arc.radius() == 0) {
    space<AcGeCircArc3d>() = arc;
    return *this;
  }
  // Angles from the X axis in the arc's own sense of turning.
  bool cw = arc.normal().z < 0;
  double start = AcGeVector3d::kXAxis.angleTo(arc.startPoint() - arc.center(), arc.normal());
  // The space arc measures from a perpendicular of its normal, not from the X axis. Only the start
  // is measured anew; the sweep carries over unchanged.
  return set(arc.center().convert2d(), arc.radius(), start, start + (arc.endAng() - arc.startAng()),
             AcGeVector2d::kXAxis, cw);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint,
                                  double bulge) {
  AcGeVector2d chord = endPoint - startPoint;
  double d = chord.length();
  // Either zero would lead to a division by zero below, in pxaBulgeBend or in the unit vector.
  if (bulge == 0 || d == 0) {
    space<AcGeCircArc3d>().set(toPoint3d(startPoint), AcGeVector3d::kZAxis, 0);
    return *this;
  }
  // From (0, 0) to (2, 0) with bulge 0.4142 the sagitta is 0.4142, the radius 1.4142 and the
  // offset 1, so the centre is (1, 1) and the sweep a quarter turn.
  const PxaBulgeBend bend = pxaBulgeBend(d, bulge);
  AcGeVector2d left = chord.perpVector() / d;
  AcGePoint2d center = startPoint + chord * 0.5 + left * bend.centreOffset;
  // Only the size of the sweep is used; the sign of the bulge goes into cw, and from there into
  // the normal.
  double sweep = std::fabs(pxaSweepOfBulge(bulge));
  double radius = bend.radius;
  bool cw = bulge < 0;
  // Measured about the arc's own normal, so that adding a positive sweep moves towards endPoint in
  // either sense.
  double start = AcGeVector3d::kXAxis.angleTo(toVector3d(startPoint - center), normalFor(cw));
  return set(center, radius, start, start + sweep, AcGeVector2d::kXAxis, cw);
}

AcGeCircArc2d& AcGeCircArc2d::setCenter(const AcGePoint2d& center) {
  space<AcGeCircArc3d>().setCenter(toPoint3d(center));
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRadius(double radius) {
  space<AcGeCircArc3d>().setRadius(radius);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAngle, double endAngle) {
  space<AcGeCircArc3d>().setAngles(startAngle, endAngle);
  return *this;
}

bool AcGeCircArc2d::isInside(const AcGePoint2d& p, const AcGeTol& tol) const {
  return space<AcGeCircArc3d>().isInside(toPoint3d(p), tol);
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1,
                                  AcGePoint2d& p2, const AcGeTol& tol) const {
  AcGePoint3d a, b;
  // Both curves are held as space curves of one plane, so the space intersection does the work.
  // The cast relies on a linear entity holding an AcGeLinearEnt3d.
  bool found = space<AcGeCircArc3d>().intersectWith(
      static_cast<const AcGeLinearEnt3d&>(line.curve3d()), numInt, a, b, tol);
  // Only as many points as were found are written; the caller's p1 and p2 otherwise keep their
  // values.
  if (numInt > 0) p1 = a.convert2d();
  if (numInt > 1) p2 = b.convert2d();
  return found;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1,
                                  AcGePoint2d& p2, const AcGeTol& tol) const {
  AcGePoint3d a, b;
  bool found = space<AcGeCircArc3d>().intersectWith(arc.space<AcGeCircArc3d>(), numInt, a, b, tol);
  // As with a line, points that were not found leave the caller's arguments alone.
  if (numInt > 0) p1 = a.convert2d();
  if (numInt > 1) p2 = b.convert2d();
  return found;
}
