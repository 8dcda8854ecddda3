/*
 * Answers the host's geometry calls by handing them to the object that path() returns. Each
 * override first checks that the entity itself is open for reading or writing, since the embedded
 * path is a part of it and is not opened separately. Arguments go through unchanged and the path's
 * status comes back as it is, so a refusal by the path reaches the caller.
 */
#include "plandb/entities/drafting/path_entity.h"

#include "host/db/extents.h"

namespace plandb {

Acad::ErrorStatus PathEntity::subTransformBy(const AcGeMatrix3d& xform) {
  // The check comes before the change, so that any undo state the host saves here is still the old
  // one.
  assertWriteEnabled();
  // Only the path is transformed; a derived class with further geometry has to move that in its
  // own override.
  return path().transformBy(xform);
}

Acad::ErrorStatus PathEntity::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return path().getGripPoints(points, osnapModes, geomIds);
}

Acad::ErrorStatus PathEntity::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The indices are those of the path's own grip list: subGetGripPoints adds and reorders nothing,
  // so no translation is needed.
  return path().moveGripPointsAt(indices, offset);
}

Acad::ErrorStatus PathEntity::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  return path().getStretchPoints(points);
}

Acad::ErrorStatus PathEntity::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  // As with grips, the indices count the points that subGetStretchPoints returned.
  return path().moveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus PathEntity::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // The extents are those of the path alone.
  return path().getGeomExtents(extents);
}

Acad::ErrorStatus PathEntity::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                                const AcGePoint3d& pickPoint,
                                                const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform,
                                                AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return path().getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                               geomIds);
}

Acad::ErrorStatus PathEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                               AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                               std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return path().intersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus PathEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                               const AcGePlane& projPlane, AcGePoint3dArray& points,
                                               std::intptr_t thisGsMarker,
                                               std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // The same forwarding with a projection plane; both overloads must keep using the same path, or
  // the two kinds of query would disagree.
  return path().intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
}

}  // namespace plandb
