// The wall window's two end grips (and stretch points), moved along the wall; its transformation,
// extents, snaps, and the host entity's own explode and intersections.
#include <cmath>

#include "host/db/extents.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/site/window/window.h"
#include "plandb/helpers/points.h"

namespace {

// These values are positions in the list that appendWindowEnds builds; the host hands the same
// positions back as indices when a point is moved.
enum : int { kWindowStartGrip = 0, kWindowEndGrip = 1 };

// Appends S and then E without clearing what the caller's array already holds. The order must
// match the grip enum, or dragging one end would edit the other.
void appendWindowEnds(const plandb::window::WindowData& d, AcGePoint3dArray& points) {
  const plandb::window::WindowPoints p = plandb::window::windowPoints(d);
  points.append(p.start);
  points.append(p.end);
}

}  // namespace

void AcdbPxaxgWindow::moveEnds(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Only the component along the wall counts, so a drag across it or upwards changes nothing. With
  // the direction (1, 0, 0), an offset of (0.5, 2, 0) gives 0.5: the start grip takes dist from 1
  // to 1.5 and keeps the width, while the end grip takes a width of 1.2 to 1.7 and keeps dist.
  const double along = offset.dotProduct(plandb::window::windowPoints(m_).along);
  for (int index : indices) {
    if (index == kWindowStartGrip) m_.dist += along;
    if (index == kWindowEndGrip) m_.width += along;
  }
}

Acad::ErrorStatus AcdbPxaxgWindow::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                    AcDbIntArray&) const {
  assertReadEnabled();
  // The snap mode and geometry id arrays are left untouched; the points alone describe the grips.
  appendWindowEnds(m_, points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWindow::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveEnds(indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWindow::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  // The same two points in the same order as the grips, which lets both move methods share
  // moveEnds.
  appendWindowEnds(m_, points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWindow::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                          const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveEnds(indices, offset);
  return Acad::eOk;
}

// The wall's direction is turned by the matrix after its own rotation, so that a mirror turns it
// the way it turns the wall.
Acad::ErrorStatus AcdbPxaxgWindow::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const double f = xform.scale();
  m_.height *= f;
  m_.width *= f;
  m_.dist *= f;
  // The base point takes the whole matrix, translation included, while the direction below is a
  // vector and is not affected by translation.
  m_.basePoint.transformBy(xform);
  AcGeVector3d x = AcGeVector3d::kXAxis;
  // The rightmost factor acts first: the X axis is turned to the wall's direction, then carried by
  // the matrix. For a wall at 30 degrees mirrored about the X axis, (0.866, 0.5) becomes (0.866,
  // -0.5), a result that adding a rotation angle to ang could not give. Any scale left in the
  // vector does not alter its angle.
  x.transformBy(xform * AcGeMatrix3d::rotation(m_.ang, AcGeVector3d::kZAxis));
  m_.ang = M_Angle(AcGePoint3d::kOrigin, AcGePoint3d(x.x, x.y, 0));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWindow::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const plandb::window::WindowPoints p = plandb::window::windowPoints(m_);
  // Emptied first, so the result replaces the caller's box instead of growing it.
  extents = AcDbExtents();
  for (const AcGePoint3d& q : {p.start, p.end, p.endTop, p.startTop}) extents.addPoint(q);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWindow::subGetOsnapPoints(AcDb::OsnapMode, std::intptr_t,
                                                     const AcGePoint3d&, const AcGePoint3d&,
                                                     const AcGeMatrix3d&,
                                                     AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray&) const {
  assertReadEnabled();
  // The snap mode, pick point and view are not consulted: the two ends at sill height are offered
  // for whichever snap is asked.
  appendWindowEnds(m_, snapPoints);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWindow::subExplode(AcDbVoidPtrArray& entities) const {
  // Qualified with AcDbEntity, the call passes over the direct base class SiteEntity; the
  // intersections below do the same.
  return AcDbEntity::subExplode(entities);
}

Acad::ErrorStatus AcdbPxaxgWindow::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                    AcGePoint3dArray& points,
                                                    std::intptr_t thisGsMarker,
                                                    std::intptr_t otherGsMarker) const {
  return AcDbEntity::subIntersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcdbPxaxgWindow::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                    const AcGePlane& projPlane,
                                                    AcGePoint3dArray& points,
                                                    std::intptr_t thisGsMarker,
                                                    std::intptr_t otherGsMarker) const {
  return AcDbEntity::subIntersectWith(other, type, projPlane, points, thisGsMarker,
                                      otherGsMarker);
}
