// Grips and stretching over the label point, the corners and the anchors; transform, extents,
// snaps and intersections of the outline.
#include "host/db/extents.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/landscape/earthwork_cell.h"

// Splits one index list over three targets, in the order in which subGetGripPoints and
// subGetStretchPoints append their points. With 4 corners, 0 is the label point, 1 to 4 are
// corners 0 to 3, and 5 onwards are anchors from 0. This holds only while the outline lists
// exactly one point per corner; a change to the order there must be made here too.
template <class Move>
void AcdbPxaTF::spreadIndices(const AcDbIntArray& indices, const AcGeVector3d& offset, Move move) {
  assertWriteEnabled();
  const int corners = static_cast<int>(m_pline.numVerts());
  AcDbIntArray outline, anchors;
  for (int index : indices) {
    if (index == 0)
      m_pt1 += offset;
    else if (index >= 1 && index <= corners)
      outline.append(index - 1);
    else if (index > corners)
      anchors.append(index - corners - 1);
  }
  // Both lists now hold each polyline's own indices from 0; either may be empty, which `move` has
  // to handle.
  move(m_pline, outline);
  move(m_bgPline, anchors);
}

Acad::ErrorStatus AcdbPxaTF::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                              AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // The label point must come first, because spreadIndices takes index 0 for it.
  points.append(m_pt1);
  m_pline.getGripPoints(points, osnapModes, geomIds);
  m_bgPline.getGripPoints(points, osnapModes, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTF::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  spreadIndices(indices, offset, [&](AcDbPolyline& p, const AcDbIntArray& own) {
    // A polyline with none of its points chosen is left alone.
    if (!own.isEmpty()) p.moveGripPointsAt(own, offset);
  });
  return Acad::eOk;
}

// Appends in the same order as the grips, so that one index split serves both kinds of editing.
Acad::ErrorStatus AcdbPxaTF::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(m_pt1);
  m_pline.getStretchPoints(points);
  m_bgPline.getStretchPoints(points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTF::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  spreadIndices(indices, offset, [&](AcDbPolyline& p, const AcDbIntArray& own) {
    if (!own.isEmpty()) p.moveStretchPointsAt(own, offset);
  });
  return Acad::eOk;
}

// Carries the label point and the anchors along with the outline. The elevations are not touched,
// so a cell scaled by 2 in plan has four times the area and, with the same differences, four times
// the volumes.
Acad::ErrorStatus AcdbPxaTF::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_bgPline.transformBy(xform);
  m_pt1.transformBy(xform);
  // The text height grows with the cell: 1.8 under a scale of 2 becomes 3.6.
  m_hgt *= xform.scale();
  return m_pline.transformBy(xform);
}

// Only the outline counts; texts standing outside it do not widen the extents.
Acad::ErrorStatus AcdbPxaTF::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return m_pline.getGeomExtents(extents);
}

// Snapping is left to the outline, so the texts, the circle and the zero line give no snap points.
Acad::ErrorStatus AcdbPxaTF::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                               const AcGePoint3d& pickPoint,
                                               const AcGePoint3d& lastPoint,
                                               const AcGeMatrix3d& viewXform,
                                               AcGePoint3dArray& snapPoints,
                                               AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_pline.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                geomIds);
}

// Points are sought on the outline alone; annotation takes no part.
Acad::ErrorStatus AcdbPxaTF::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                              AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                              std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return m_pline.intersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

// The same, with the projection plane handed on to the outline.
Acad::ErrorStatus AcdbPxaTF::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                              const AcGePlane& projPlane, AcGePoint3dArray& points,
                                              std::intptr_t thisGsMarker,
                                              std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return m_pline.intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
}
