// The pergola edits and answers queries through its path.
#include "host/db/extents.h"
#include "plandb/entities/landscape/pergola.h"

// The path is transformed first because it is the part that can refuse. On its error the method
// leaves before m_width and m_elev change, so the three values stay in step.
Acad::ErrorStatus AcdbPxaxgFrame::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = m_path.transformBy(xform); es != Acad::eOk) return es;
  // The width is a plain length that the path's transform does not reach, so it takes the matrix's
  // scale factor here: a factor of 2 turns 300 into 600, a pure move or rotation leaves it.
  m_width *= xform.scale();
  // The elevation is carried as the z of a point on the Z axis, so a move in plan adds nothing. An
  // elevation of 5 under a scale of 2 followed by a lift of 10 becomes 20.
  m_elev = AcGePoint3d(0, 0, m_elev).transformBy(xform).z;
  return Acad::eOk;
}

// The grips are the path's own, in the path's order. subMoveGripPointsAt hands indices straight
// back to the path, so a point added or reordered here would shift that numbering.
Acad::ErrorStatus AcdbPxaxgFrame::subGetGripPoints(AcGePoint3dArray& points,
                                                   AcDbIntArray& osnapModes,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_path.getGripPoints(points, osnapModes, geomIds);
}

Acad::ErrorStatus AcdbPxaxgFrame::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  assertWriteEnabled();
  return m_path.moveGripPointsAt(indices, offset);
}

// Paired with subMoveStretchPointsAt in the same way as the grips: both must ask the same object,
// or the indices name other points.
Acad::ErrorStatus AcdbPxaxgFrame::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  return m_path.getStretchPoints(points);
}

Acad::ErrorStatus AcdbPxaxgFrame::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                         const AcGeVector3d& offset) {
  assertWriteEnabled();
  return m_path.moveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaxgFrame::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return m_path.getGeomExtents(extents);
}

Acad::ErrorStatus AcdbPxaxgFrame::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_path.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                               geomIds);
}

// The path stands in for the frame, so thisGsMarker is passed on to it as its own marker. The
// overload with a projection plane follows the same rule, and the two need to change together.
Acad::ErrorStatus AcdbPxaxgFrame::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                   AcGePoint3dArray& points,
                                                   std::intptr_t thisGsMarker,
                                                   std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return m_path.intersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcdbPxaxgFrame::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                   const AcGePlane& projPlane,
                                                   AcGePoint3dArray& points,
                                                   std::intptr_t thisGsMarker,
                                                   std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return m_path.intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
}
