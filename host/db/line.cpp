/*
 * Implements a segment whose parameter is the distance from its start, so parameters run from 0 to
 * the length and equal distances along the line. getPointAtParam() holds the range check that
 * makePiece() and getFirstDeriv() build on, and getClosestPointTo() holds the projection that
 * getParamAtPoint() and the object snaps use. Grips, stretch points and DWG fields each pair a
 * method that lists with one that takes back, and the two must agree on order.
 */
#include "host/db/line.h"

#include <algorithm>

#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/ge/line3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, L"LINE", nullptr)

namespace {
bool inRange(double v, double lo, double hi) {
  // The tolerance lets through ends that rounding has pushed slightly outside, such as a computed
  // length a hair above the true one.
  return v >= lo - kAcDbOnCurveTol && v <= hi + kAcDbOnCurveTol;
}
}  // namespace

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The end parameter is computed from the points each time, so it moves with either end.
  param = start_.distanceTo(end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double length = start_.distanceTo(end_);
  if (!inRange(param, 0, length)) return Acad::eInvalidInput;
  // The parameter is scaled to a fraction: from (0,0,0) to (10,0,0), 2.5 gives 0.25 and the point
  // (2.5,0,0). A line of no length would divide by zero, so it answers with its start.
  point = length > 0 ? start_ + (end_ - start_) * (param / length) : start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  AcGePoint3d onCurve;
  if (Acad::ErrorStatus es = getClosestPointTo(point, onCurve); es != Acad::eOk) return es;
  // The closest point is held to the segment, so a point beyond an end fails even when in line
  // with it: for a line ending at (10,0,0), the point (12,0,0) is 2 away from it and is refused.
  if (onCurve.distanceTo(point) > kAcDbOnCurveTol) return Acad::eInvalidInput;
  // Measuring to the projected point rather than the given one keeps the parameter within the
  // length.
  param = start_.distanceTo(onCurve);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param, 0, start_.distanceTo(end_))) return Acad::eInvalidInput;
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
  // Distance and parameter are the same number here, so one check and copy serves both directions.
  return getDistAtParam(dist, param);
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  AcGePoint3d p;
  // The point is not used; the call checks read access and that the parameter is on the line.
  if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk) return es;
  // With distance as the parameter, the derivative has length 1 and is the same at each point.
  deriv = (end_ - start_).normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                              bool extend) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGeVector3d d = end_ - start_;
  double len2 = d.dotProduct(d);
  // t is the fraction of the way from start to end. From (0,0,0) to (10,0,0), the point (12,3,0)
  // gives 120 / 100 = 1.2. A line of no length takes 0, its start.
  double t = len2 > 0 ? (given - start_).dotProduct(d) / len2 : 0;
  // Clamping turns the 1.2 above into 1 and the answer into the end point (10,0,0); with extend
  // the answer is (12,0,0).
  if (!extend) t = std::clamp(t, 0.0, 1.0);
  onCurve = start_ + d * t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  area = 0;
  return Acad::eOk;
}

void AcDbLine::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const {
  // Coincident points define no direction, so no curve is added and callers must cope with an
  // empty list.
  if (start_.isEqualTo(end_)) return;
  if (extended)
    pieces.push_back(std::make_unique<AcGeLine3d>(start_, end_));
  else
    pieces.push_back(std::make_unique<AcGeLineSeg3d>(start_, end_));
}

AcDbCurve* AcDbLine::makePiece(double from, double to) const {
  AcGePoint3d a, b;
  // Either end out of range gives null, and nothing has been allocated by then.
  if (getPointAtParam(from, a) != Acad::eOk || getPointAtParam(to, b) != Acad::eOk) return nullptr;
  // The caller gets a bare pointer to a new line. Only thickness and normal are carried over here;
  // a from greater than to gives a reversed piece.
  auto* line = new AcDbLine(a, b);
  line->storeThickness(storedThickness());
  line->storeNormal(storedNormal());
  return line;
}

std::uint32_t AcDbLine::setAttributes(AcGiDrawableTraits* traits) {
  const std::uint32_t flags = AcDbCurve::setAttributes(traits);
  // The base class sets its traits first, and its flags are returned unchanged.
  if (traits) traits->setThickness(storedThickness());
  return flags;
}

bool AcDbLine::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d points[2] = {start_, end_};
  const AcGeVector3d normal = storedNormal();
  mode->geometry().polyline(2, points, &normal);
  // True says that the drawing is complete and no separate drawing for each viewport is needed.
  return true;
}

Acad::ErrorStatus AcDbLine::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  extents.addPoint(start_);
  extents.addPoint(end_);
  if (storedThickness() != 0)
    extents.addExt(AcDbExtents(start_ + storedNormal() * storedThickness(),
                               end_ + storedNormal() * storedThickness()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
  start_.transformBy(xform);
  end_.transformBy(xform);
  AcGeVector3d n = storedNormal();
  n.transformBy(xform);
  // A normal flattened to zero by the transform is dropped and the old one stays.
  if (!n.isZeroLength()) storeNormal(n.normal());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                             AcDbIntArray&) const {
  // The order start, middle, end fixes the grip numbers 0, 1 and 2 that subMoveGripPointsAt()
  // switches on.
  points.append(start_);
  points.append(start_ + (end_ - start_) * 0.5);
  points.append(end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    switch (indices[i]) {
      case 0: start_ += offset; break;
      // The middle grip moves the whole line, so its length and direction stay the same.
      case 1:
        start_ += offset;
        end_ += offset;
        break;
      case 2: end_ += offset; break;
      default: return Acad::eInvalidIndex;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetStretchPoints(AcGePoint3dArray& points) const {
  // There is no middle point here, so index 1 is the end, unlike the grips, where the end is 2.
  points.append(start_);
  points.append(end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == 0)
      start_ += offset;
    else if (indices[i] == 1)
      end_ += offset;
    else
      return Acad::eInvalidIndex;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                              const AcGePoint3d& pick, const AcGePoint3d& last,
                                              const AcGeMatrix3d&, AcGePoint3dArray& points,
                                              AcDbIntArray&) const {
  AcGePoint3d p;
  switch (mode) {
    case AcDb::kOsModeEnd:
      points.append(start_);
      points.append(end_);
      break;
    case AcDb::kOsModeMid: points.append(start_ + (end_ - start_) * 0.5); break;
    case AcDb::kOsModeNear:
      // The near snap stays on the segment, so a pick past an end snaps to that end.
      getClosestPointTo(pick, p);
      points.append(p);
      break;
    case AcDb::kOsModePerp:
      // The perpendicular snap works on the extended line, so its foot may lie beyond the ends:
      // from (12,5,0) to a line from (0,0,0) to (10,0,0) it is (12,0,0).
      getClosestPointTo(last, p, true);
      points.append(p);
      break;
    // Other modes add no point and still succeed.
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // No version number precedes these fields, so dwgInFields() depends on exactly this order and
  // these types.
  filer->writePoint3d(start_);
  filer->writePoint3d(end_);
  filer->writeDouble(storedThickness());
  filer->writeVector3d(storedNormal());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readPoint3d(&start_);
  filer->readPoint3d(&end_);
  double thickness = 0;
  filer->readDouble(&thickness);
  // Thickness and normal are not members of this class, so they are read into locals and handed to
  // the store functions.
  storeThickness(thickness);
  AcGeVector3d normal;
  filer->readVector3d(&normal);
  storeNormal(normal);
  return filer->filerStatus();
}
