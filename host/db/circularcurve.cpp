/*
 * Answers curve queries, drawing, snapping, grips, transforms and filing for circles and arcs,
 * with the angle about the normal as the parameter. The shared methods take the range from
 * startAngleOf and endAngleOf and turn angles into world points through an AcDbOcsFrame, which is
 * built from the stored normal alone. Since a change of normal can therefore move the zero angle,
 * code that changes it measures the arc's ends again in the new frame. Stored arc angles are
 * reduced to one turn, and endAngleOf lifts the end above the start when they are used.
 */
#include "host/db/circularcurve.h"

#include <algorithm>
#include <cmath>

#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/ge/circarc3d.h"
#include "host/ge/pi.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

// The runtime parent is AcDbCurve, because AcDbCircularCurve shares code in C++ but declares no
// runtime class.
PXA_RX_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, 0, 0, 0, L"CIRCLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbArc, AcDbCurve, 0, 0, 0, L"ARC", nullptr)

namespace {

// fmod keeps the sign of its input, so a negative rest needs one more turn: -pi/2 becomes 3 pi/2.
// A full turn of 2 pi becomes 0.
double normalizedAngle(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}
}  // namespace

// ---- shared

Acad::ErrorStatus AcDbCircularCurve::setRadius(double r) {
  // Written as a negated test so that NaN is refused along with zero and negative values.
  if (!(r > 0)) return Acad::eInvalidInput;
  return writeField(radius_, r);
}

Acad::ErrorStatus AcDbCircularCurve::setNormal(const AcGeVector3d& n) {
  // A zero vector has no direction to scale to unit length, so it is refused before normal() is
  // asked for one.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  return writeNormal(n.normal());
}

