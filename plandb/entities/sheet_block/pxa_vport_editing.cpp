// The plan-sheet block under the editor: four grips at the corners of its window that resize the
// window (the block stays put), snaps, extents, highlighting, and the refusals of explode and
// wblock; the rest is the host entity's.
#include <memory>

#include "host/db/polyline.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

// The four grip points: the window's corners as the sheet shows them, counter-clockwise from the
// lower left; the lower-left and upper-right keep their z.
std::array<AcGePoint3d, 4> cornersOf(const AcGePoint3d& lower, const AcGePoint3d& upper) {
  // The order here is the grip numbering: subGetGripPoints hands the corners out by it and
  // moveCorner's switch reads it back, so the two must change together.
  return {{lower, {upper.x, lower.y, 0}, upper, {lower.x, upper.y, 0}}};
}

}  // namespace

// Measures the dragged window on the sheet, divides by the scale to get its size in model units,
// then moves one edge on each axis. For a window 0..100 x 0..50 at (500, 0) and scale 2, the sheet
// corners are (500, 0) and (700, 100). Dragging grip 1 by (20, 10) gives w = (720 - 500) / 2 = 110
// and h = (100 - 10) / 2 = 45, so m_maxPt.x becomes 110 and m_minPt.y becomes 5.
void AcdbPxaVport::moveCorner(int grip, const AcGeVector3d& offset, double sx, double sy) {
  AcGePoint3d lower, upper;
  M_GetMaxPoint(lower, upper);
  const double x0 = lower.x, y0 = lower.y, x1 = upper.x, y1 = upper.y;
  const double dx = offset.x, dy = offset.y;
  // The new window size in model units; the corner opposite the grip stays.
  double w = 0, h = 0;
  switch (grip) {
    case 0: w = (x1 - (x0 + dx)) / sx, h = (y1 - (y0 + dy)) / sy; break;
    case 1: w = ((x1 + dx) - x0) / sx, h = (y1 - (y0 + dy)) / sy; break;
    case 2: w = ((x1 + dx) - x0) / sx, h = ((y1 + dy) - y0) / sy; break;
    case 3: w = (x1 - (x0 + dx)) / sx, h = ((y1 + dy) - y0) / sy; break;
    default: return;
  }
  // Both sizes are tested before either point is written, so a drag that fails on one axis leaves
  // the whole window as it was and m_gripEdited unset.
  if (w <= 0 || h <= 0) return;  // an empty or inside-out window
  const bool movesLeft = grip == 0 || grip == 3, movesDown = grip == 0 || grip == 1;
  if (movesLeft)
    m_minPt.x = m_maxPt.x - w;
  else
    m_maxPt.x = m_minPt.x + w;
  if (movesDown)
    m_minPt.y = m_maxPt.y - h;
  else
    m_maxPt.y = m_minPt.y + h;
  // Only the members have changed so far; the next subHighlight sees this mark and has M_SaveData
  // bring the frame polyline into line.
  m_gripEdited = 1;
}

// Grips are applied in turn, each measuring the window the one before it left. With the window
// above, grips 0 and 2 moved together by (20, 10) first set the lower corner to (10, 5), then the
// upper to (110, 55), so the window shifts and keeps its size.
Acad::ErrorStatus AcdbPxaVport::moveCorners(const AcArray<int>& grips, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const AcGeScale3d scale = scaleFactors();
  // moveCorner divides by these factors and expects lower to lie below and left of upper, which a
  // zero or negative scale breaks. Such a drag is ignored but still reported as eOk.
  if (scale.sx <= 0 || scale.sy <= 0) return Acad::eOk;
  for (int grip : grips) moveCorner(grip, offset, scale.sx, scale.sy);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                 AcDbIntArray&) const {
  AcGePoint3d lower, upper;
  M_GetMaxPoint(lower, upper);
  for (const AcGePoint3d& corner : cornersOf(lower, upper)) points.append(corner);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                 const AcGeVector3d&, int) const {
  AcGePoint3d lower, upper;
  M_GetMaxPoint(lower, upper);
  const std::array<AcGePoint3d, 4> corners = cornersOf(lower, upper);
  // Each grip carries a pointer to its tag inside this object, which the other subMoveGripPointsAt
  // overload reads back as the grip number. The pointers are good only as long as the object is.
  // The const_cast only satisfies the parameter type, as the tags are not written through it.
  for (int i = 0; i < 4; ++i)
    grips.append(new AcDbGripData(corners[i], const_cast<int*>(&m_gripTags[i])));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  return moveCorners(indices, offset);
}

