/*
 * Gives xlines and rays their curve behaviour from three fields: the base point, the direction and
 * the flag bothWays_, which the constructors of the two classes fix. A point on the line is base_
 * + direction_ * param, and the setter, the transform, the grips and DXF input make the direction
 * unit, so that a parameter is also a distance. getPointAtParam holds the range rule, that a ray
 * has no parameters below 0, and the distance methods and makePiece go through it. The flag is not
 * filed in DWG: the class of the object being read has set it already.
 */
#include "host/db/xline.h"

#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/db/listing.h"
#include "host/ge/line3d.h"
#include "host/ge/tol.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbXline, AcDbCurve, 0, 0, 0, L"XLINE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbRay, AcDbCurve, 0, 0, 0, L"RAY", nullptr)

Acad::ErrorStatus AcDbUnboundedLine::setUnitDir(const AcGeVector3d& direction) {
  // Tested first because a zero vector cannot be made unit; the old direction then stays.
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  return writeField(direction_, direction.normal());
}

Acad::ErrorStatus AcDbUnboundedLine::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // An xline has no start at all, while a ray begins at its base point, parameter 0.
  if (bothWays_) return Acad::eNotApplicable;
  param = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::getEndParam(double&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbUnboundedLine::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // Parameter -2 is refused on a ray, but on an xline it gives the point two units behind the
  // base.
  if (!bothWays_ && param < 0) return Acad::eInvalidInput;
  point = base_ + direction_ * param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::getParamAtPoint(const AcGePoint3d& point,
                                                     double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The dot product gives the foot of the point on the line, which must then match the point
  // itself. From base (0,0,0) along (1,0,0), the point (3,4,0) has its foot at (3,0,0) and is
  // refused, while (3,0,0) answers 3.
  double along = (point - base_).dotProduct(direction_);
  if (!(base_ + direction_ * along).isEqualTo(point) ||
      (!bothWays_ && along < -AcGeContext::gTol.equalPoint()))
    return Acad::eInvalidInput;
  param = along;
  return Acad::eOk;
}

// The direction is a unit vector: distances and parameters are the same.
Acad::ErrorStatus AcDbUnboundedLine::getDistAtParam(double param, double& dist) const {
  AcGePoint3d point;
  // Called for its read and range checks; the point itself is not used.
  if (Acad::ErrorStatus es = getPointAtParam(param, point); es != Acad::eOk) return es;
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::getParamAtDist(double dist, double& param) const {
  AcGePoint3d point;
  if (Acad::ErrorStatus es = getPointAtParam(dist, point); es != Acad::eOk) return es;
  param = dist;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::getFirstDeriv(double, AcGeVector3d& deriv) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  deriv = direction_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::getClosestPointTo(const AcGePoint3d& given,
                                                       AcGePoint3d& onCurve, bool extend) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double along = (given - base_).dotProduct(direction_);
  // On a ray from (0,0,0) along (1,0,0), the point (-5,2,0) projects to -5, which becomes 0, the
  // base point; with extend the answer is (-5,0,0).
  if (!bothWays_ && !extend && along < 0) along = 0;
  onCurve = base_ + direction_ * along;
  return Acad::eOk;
}

void AcDbUnboundedLine::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                                    bool extended) const {
  if (bothWays_ || extended)
    pieces.push_back(std::make_unique<AcGeLine3d>(base_, direction_));
  else
    pieces.push_back(std::make_unique<AcGeRay3d>(base_, direction_));
}

AcDbCurve* AcDbUnboundedLine::makePiece(double fromParam, double toParam) const {
  AcGePoint3d a, b;
  // A piece reaching behind a ray's base fails the range check and gives null; otherwise the new
  // line goes to the caller.
  if (getPointAtParam(fromParam, a) != Acad::eOk || getPointAtParam(toParam, b) != Acad::eOk)
    return nullptr;
  auto* line = new AcDbLine(a, b);
  line->setPropertiesFrom(this);
  return line;
}

bool AcDbUnboundedLine::subWorldDraw(AcGiWorldDraw* mode) {
  if (bothWays_)
    mode->geometry().xline(base_, base_ + direction_);
  else
    mode->geometry().ray(base_, base_ + direction_);
  return true;
}

Acad::ErrorStatus AcDbUnboundedLine::subGetGeomExtents(AcDbExtents& extents) const {
  // The error lets a caller that sums up boxes, such as modelExtents in aplayoutmanager.cpp, pass
  // the line over.
  extents = AcDbExtents();
  return Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbUnboundedLine::subTransformBy(const AcGeMatrix3d& xform) {
  // Carrying two points through the matrix cancels its translation: a move by (5,0,0) gives
  // (5,0,0) and (6,0,0), so the direction stays (1,0,0). Scaling changes their distance, hence the
  // normal() below; a matrix that brings them together leaves no direction to take.
  AcGePoint3d second = base_ + direction_;
  base_.transformBy(xform);
  second.transformBy(xform);
  if (second.isEqualTo(base_)) return Acad::eInvalidInput;
  direction_ = (second - base_).normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                      AcDbIntArray&) const {
  // The order matters: subMoveGripPointsAt takes index 0 for the base point and 1 for the second
  // point.
  points.append(base_);
  points.append(base_ + direction_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbUnboundedLine::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                         const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == 0) {
      base_ += offset;
    } else if (indices[i] == 1) {
      // Only the direction of the dragged point counts: (1,0,0) moved by (0,1,0) gives (1,1,0),
      // made unit about (0.707,0.707,0). Dragged onto the base it has no direction, and the old
      // one stays.
      AcGeVector3d turned = direction_ + offset;
      if (!turned.isZeroLength()) direction_ = turned.normal();
    } else {
      return Acad::eInvalidIndex;
    }
  }
  return Acad::eOk;
}

void AcDbUnboundedLine::subList() const {
  AcDbEntity::subList();
  acdbListPoint(L"base point", base_);
  acdbListVector(L"direction", direction_);
}

namespace {
constexpr Adesk::Int16 kXlineRecordVersion = 1;
}

Acad::ErrorStatus AcDbUnboundedLine::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kXlineRecordVersion);
  // dwgInFields reads in this same order; a change of layout needs a higher record version.
  filer->writePoint3d(base_);
  filer->writeVector3d(direction_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUnboundedLine::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  // Refused before the fields are read, since a newer record may be laid out differently.
  if (version > kXlineRecordVersion) return Acad::eMakeMeProxy;
  filer->readPoint3d(&base_);
  filer->readVector3d(&direction_);
  // The filer's status is asked first, so that a failed read is answered with its own error.
  if (filer->filerStatus() == Acad::eOk && direction_.isZeroLength())
    return Acad::eInvalidDwgVersion;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUnboundedLine::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, bothWays_ ? L"AcDbXline" : L"AcDbRay");
  filer->writePoint3d(10, base_);
  filer->writeVector3d(11, direction_);
  return filer->filerStatus();
}

// A zero direction is refused: nothing could be drawn of it.
Acad::ErrorStatus AcDbUnboundedLine::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Gathered apart from direction_, which changes only when all groups are read and the vector has
  // passed its checks.
  AcGeVector3d direction;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 10)
      base_ = acdbDxfPoint(group);
    else if (group.restype == 11)
      direction = acdbDxfVector(group);
    else
      dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // An infinite or NaN component makes the length non-finite, and normal() could not make such a
  // vector unit.
  if (direction.isZeroLength() || !std::isfinite(direction.length())) return Acad::eInvalidInput;
  direction_ = direction.normal();
  return Acad::eOk;
}
