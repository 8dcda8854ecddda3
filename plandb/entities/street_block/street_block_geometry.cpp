// The street block's outline as a temporary polyline and what rests on it: inside tests, extents,
// snapping, intersections, the transform, grips and the index block point.
#include <memory>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/outline.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

// The height is dropped: the result lies at z = 0 whatever the two points have.
AcGePoint3d middle(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
}

}  // namespace

// Builds a new polyline on each call, and the caller must delete it; the methods below hold it in
// a unique_ptr. They also test it for null before use.
AcDbPolyline* AcdbPxaMLand::M_GetOutPline() const {
  assertReadEnabled();
  return plandb::land::closedPolyline(m_outpts, m_outbulges, 2);
}

int AcdbPxaMLand::M_IsInOutPline(const AcGePoint3d& point) const {
  assertReadEnabled();
  return plandb::land::isInOutline(m_outpts, m_outbulges, point);
}

int AcdbPxaMLand::M_IsInOutPline(AcGePoint2dArray points) const {
  assertReadEnabled();
  return plandb::land::allInOutline(m_outpts, m_outbulges, points);
}

CString AcdbPxaMLand::M_GetStyleName(AcDbObjectId id) const {
  return plandb::filing::quotedRecordName(id);
}

// The centre of the outline's extents when it lies inside; else the middle of the horizontal
// chord through it (the longer one of two).
int AcdbPxaMLand::M_CalBasePt() {
  // A missing outline or missing extents end the call with 0 before anything is written, so the
  // index block point stays as it was.
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  AcDbExtents extents;
  if (!outline || outline->getGeomExtents(extents) != Acad::eOk) return 0;
  assertWriteEnabled();
  const AcGePoint3d centre = middle(extents.minPoint(), extents.maxPoint());
  // Set before the inside test, so that the centre is what remains when no chord can be chosen
  // below.
  m_rgixpt = centre;
  if (M_IsInPline(centre, outline.get())) return 1;
  // kExtendThis makes the line endless in both directions, so its length of 1000 only gives it a
  // direction and the outline is also cut to the left of the centre.
  AcDbLine across(centre, centre + AcGeVector3d(1000, 0, 0));
  AcGePoint3dArray cuts;
  M_IntersectWith(&across, outline.get(), AcDb::kExtendThis, cuts);
  if (cuts.length() == 2) m_rgixpt = middle(cuts[0], cuts[1]);
  if (cuts.length() == 4) {
    // The cuts are paired as they come, first with second and third with fourth. With x at 0, 10,
    // 60 and 100 the chords are 10 and 40 long, so the second wins and the point goes to x = 80.
    // Chords of equal length leave the first one chosen.
    const bool second = cuts[2].distanceTo(cuts[3]) > cuts[0].distanceTo(cuts[1]);
    m_rgixpt = second ? middle(cuts[2], cuts[3]) : middle(cuts[0], cuts[1]);
  }
  // With any other number of cuts the point stays at the centre, even though that lies outside the
  // outline, and the answer is still 1.
  return 1;
}

// Whatever the caller had in extents is discarded. Only the outline counts: the index block and
// its point are left out, even when they lie beyond it.
Acad::ErrorStatus AcdbPxaMLand::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  plandb::land::addExtents(m_outpts, m_outbulges, extents);
  return Acad::eOk;
}

// The temporary outline does the snapping and is freed on return. Without an outline no snap point
// is added and the answer is still eOk; the intersections below behave alike.
Acad::ErrorStatus AcdbPxaMLand::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  if (outline)
    outline->getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                            geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaMLand::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                 AcGePoint3dArray& points,
                                                 std::intptr_t thisGsMarker,
                                                 std::intptr_t otherGsMarker) const {
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  if (outline) outline->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

// Same as above, with the projection plane handed on to the polyline.
Acad::ErrorStatus AcdbPxaMLand::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                 const AcGePlane& projPlane,
                                                 AcGePoint3dArray& points,
                                                 std::intptr_t thisGsMarker,
                                                 std::intptr_t otherGsMarker) const {
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  if (outline) outline->intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

// A mirror turns the bulges too, so that arcs keep bulging outwards.
Acad::ErrorStatus AcdbPxaMLand::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  plandb::land::transformOutline(m_outpts, m_outbulges, xform);
  // The index block point is stored apart from the outline and has to be transformed along with
  // it, or the block would stay behind when the parcel moves.
  m_rgixpt.transformBy(xform);
  return Acad::eOk;
}

// --- grips and stretching: the outline points, then the index block point when it is shown ---

Acad::ErrorStatus AcdbPxaMLand::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                 AcDbIntArray&) const {
  return subGetStretchPoints(points);
}

// The order of these points is the numbering that movePoint takes apart again, so the two must
// change together. With four outline points, 0 to 3 are the corners and 4 is the index block
// point.
Acad::ErrorStatus AcdbPxaMLand::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const AcGePoint2d& p : m_outpts) points.append(AcGePoint3d(p.x, p.y, 0));
  if (m_viewrgixflg) points.append(m_rgixpt);
  return Acad::eOk;
}

// Only the first index is used; an empty list moves nothing and still answers eOk.
Acad::ErrorStatus AcdbPxaMLand::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (!indices.isEmpty()) movePoint(indices[0], offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaMLand::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int index : indices) movePoint(index, offset);
  return Acad::eOk;
}

// Outline points are flat, so the z of the offset is dropped for them, while the index block point
// takes it in full. The number just past the outline means the index block point only while that
// is shown; any other number is ignored.
void AcdbPxaMLand::movePoint(int index, const AcGeVector3d& offset) {
  if (index >= 0 && index < m_outpts.length()) {
    m_outpts[index] += AcGeVector2d(offset.x, offset.y);
  } else if (index == m_outpts.length() && m_viewrgixflg) {
    m_rgixpt += offset;
  }
}
