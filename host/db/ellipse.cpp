/*
 * Keeps an elliptical arc as centre, unit normal, major axis vector, radius ratio and parameter
 * range, and answers curve queries by building a temporary AcGeEllipArc3d from them and asking
 * that. Edits go the other way: transforms and grip moves change such an arc and copy it back into
 * the fields. The setters, takeGeometry and the DXF reader finish by bringing the range to one
 * form, start in the first turn and end after it, which the extents and quadrant snaps count on.
 * The sub* methods leave the open-mode check to the AcDbEntity methods that call them.
 */
#include "host/db/ellipse.h"

#include <algorithm>
#include <cmath>

#include "host/db/curve_outline.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/db/sampled_curve.h"
#include "host/ge/offset.h"
#include "host/ge/pi.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, 0, 0, 0, L"ELLIPSE", nullptr)

namespace {
// Slack in radians of parameter, for telling a full turn and for accepting a parameter rounded
// just past an end.
constexpr double kParamTol = 1e-10;
}  // namespace

// Takes its arguments without the checks that set() makes, except that a normal of no length
// becomes the Z axis, since it could not be scaled to a unit vector.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                         const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                         double endAngle)
    : center_(center),
      normal_(unitNormal.isZeroLength() ? AcGeVector3d::kZAxis : unitNormal.normal()),
      majorAxis_(majorAxis),
      ratio_(radiusRatio),
      start_(startAngle),
      end_(endAngle) {
  normalizeRange();
}

// Leaves start in [0, 2 pi) and end in (start, start + 2 pi]. For example -pi/2 to pi/2 becomes
// 3pi/2 to 5pi/2: the negative start gains a turn, and the end, now behind it, gains one too.
void AcDbEllipse::normalizeRange() {
  // A full turn has to be noticed before the reduction, because 0 and 2 pi both reduce to 0. Equal
  // ends count as a full turn, and so does a span of more than one turn.
  bool full =
      std::fabs(end_ - start_) >= kTwoPi - kParamTol || std::fabs(end_ - start_) < kParamTol;
  start_ = std::fmod(start_, kTwoPi);
  if (start_ < 0) start_ += kTwoPi;
  if (full) {
    end_ = start_ + kTwoPi;
    return;
  }
  end_ = std::fmod(end_, kTwoPi);
  if (end_ < 0) end_ += kTwoPi;
  if (end_ <= start_) end_ += kTwoPi;
}

AcGeVector3d AcDbEllipse::minorAxis() const {
  if (assertReadEnabled() != Acad::eOk) return {};
  return normal_.crossProduct(majorAxis_) * ratio_;
}

Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
  // The negated test also refuses NaN, which fails both comparisons.
  if (!(ratio > 0 && ratio <= 1)) return Acad::eInvalidInput;
  return writeField(ratio_, ratio);
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio,
                                   double startAngle, double endAngle) {
  // These tests come before a field is touched, so refused input leaves the ellipse as it was.
  // Perpendicularity is measured on unit vectors, which makes the 1e-9 limit independent of the
  // ellipse's size.
  if (unitNormal.isZeroLength() || majorAxis.isZeroLength() ||
      !(radiusRatio > 0 && radiusRatio <= 1) ||
      std::fabs(unitNormal.normal().dotProduct(majorAxis.normal())) > 1e-9)
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  center_ = center;
  normal_ = unitNormal.normal();
  majorAxis_ = majorAxis;
  ratio_ = radiusRatio;
  start_ = startAngle;
  end_ = endAngle;
  normalizeRange();
  return Acad::eOk;
}

void AcDbEllipse::get(AcGePoint3d& center, AcGeVector3d& unitNormal, AcGeVector3d& majorAxis,
                      double& radiusRatio, double& startAngle, double& endAngle) const {
  if (assertReadEnabled() != Acad::eOk) return;
  center = center_;
  unitNormal = normal_;
  majorAxis = majorAxis_;
  radiusRatio = ratio_;
  startAngle = start_;
  endAngle = end_;
}

Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  start_ = param;
  // The other end can move by a turn here: with a range of 0 to pi, a new start of 3pi/2 puts the
  // end at 3pi.
  normalizeRange();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  end_ = param;
  normalizeRange();
  return Acad::eOk;
}