Acad::ErrorStatus AcDbCircularCurve::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = startAngleOf();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = endAngleOf();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The tolerance is a length; divided by the radius it becomes an angle, so at radius 10 it is a
  // tenth as large. The lower bound on the radius avoids division by zero.
  double tol = kAcDbOnCurveTol / std::max(radius_, 1e-12);
  if (param < startAngleOf() - tol || param > endAngleOf() + tol) return Acad::eInvalidInput;
  point = AcDbOcsFrame(storedNormal()).pointAt(center_, radius_, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getParamAtPoint(const AcGePoint3d& point,
                                                     double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcDbOcsFrame frame(storedNormal());
  // The point must lie near the plane as well as at the right distance from the centre. The angle
  // alone would accept points far off the curve.
  if (std::fabs(frame.heightOf(center_, point)) > kAcDbOnCurveTol ||
      std::fabs(point.distanceTo(center_) - radius_) > kAcDbOnCurveTol)
    return Acad::eInvalidInput;
  double a = frame.angleOf(center_, point);
  double start = startAngleOf(), end = endAngleOf();
  // Lifts the angle by a turn to match a range that passes 2 pi. On an arc from 350 to 10 degrees
  // the range is 350 to 370, so a point at 5 degrees is tested as 365.
  if (a < start - 1e-12) a += kTwoPi;
  double tol = kAcDbOnCurveTol / std::max(radius_, 1e-12);
  if (a > end + tol) {
    // Just before the start counts as the start.
    if (std::fabs(a - kTwoPi - start) <= tol)
      a = start;
    else
      return Acad::eInvalidInput;
  }
  // An angle past the end but within the tolerance is pulled back to the end, so the result does
  // not exceed the range.
  param = std::min(a, end);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getDistAtParam(double param, double& dist) const {
  AcGePoint3d p;
  // Called for its read check and range check; the point itself is not used.
  if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk) return es;
  // Arc length is radius times angle: with radius 2 and start 1, the parameter 2.5 lies at
  // distance 3.
  dist = radius_ * (param - startAngleOf());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getParamAtDist(double dist, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double total = radius_ * (endAngleOf() - startAngleOf());
  if (dist < -kAcDbOnCurveTol || dist > total + kAcDbOnCurveTol) return Acad::eInvalidInput;
  // Distances just outside the curve passed the tolerance test above and are clamped to its ends.
  // This inverts getDistAtParam: distance 3 at radius 2 from start 1 gives 2.5.
  param = startAngleOf() + std::clamp(dist, 0.0, total) / radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  AcGePoint3d p;
  if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk) return es;
  deriv = AcDbOcsFrame(storedNormal()).derivAt(radius_, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getClosestPointTo(const AcGePoint3d& given,
                                                       AcGePoint3d& onCurve, bool extend) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcDbOcsFrame frame(storedNormal());
  double a = frame.angleOf(center_, given);
  double start = startAngleOf(), end = endAngleOf();
  // A closed or extended curve has a point at each angle, so the angle can be used as it is. For
  // an arc it must first be brought into the range.
  if (!extend && !isClosed()) {
    if (a < start) a += kTwoPi;
    if (a > end) {
      // Outside the arc: the nearer end.
      AcGePoint3d s = frame.pointAt(center_, radius_, start),
                  e = frame.pointAt(center_, radius_, end);
      // At equal distances the start wins.
      onCurve = given.distanceTo(s) <= given.distanceTo(e) ? s : e;
      return Acad::eOk;
    }
  }
  onCurve = frame.pointAt(center_, radius_, a);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double sweep = endAngleOf() - startAngleOf();
  // The area between the arc and its chord: the sector less the triangle to the centre. A half
  // circle of radius 2 gives 0.5 * 4 * (pi - 0) = 2 pi, and a full turn gives pi times the radius
  // squared because its sine term vanishes.
  area = 0.5 * radius_ * radius_ * (sweep - std::sin(sweep));
  return Acad::eOk;
}

void AcDbCircularCurve::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                                    bool extended) const {
  AcDbOcsFrame frame(storedNormal());
  bool full = extended || isClosed();
  pieces.push_back(std::make_unique<AcGeCircArc3d>(
      center_, frame.z, frame.x, radius_, full ? 0 : startAngleOf(), full ? kTwoPi : endAngleOf()));
}

std::uint32_t AcDbCircularCurve::setAttributes(AcGiDrawableTraits* traits) {
  const std::uint32_t flags = AcDbCurve::setAttributes(traits);
  if (traits) traits->setThickness(storedThickness());
  return flags;
}

bool AcDbCircularCurve::subWorldDraw(AcGiWorldDraw* mode) {
  if (isClosed()) {
    mode->geometry().circle(center_, radius_, storedNormal());
  } else {
    AcDbOcsFrame frame(storedNormal());
    // The start direction is a unit vector, found as a point at radius 1 less the centre. The
    // sweep is positive because the end lies above the start.
    mode->geometry().circularArc(center_, radius_, storedNormal(),
                                 frame.pointAt(center_, 1.0, startAngleOf()) - center_,
                                 endAngleOf() - startAngleOf());
  }
  return true;
}

Acad::ErrorStatus AcDbCircularCurve::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbOcsFrame frame(storedNormal());
  AcGeCircArc3d arc(center_, frame.z, frame.x, radius_, startAngleOf(), endAngleOf());
  AcGeBoundBlock3d box = arc.boundBlock();
  extents = AcDbExtents(box.minPoint(), box.maxPoint());
  // With a thickness the curve is swept along its normal, so the box has to take in the far side
  // too. A negative thickness reaches to the other side of the plane.
  if (storedThickness() != 0) {
    AcDbExtents top = extents;
    top.expandBy(storedNormal() * storedThickness());
    extents.addExt(top);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::subTransformBy(const AcGeMatrix3d& xform) {
  // The two plane axes are carried through the matrix to test it. They must stay equal in length
  // and perpendicular, or the result would be an ellipse; the test comes before the first change,
  // so a refused matrix leaves the curve as it was.
  AcDbOcsFrame frame(storedNormal());
  AcGeVector3d x = frame.x, y = frame.y;
  x.transformBy(xform);
  y.transformBy(xform);
  if (std::fabs(x.length() - y.length()) > 1e-9 * std::max(1.0, x.length()) ||
      std::fabs(x.dotProduct(y)) > 1e-9 * std::max(1.0, x.length() * y.length()))
    return Acad::eNotApplicable;  // a circle stays a circle only under uniform scaling
  // The ends are taken as world points while centre, radius and normal still have their old
  // values.
  AcGePoint3d start = frame.pointAt(center_, radius_, startAngleOf());
  AcGePoint3d end = frame.pointAt(center_, radius_, endAngleOf());
  center_.transformBy(xform);
  start.transformBy(xform);
  end.transformBy(xform);
  // The x axis had unit length, so its new length is the scale: 3 becomes 6 when that length is 2.
  radius_ *= x.length();
  AcGeVector3d n = storedNormal();
  n.transformBy(xform);
  // Under a mirror the cross product of the moved axes points against the moved normal. Mirroring
  // x takes an arc from 0 to 90 degrees to ends at 180 and 90, and the swap below gives the range
  // 90 to 180.
  bool mirrored = x.crossProduct(y).dotProduct(n) < 0;
  storeNormal(n.normal());
  // The frame of the new normal may have its x axis elsewhere than the moved old one, so the
  // angles are measured again from the moved ends.
  AcDbOcsFrame moved(storedNormal());
  double a = moved.angleOf(center_, start), b = moved.angleOf(center_, end);
  // A mirror turns the arc the other way round: its ends swap.
  if (mirrored)
    setAnglesAfterTransform(b, a);
  else
    setAnglesAfterTransform(a, b);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray modes, ids;
  // Stretch points are the grip points in the same order, which lets subMoveStretchPointsAt pass
  // its indices straight on.
  return subGetGripPoints(points, modes, ids);
}

Acad::ErrorStatus AcDbCircularCurve::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                            const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbCircularCurve::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                       const AcGePoint3d& pick,
                                                       const AcGePoint3d& last, const AcGeMatrix3d&,
                                                       AcGePoint3dArray& points,
                                                       AcDbIntArray&) const {
  AcDbOcsFrame frame(storedNormal());
  AcGePoint3d p;
  switch (mode) {
    case AcDb::kOsModeCen: points.append(center_); break;
    case AcDb::kOsModeEnd:
      if (!isClosed()) {
        points.append(frame.pointAt(center_, radius_, startAngleOf()));
        points.append(frame.pointAt(center_, radius_, endAngleOf()));
      }
      break;
    case AcDb::kOsModeMid:
      if (!isClosed())
        points.append(frame.pointAt(center_, radius_, (startAngleOf() + endAngleOf()) / 2));
      break;
    case AcDb::kOsModeQuad:
      // Two turns are tried because an arc's range can end anywhere below 4 pi: one from 270 to
      // 450 degrees has its quadrants at q = 3, 4 and 5. A circle stops at four, or the point at 0
      // would come again at 2 pi.
      for (int q = 0; q < 8; ++q) {
        double a = q * M_PI / 2;
        if (a >= startAngleOf() - 1e-12 && a <= endAngleOf() + 1e-12 && (isClosed() ? q < 4 : true))
          points.append(frame.pointAt(center_, radius_, a));
      }
      break;
    case AcDb::kOsModeNear:
      getClosestPointTo(pick, p);
      points.append(p);
      break;
    case AcDb::kOsModePerp:
      // Extended, so the foot of the perpendicular may lie on the part of the circle that the arc
      // leaves out.
      getClosestPointTo(last, p, true);
      points.append(p);
      break;
    case AcDb::kOsModeTan: {
      // The two points where lines from the last point touch the circle.
      const AcGeVector3d toLast = last - center_;
      // Distance within the plane, leaving out the height of the last point above it. On or inside
      // the circle no pair of tangents exists, and acos would get a value of 1 or more.
      const double d = std::hypot(toLast.dotProduct(frame.x), toLast.dotProduct(frame.y));
      if (d <= radius_) break;
      // The touch points lie at equal angles on both sides of the direction to the last point:
      // with radius 1 and distance 2, acos(1/2) gives 60 degrees each way.
      const double towards = frame.angleOf(center_, last), spread = std::acos(radius_ / d);
      for (double a : {towards - spread, towards + spread}) {
        a = std::fmod(a + 4 * M_PI, 2 * M_PI);
        // The last test catches arcs that run past 2 pi. It needs no check against the start,
        // which is below 2 pi.
        if (isClosed() || (a >= startAngleOf() - 1e-12 && a <= endAngleOf() + 1e-12) ||
            (a + 2 * M_PI <= endAngleOf() + 1e-12))
          points.append(frame.pointAt(center_, radius_, a));
      }
      break;
    }
    default: break;
  }
  return Acad::eOk;
}

// The order of centre, radius, normal and thickness is the stored layout; inCircle reads in this
// same order, so both must change together.
Acad::ErrorStatus AcDbCircularCurve::outCircle(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(center_);
  filer->writeDouble(radius_);
  filer->writeVector3d(storedNormal());
  filer->writeDouble(storedThickness());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircularCurve::inCircle(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readPoint3d(&center_);
  filer->readDouble(&radius_);
  AcGeVector3d normal;
  filer->readVector3d(&normal);
  storeNormal(normal);
  double thickness = 0;
  filer->readDouble(&thickness);
  storeThickness(thickness);
  return filer->filerStatus();
}

// ---- circle

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  center_ = center;
  storeNormal(normal.normal());
  radius_ = radius;
}

Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                               AcDbIntArray&) const {
  AcDbOcsFrame frame(storedNormal());
  points.append(center_);
  // Index 0 is the centre and 1 to 4 are the quadrants; subMoveGripPointsAt relies on this
  // numbering.
  for (int q = 0; q < 4; ++q) points.append(frame.pointAt(center_, radius_, q * M_PI / 2));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    int g = indices[i];
    if (g == 0) {
      center_ += offset;
    } else if (g >= 1 && g <= 4) {
      AcGePoint3d moved =
          AcDbOcsFrame(storedNormal()).pointAt(center_, radius_, (g - 1) * M_PI / 2) + offset;
      // A quadrant grip sets the radius and leaves the centre in place: at radius 5, a pull of 2
      // straight outwards gives 7. A grip dropped on the centre keeps the old radius.
      double r = moved.distanceTo(center_);
      if (r > 0) radius_ = r;
    } else {
      return Acad::eInvalidIndex;
    }
  }
  return Acad::eOk;
}

