/*
 * Implements a point entity with a thickness, a normal and a symbol rotation beside its position.
 * Drawing, grips and object snaps work from the position alone; the extents also take in the
 * thickness along the normal. The two DWG methods form a pair and must keep the same field order.
 */
#include "host/db/point.h"

#include "host/db/filer/dwgfiler.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, 0, 0, 0, L"POINT", nullptr)

bool AcDbPoint::subWorldDraw(AcGiWorldDraw* mode) {
  // The same point twice makes a polyline of zero length, which marks the position.
  AcGePoint3d points[2] = {position_, position_};
  mode->geometry().polyline(2, points);
  return true;
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
  // A point at (1, 2, 0) with normal (0, 0, 1) and thickness 5 spans (1, 2, 0) to (1, 2, 5).
  extents = AcDbExtents(position_, position_ + normal_ * thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
  position_.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  // A transform that flattens the normal to zero leaves no direction to normalize, so the old
  // normal stays.
  if (!n.isZeroLength()) normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                              AcDbIntArray&) const {
  points.append(position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  // There is a single grip, so a list that names it twice still moves the point once.
  if (!indices.isEmpty()) position_ += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                               const AcGePoint3d&, const AcGePoint3d&,
                                               const AcGeMatrix3d&, AcGePoint3dArray& points,
                                               AcDbIntArray&) const {
  if (mode == AcDb::kOsModeNode || mode == AcDb::kOsModeNear) points.append(position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(position_);
  filer->writeDouble(thickness_);
  filer->writeVector3d(normal_);
  filer->writeDouble(rotation_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // Same order as dwgOutFields: position, thickness, normal, rotation. A field added to one must
  // be added at the same place in the other.
  filer->readPoint3d(&position_);
  filer->readDouble(&thickness_);
  filer->readVector3d(&normal_);
  filer->readDouble(&rotation_);
  return filer->filerStatus();
}
