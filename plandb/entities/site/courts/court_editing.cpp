// A court is dragged whole by its base point, turned by transformations and measured by its outer
// rectangle; object snap and intersection work on its plan markings, built afresh each time.
#include <cmath>

#include "host/db/extents.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/site/courts/court.h"
#include "plandb/helpers/points.h"

namespace plandb {

void Court::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawBall(mode);
}

Acad::ErrorStatus Court::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Only the position and the angle follow the matrix. The dimensions in m_parm stay, so scaling
  // by 2 can shift the base point but does not enlarge the court.
  m_basePoint.transformBy(xform);
  // The matrix first, then the old angle's turn.
  AcGeVector3d x = AcGeVector3d::kXAxis;
  // The new angle is read off the direction in which the X axis ends up: a court at 45° turned by
  // 30° about the vertical gives 75°. A vector ignores translation, so a pure move leaves the
  // angle's direction alone.
  x.transformBy(AcGeMatrix3d::rotation(m_ang, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin) * xform);
  m_ang = M_Angle(AcGePoint3d::kOrigin, AcGePoint3d(x.x, x.y, 0));
  return Acad::eOk;
}

Acad::ErrorStatus Court::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                          AcDbIntArray&) const {
  assertReadEnabled();
  points.append(m_basePoint);
  return Acad::eOk;
}

Acad::ErrorStatus Court::subMoveGripPointsAt(const AcDbIntArray& indices,
                                             const AcGeVector3d& offset) {
  assertWriteEnabled();
  // There is a single grip, so only a list of exactly one index moves the court; the index itself
  // is not looked at. The offset's z is left out below to keep the elevation: (10, 10, 1) dragged
  // by (5, 2, 3) ends at (15, 12, 1).
  if (indices.length() != 1) return Acad::eOk;
  m_basePoint.x += offset.x;
  m_basePoint.y += offset.y;
  return Acad::eOk;
}

Acad::ErrorStatus Court::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(m_basePoint);
  return Acad::eOk;
}

Acad::ErrorStatus Court::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus Court::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const courts::LocalRect r = kind_.outer(*this);
  const AcGeMatrix3d m = placement();
  // Any earlier content of the box is discarded. The corners are placed before they are added, so
  // the box fits the turned rectangle: 10 by 20 at a quarter turn spans 20 in x and 10 in y, flat
  // at the base point's elevation.
  extents = AcDbExtents();
  for (double x : {r.x0, r.x1})
    for (double y : {r.y0, r.y1}) extents.addPoint(AcGePoint3d(x, y, 0).transformBy(m));
  return Acad::eOk;
}

Acad::ErrorStatus Court::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                           const AcGePoint3d& pickPoint,
                                           const AcGePoint3d& lastPoint,
                                           const AcGeMatrix3d& viewXform,
                                           AcGePoint3dArray& snapPoints,
                                           AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcDbVoidPtrArray made;
  // Without a draw the markings come back as entities in drawing order, so the selection marker
  // serves directly as an index into the list.
  M_DrawPxaEnt(nullptr, made);
  const auto markings = ownedEntities(made);
  // A marker outside the list adds no snap points and still returns eOk. The marking is asked with
  // marker 0, since the court's numbering means nothing inside a single entity.
  if (gsSelectionMark >= 0 && gsSelectionMark < static_cast<std::intptr_t>(markings.size()))
    markings[static_cast<std::size_t>(gsSelectionMark)]->getOsnapPoints(
        mode, 0, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  return Acad::eOk;
}

template <class Ask>
Acad::ErrorStatus Court::intersectMarkings(Ask ask, AcGePoint3dArray& points) const {
  AcDbVoidPtrArray made;
  M_DrawPxaEnt(nullptr, made);
  for (const auto& marking : ownedEntities(made)) {
    // Each marking gets a list of its own, so whatever a failed call left behind stays out of the
    // result. One failure does not stop the remaining markings, and the caller gets eOk even when
    // nothing was found.
    AcGePoint3dArray found;
    if (ask(marking.get(), found) == Acad::eOk) points.append(found);
  }
  return Acad::eOk;
}

Acad::ErrorStatus Court::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                          AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                          std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // The lambda captures the markers by reference, so it sees the zeros set here. It also calls
  // through other for each marking, so other must not be null.
  if (!kind_.passesMarkers) thisGsMarker = otherGsMarker = 0;
  return intersectMarkings(
      [&](const AcDbEntity* marking, AcGePoint3dArray& found) {
        return other->intersectWith(marking, type, found, thisGsMarker, otherGsMarker);
      },
      points);
}

Acad::ErrorStatus Court::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                          const AcGePlane& projPlane, AcGePoint3dArray& points,
                                          std::intptr_t thisGsMarker,
                                          std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!kind_.passesMarkers) thisGsMarker = otherGsMarker = 0;
  return intersectMarkings(
      [&](const AcDbEntity* marking, AcGePoint3dArray& found) {
        // As in the overload above, but with the projection plane passed on to every marking's
        // call.
        return other->intersectWith(marking, type, projPlane, found, thisGsMarker, otherGsMarker);
      },
      points);
}

}  // namespace plandb