// The angle of the point at a parameter, from the major axis; and the parameter of an angle.
double AcDbEllipse::angleAtParam(double param) const {
  // Scaling the sine by the ratio gives the true direction of the point: at ratio 0.5 the
  // parameter pi/4 lies at atan(0.5), about 26.6 degrees.
  double angle = std::atan2(ratio_ * std::sin(param), std::cos(param));
  // atan2 answers within half a turn of zero, so whole turns are added to come nearest to the
  // parameter. A parameter of 2 pi gives angle 0 and floor(1 + 0.5) = 1 turn, which keeps it from
  // falling back to 0.
  return angle + kTwoPi * std::floor((param - angle) / kTwoPi + 0.5);
}

double AcDbEllipse::paramAtAngle(double angle) const {
  if (ratio_ == 0) return angle;
  // The inverse of angleAtParam, with the turns restored in the same way; the division is why a
  // ratio of 0 returned early.
  double param = std::atan2(std::sin(angle) / ratio_, std::cos(angle));
  return param + kTwoPi * std::floor((angle - param) / kTwoPi + 0.5);
}

bool AcDbEllipse::isClosed() const {
  return assertReadEnabled() == Acad::eOk && end_ - start_ >= kTwoPi - kParamTol;
}

AcGeEllipArc3d AcDbEllipse::geEllipse() const {
  double a = majorAxis_.length();
  // With no major radius there is no direction to derive, so the X axis stands in and both radii
  // are 0.
  AcGeVector3d major = a > 0 ? majorAxis_ / a : AcGeVector3d::kXAxis;
  return AcGeEllipArc3d(center_, major, normal_.crossProduct(major), a, a * ratio_, start_, end_);
}

// The reverse of geEllipse: direction and radii fold back into one major axis vector and a ratio,
// which is 0 when the major radius is 0.
void AcDbEllipse::takeGeometry(const AcGeEllipArc3d& arc) {
  center_ = arc.center();
  majorAxis_ = arc.majorAxis() * arc.majorRadius();
  normal_ = arc.normal().normal();
  ratio_ = arc.majorRadius() > 0 ? arc.minorRadius() / arc.majorRadius() : 0.0;
  start_ = arc.startAng();
  end_ = arc.endAng();
  normalizeRange();
}

