// The car park's corners as grips and stretch points, its transformation and extents, and object
// snap and intersection through its outline.
#include "host/db/extents.h"
#include "host/db/polyline.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/site/park/park.h"
#include "plandb/helpers/points.h"

namespace {

// Edits the stall through its four plan corners in m_pt and the one elevation m_elev they share.
// The corners run round the outline with the entrance between 0 and 3, and grip numbers are corner
// indices, so another corner order would break the grip edits. Grip moves of the entrance and the
// width are projected onto a side by M_GetDistByVector, while stretching shifts single corners
// freely. Snaps and intersections are left to the polyline that elevatedOutline() returns.
enum : int { kEntranceGrip = 0, kWidthGrip = 3 };

}  // namespace

// Signed length of v along the direction from p to q: (0,0) to (0,2) with v (2,3,0) gives 3.
// Coincident points give no direction, so the answer falls back to -v.x.
double AcdbPxaxgPark::M_GetDistByVector(AcGePoint2d p, AcGePoint2d q, AcGeVector3d v) const {
  if (p.isEqualTo(q)) return -v.x;
  return ::M_GetDistByVector(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(q.x, q.y, 0), v).x;
}

// Takes the point one unit from a at angle aAngle + c, transforms it by xform and reads its angle
// in b's frame, turned by bAngle. With no transform, a equal to b, angles 0.5 and 0.2 and c 0.1,
// the answer is 0.5 + 0.1 - 0.2 = 0.4.
double AcdbPxaxgPark::M_GetLingAng(AcGeMatrix3d xform, AcGePoint3d a, AcGePoint3d b,
                                   double aAngle, double bAngle, double c) const {
  AcGePoint3d point;
  M_Polar(a, aAngle + c, 1, point);
  // The right-hand factor acts first: b goes to the origin before the turn by -bAngle, and xform
  // comes before both.
  const AcGeMatrix3d intoB = AcGeMatrix3d::rotation(-bAngle, AcGeVector3d::kZAxis) *
                             AcGeMatrix3d::translation(AcGePoint3d::kOrigin - b);
  point.transformBy(intoB * xform);
  return M_Angle(AcGePoint3d::kOrigin, point);
}

Acad::ErrorStatus AcdbPxaxgPark::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // m_elev keeps its old value until the loop ends, so all four corners start from the same
  // height.
  for (AcGePoint2d& p : m_pt) {
    const AcGePoint3d moved = AcGePoint3d(p.x, p.y, m_elev).transformBy(xform);
    p.set(moved.x, moved.y);
  }
  m_elev = AcGePoint3d(m_pt[3].x, m_pt[3].y, m_elev).transformBy(xform).z;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  for (int i = 0; i < 4; ++i) points.append(corner(i));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  const AcGeVector2d v(offset.x, offset.y);
  for (int index : indices) {
    switch (index) {
      // Only the offset's part along the side from corner 1 to 0 counts: (3,1,7) on an upright
      // stall gives d = 1. Corner 3 moves by the same d along its own side, so a slanted far side
      // keeps its direction.
      case kEntranceGrip: {
        const double d = M_GetDistByVector(m_pt[1], m_pt[0], offset);
        const AcGeVector2d side = (m_pt[0] - m_pt[1]).normal(), far = (m_pt[3] - m_pt[2]).normal();
        m_pt[0] += side * d;
        m_pt[3] += far * d;
        break;
      }
      case 1:
      case 2:
        for (AcGePoint2d& p : m_pt) p += v;
        break;
      // No least width applies here: on a 2.5 wide stall an offset of -4 across carries the far
      // side to -1.5, past the near one.
      case kWidthGrip: {
        const AcGeVector2d across =
            (m_pt[2] - m_pt[1]).normal() * M_GetDistByVector(m_pt[1], m_pt[2], offset);
        m_pt[2] += across;
        m_pt[3] += across;
        break;
      }
      default: break;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (int i = 0; i < 4; ++i) points.append(corner(i));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Each index moves its own corner alone, so a partial stretch can leave the stall no longer
  // rectangular. Other indices are skipped.
  for (int index : indices)
    if (index >= 0 && index < 4) m_pt[index] += AcGeVector2d(offset.x, offset.y);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Starting from empty extents keeps whatever the caller passed in out of the result.
  extents = AcDbExtents();
  for (int i = 0; i < 4; ++i) extents.addPoint(corner(i));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Without an outline no snap point is added, and the answer is still eOk.
  if (const auto outline = elevatedOutline())
    outline->getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                            geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (const auto outline = elevatedOutline()) {
    // Collected aside so that a failed call adds nothing to the caller's points; the failure
    // itself is not reported.
    AcGePoint3dArray found;
    if (other->intersectWith(outline.get(), type, found, thisGsMarker, otherGsMarker) == Acad::eOk)
      points.append(found);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (const auto outline = elevatedOutline()) {
    AcGePoint3dArray found;
    if (other->intersectWith(outline.get(), type, projPlane, found, thisGsMarker, otherGsMarker) ==
        Acad::eOk)
      points.append(found);
  }
  return Acad::eOk;
}