Acad::ErrorStatus AcdbPxaVport::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                    const AcGeVector3d& offset, int) {
  AcArray<int> grips;
  for (void* data : gripAppData)
    if (data) grips.append(*static_cast<const int*>(data));
  return moveCorners(grips, offset);
}

// The qualified call goes to AcDbEntity and passes over whatever AcDbBlockReference does for
// stretching; subMoveStretchPointsAt and both subIntersectWith overloads do the same.
Acad::ErrorStatus AcdbPxaVport::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  return AcDbEntity::subGetStretchPoints(points);
}

Acad::ErrorStatus AcdbPxaVport::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  assertWriteEnabled();
  return AcDbEntity::subMoveStretchPointsAt(indices, offset);
}

// Only the reference is transformed. m_minPt and m_maxPt are in model units and stay, so the block
// shows the same part of the model at its new place.
Acad::ErrorStatus AcdbPxaVport::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  return AcDbBlockReference::subTransformBy(xform);
}

Acad::ErrorStatus AcdbPxaVport::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint3d lower, upper;
  M_GetMaxPoint(lower, upper);
  // Whatever the caller passed in is discarded, so the result covers the window alone.
  extents = AcDbExtents();
  extents.addPoint(lower);
  extents.addPoint(upper);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Insertion and node snaps answer with the block's own position; the other modes are left to a
  // temporary closed polyline along the window's edge, which never enters the drawing.
  if (mode == AcDb::kOsModeIns || mode == AcDb::kOsModeNode) {
    snapPoints.append(position());
    return Acad::eOk;
  }
  AcGePoint3d lower, upper;
  M_GetMaxPoint(lower, upper);
  AcDbPolyline frame;
  unsigned int i = 0;
  for (const AcGePoint3d& corner : cornersOf(lower, upper))
    frame.addVertexAt(i++, AcGePoint2d(corner.x, corner.y));
  frame.setClosed(true);
  return frame.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                              geomIds);
}

Acad::ErrorStatus AcdbPxaVport::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                 AcGePoint3dArray& points,
                                                 std::intptr_t thisGsMarker,
                                                 std::intptr_t otherGsMarker) const {
  return AcDbEntity::subIntersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcdbPxaVport::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                 const AcGePlane& projPlane,
                                                 AcGePoint3dArray& points,
                                                 std::intptr_t thisGsMarker,
                                                 std::intptr_t otherGsMarker) const {
  return AcDbEntity::subIntersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcdbPxaVport::subExplode(AcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcdbPxaVport::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                               Adesk::Boolean) const {
  assertReadEnabled();
  // Success comes with a null clone, so a caller has to test the pointer and not just the status.
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::subHighlight(const AcDbFullSubentPath& subId,
                                             bool highlightAll) const {
  // The frame is written here and not during the drag, once for however many moves came before.
  // The mark is cleared even when M_SaveData finds no frame to write.
  if (m_gripEdited) {
    M_SaveData();
    m_gripEdited = 0;
  }
  int picking = 0;
  M_GetHighlightFlg(0, picking);
  if (picking) AcDbBlockReference::subHighlight(subId, highlightAll);
  return Acad::eOk;
}

// Unlike subHighlight this does not ask for the flag, so a highlight is removed even if the flag
// was switched off after it was drawn.
Acad::ErrorStatus AcdbPxaVport::subUnhighlight(const AcDbFullSubentPath& subId,
                                               bool highlightAll) const {
  AcDbBlockReference::subUnhighlight(subId, highlightAll);
  return Acad::eOk;
}