bool AcDbEllipse::inRange(double param) const {
  // Parameters are not wrapped: on a range of 3pi/2 to 5pi/2 the parameter 2 pi is inside and 0 is
  // outside, though both name the same point.
  return param >= start_ - kParamTol && param <= end_ + kParamTol;
}

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = end_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  point = geEllipse().evalPoint(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGeEllipArc3d arc = geEllipse();
  double t = arc.paramOf(point);
  // The parameter is turned back into a point, and a gap above the tolerance means the given point
  // is not on the curve.
  if (arc.evalPoint(t).distanceTo(point) > kAcDbOnCurveTol) return Acad::eInvalidInput;
  param = std::clamp(t, start_, end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getDistAtParam(double param, double& dist) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  // inRange lets a parameter pass the ends by kParamTol, so it is clamped before the length is
  // measured.
  dist = geEllipse().length(start_, std::clamp(param, start_, end_));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtDist(double dist, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGeEllipArc3d arc = geEllipse();
  double total = arc.length();
  if (dist < -kAcDbOnCurveTol || dist > total + kAcDbOnCurveTol) return Acad::eInvalidInput;
  param = arc.paramAtLength(start_, std::clamp(dist, 0.0, total));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGeVector3dArray derivs;
  geEllipse().evalPoint(param, 1, derivs);
  deriv = derivs[0];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                                 bool extend) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGeEllipArc3d arc = geEllipse();
  // Widening the local copy lets the answer fall on the part of the ellipse the arc leaves out;
  // the object's own range is untouched.
  if (extend) arc.setAngles(0, kTwoPi);
  onCurve = arc.closestPointTo(given);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double a = majorAxis_.length();
  if (isClosed()) {
    area = M_PI * a * a * ratio_;
    return Acad::eOk;
  }
  // The sector less the triangle to the chord, in the ellipse's own (scaled circle) terms.
  double sweep = end_ - start_;
  // With a = 2, ratio 0.5 and a sweep of pi this gives 0.5 * 4 * 0.5 * pi = pi, half of the whole
  // ellipse's 2 pi. Past pi the sine is negative and the triangle is added.
  area = 0.5 * a * a * ratio_ * (sweep - std::sin(sweep));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getOffsetCurves(double offsetDist,
                                               AcDbVoidPtrArray& offsetCurves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (isNull() || ratio_ <= 0) return Acad::eDegenerateGeometry;
  // The offset is worked out in 2D. The centre sets the plane's elevation, and the major axis is
  // the difference of two mapped points, so the plane's origin drops out.
  CurvePlane plane{normal_, 0};
  plane.elevation = plane.heightOf(center_);
  AcGePoint2d center = plane.toPlane(center_);
  AcGeVector2d major = plane.toPlane(center_ + majorAxis_) - center;
  std::vector<Outline> offsets;
  if (Acad::ErrorStatus es = offsetEllipse(center, major, ratio_, start_, end_, offsetDist,
                                           kOffsetApproximationTolerance, offsets);
      es != Acad::eOk)
    return es;
  // Reached only when the whole offset succeeded, so a failure adds nothing to the caller's array.
  appendOffsetPolylines(this, offsets, plane, offsetCurves);
  return Acad::eOk;
}

void AcDbEllipse::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                              bool extended) const {
  if (isNull()) return;
  auto arc = std::make_unique<AcGeEllipArc3d>(geEllipse());
  if (extended) arc->setAngles(0, kTwoPi);
  pieces.push_back(std::move(arc));
}

AcDbCurve* AcDbEllipse::makePiece(double from, double to) const {
  // The constructor normalizes the range, so the piece's parameters may differ by a turn from
  // those passed in. Only geometry is handed over; layer, colour and the like start at their
  // defaults.
  auto* piece = new AcDbEllipse(center_, normal_, majorAxis_, ratio_, from, to);
  return piece;
}

bool AcDbEllipse::subWorldDraw(AcGiWorldDraw* mode) {
  if (!isNull()) acdbDrawSampledCurve(mode, geEllipse());
  return true;
}

// Exact: each coordinate is c + A cos t + B sin t, extreme where tan t = B / A.
Acad::ErrorStatus AcDbEllipse::subGetGeomExtents(AcDbExtents& extents) const {
  AcGeEllipArc3d arc = geEllipse();
  AcGeVector3d A = majorAxis_, B = normal_.crossProduct(majorAxis_) * ratio_;
  extents = AcDbExtents();
  extents.addPoint(arc.evalPoint(start_));
  extents.addPoint(arc.evalPoint(end_));
  for (int axis = 0; axis < 3; ++axis) {
    // With A = (2, 0, 0) and B = (0, 1, 0), x has t0 = 0 and y has t0 = pi/2; from there highs and
    // lows alternate, pi apart.
    double t0 = std::atan2(B[axis], A[axis]);
    // t0 lies in (-pi, pi] and a normalized range in [0, 4 pi), so k from -2 to 4 reaches the
    // turning points the range can hold. The ends are already in, hence the strict comparison.
    for (int k = -2; k <= 4; ++k) {
      double t = t0 + k * M_PI;
      if (t > start_ && t < end_) extents.addPoint(arc.evalPoint(t));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeEllipArc3d arc = geEllipse();
  arc.transformBy(xform);
  takeGeometry(arc);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                AcDbIntArray&) const {
  // The order below is a contract with subMoveGripPointsAt: 0 is the centre, 1 and 3 are the ends
  // of the major axis, 2 and 4 those of the minor axis.
  AcGeVector3d minor = normal_.crossProduct(majorAxis_) * ratio_;
  for (const AcGePoint3d& p :
       {center_, center_ + majorAxis_, center_ + minor, center_ - majorAxis_, center_ - minor})
    points.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset) {
  // The whole list is checked first, since the loop below indexes grips with it and changes the
  // centre as it goes.
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] < 0 || indices[k] > 4) return Acad::eInvalidIndex;
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  subGetGripPoints(grips, modes, ids);
  // The axes are edited as separate lengths, so moving one keeps the other's: with radii 2 and 1,
  // dragging a major end out to 4 leaves b at 1 and the ratio becomes 0.25.
  double a = majorAxis_.length(), b = a * ratio_;
  AcGeVector3d majorDir = a > 0 ? majorAxis_ / a : AcGeVector3d::kXAxis;
  AcGeVector3d minorDir = normal_.crossProduct(majorDir);
  for (int k = 0; k < indices.length(); ++k) {
    int i = indices[k];
    // center_ may already have moved in this loop. When the centre comes first, the two shifts
    // cancel and an axis end moved along with it keeps its old vector.
    AcGeVector3d moved = grips[i] + offset - center_;
    // Dropping the part along the normal keeps the new axis in the ellipse's plane.
    moved -= normal_ * moved.dotProduct(normal_);
    if (i == 0) {
      center_ += offset;
    } else if (i % 2 == 1) {  // an end of the major axis: its new direction and length
      if (moved.isZeroLength()) return Acad::eInvalidInput;
      a = moved.length();
      // Grip 3 is the far end, so its vector is turned round to keep majorDir pointing at grip 1.
      majorDir = (i == 1 ? moved : -moved).normal();
      minorDir = normal_.crossProduct(majorDir);
    } else {  // an end of the minor axis: its new length
      b = std::fabs(moved.dotProduct(minorDir));
    }
  }
  if (a <= 0 || b <= 0) return Acad::eInvalidInput;
  // The longer axis becomes the major one.
  AcGeEllipArc3d arc(center_, majorDir, minorDir, a, b, start_, end_);
  // The identity moves nothing; the call is made for the reordering of the axes. With a = 2 and b
  // = 3 the ratio would otherwise be 1.5, above the limit of 1.
  arc.transformBy(AcGeMatrix3d::kIdentity);
  takeGeometry(arc);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                 const AcGePoint3d& pick, const AcGePoint3d& last,
                                                 const AcGeMatrix3d&, AcGePoint3dArray& points,
                                                 AcDbIntArray&) const {
  AcGeEllipArc3d arc = geEllipse();
  AcGePoint3d p;
  switch (mode) {
    case AcDb::kOsModeCen: points.append(center_); break;
    case AcDb::kOsModeQuad:
      // Eight quarter turns, because a normalized range can end just short of 4 pi: a range of
      // 3pi/2 to 5pi/2 gets q = 3, 4 and 5.
      for (int q = 0; q < 8; ++q)
        if (double t = q * M_PI / 2; inRange(t)) points.append(arc.evalPoint(t));
      break;
    case AcDb::kOsModeEnd:
      if (!isClosed()) {
        points.append(arc.evalPoint(start_));
        points.append(arc.evalPoint(end_));
      }
      break;
    case AcDb::kOsModeMid:
      // Half the length, not half the parameter range: equal steps of parameter cover unequal
      // lengths unless the ellipse is a circle.
      if (!isClosed()) points.append(arc.evalPoint(arc.paramAtLength(start_, arc.length() / 2)));
      break;
    case AcDb::kOsModeNear:
      getClosestPointTo(pick, p);
      points.append(p);
      break;
    case AcDb::kOsModePerp:
      getClosestPointTo(last, p);
      points.append(p);
      break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // This order is the record's layout, and dwgInFields has to read the same values in the same
  // order.
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeVector3d(majorAxis_);
  filer->writeDouble(ratio_);
  filer->writeDouble(start_);
  filer->writeDouble(end_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readPoint3d(&center_);
  filer->readVector3d(&normal_);
  filer->readVector3d(&majorAxis_);
  filer->readDouble(&ratio_);
  filer->readDouble(&start_);
  filer->readDouble(&end_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbEllipse");
  filer->writePoint3d(10, center_);
  // The major axis is filed as a vector from the centre, not as the position of its end point.
  filer->writePoint3d(11, AcGePoint3d::kOrigin + majorAxis_);
  filer->writeVector3d(210, normal_);
  filer->writeDouble(40, ratio_);
  // Groups 41 and 42 hold parameters in radians, so dxfInFields reads them back without the degree
  // conversion.
  filer->writeDouble(41, start_);
  filer->writeDouble(42, end_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: center_ = acdbDxfPoint(group); break;
      case 11: majorAxis_ = acdbDxfVector(group); break;
      case 210:
        // A zero normal is passed over, and the one already held stays in use.
        if (!acdbDxfVector(group).isZeroLength()) normal_ = acdbDxfVector(group).normal();
        break;
      case 40: ratio_ = group.resval.rreal; break;
      case 41: start_ = group.resval.rreal; break;
      case 42: end_ = group.resval.rreal; break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  // Start and end come as separate groups, so the range can be put in form only after the loop.
  // This also runs when reading stopped on an error.
  normalizeRange();
  return es;
}