AcDbCurve* AcDbCircle::makePiece(double from, double to) const {
  // A part of a circle is an arc. The constructor takes no thickness, so it is set afterwards; the
  // new object passes to the caller.
  auto* arc = new AcDbArc(center_, storedNormal(), radius_, from, to);
  arc->setThickness(storedThickness());
  return arc;
}

// ---- arc

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d(0, 0, 1), radius, startAngle, endAngle) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                 double startAngle, double endAngle)
    : start_(normalizedAngle(startAngle)), end_(normalizedAngle(endAngle)) {
  center_ = center;
  storeNormal(normal.normal());
  radius_ = radius;
}

// Makes the range rise: 350 to 10 degrees ends at 370. Equal angles give a full turn, not an empty
// arc.
double AcDbArc::endAngleOf() const { return end_ > start_ ? end_ : end_ + kTwoPi; }

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
  return writeField(start_, normalizedAngle(angle));
}
Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
  return writeField(end_, normalizedAngle(angle));
}

void AcDbArc::setAnglesAfterTransform(double start, double end) {
  start_ = normalizedAngle(start);
  end_ = normalizedAngle(end);
}

Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                            AcDbIntArray&) const {
  AcDbOcsFrame frame(storedNormal());
  points.append(frame.pointAt(center_, radius_, startAngleOf()));
  // The middle uses the lifted end, so an arc from 350 to 10 degrees has it at 360 and not at 180.
  points.append(frame.pointAt(center_, radius_, (startAngleOf() + endAngleOf()) / 2));
  points.append(frame.pointAt(center_, radius_, endAngleOf()));
  points.append(center_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray& indices,
                                               const AcGeVector3d& offset) {
  // Offsets gather in this working copy, so several moved grips lead to one new fit after the
  // loop.
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  subGetGripPoints(grips, modes, ids);
  bool reshaped = false;
  for (int i = 0; i < indices.length(); ++i) {
    int g = indices[i];
    if (g < 0 || g > 3) return Acad::eInvalidIndex;
    grips[g] += offset;
    if (g == 3) {
      center_ += offset;
      // Moving the centre carries the whole arc, so the three points on it follow; otherwise a
      // later fit would use their old places.
      for (int k = 0; k < 3; ++k) grips[k] += offset;
    } else {
      reshaped = true;
    }
  }
  if (!reshaped) return Acad::eOk;
  // The arc through the moved start, middle and end points.
  AcGeCircArc3d arc(grips[0], grips[1], grips[2]);
  // Three points in a line have no arc through them; the test also stops a NaN radius.
  if (!(arc.radius() > 0)) return Acad::eDegenerateGeometry;
  center_ = arc.center();
  radius_ = arc.radius();
  AcGeVector3d n = arc.normal();
  // The fitted normal depends on the order of the points. Keeping it on the old side stops the arc
  // from turning over during a drag.
  storeNormal(n.dotProduct(storedNormal()) < 0 ? -n : n);
  AcDbOcsFrame frame(storedNormal());
  double a = frame.angleOf(center_, grips[0]), b = frame.angleOf(center_, grips[2]);
  double m = frame.angleOf(center_, grips[1]);
  double sweep = normalizedAngle(b - a), toMid = normalizedAngle(m - a);
  // With a at 0, b at 90 and the middle at 200 degrees, the sweep of 90 misses the middle;
  // swapped, the range 90 to 360 holds it.
  if (toMid > sweep) std::swap(a, b);  // the middle lies on the other way round
  setAnglesAfterTransform(a, b);
  return Acad::eOk;
}

AcDbCurve* AcDbArc::makePiece(double from, double to) const {
  auto* arc = new AcDbArc(center_, storedNormal(), radius_, from, to);
  arc->setThickness(storedThickness());
  return arc;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = outCircle(filer); es != Acad::eOk) return es;
  // The angles follow the shared fields as stored, with the end not lifted, and dwgInFields reads
  // them back in this order.
  filer->writeDouble(start_);
  filer->writeDouble(end_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = inCircle(filer); es != Acad::eOk) return es;
  filer->readDouble(&start_);
  filer->readDouble(&end_);
  return filer->filerStatus();
}
