// Grips (the label and the outline vertices, or the window ends in the window-line mode),
// stretching, transformation, extents, object snaps and intersections.
#include <algorithm>

#include "host/db/extents.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

// Gives the editor the building's points and applies the drags made on them, and answers
// transformation, extents, snap and intersection requests. The window-line setting decides whether
// grips are window ends or the label and outline points, and it is read anew on each call, so it
// must not change between listing grips and moving them. The moving methods find their targets by
// position in the list, which ties them to the order in which the points were handed out.
// Stretching works on the label and outlines whatever the setting.
bool windowLineMode() {
  int on = 0;
  M_GetViewBudLineWinFlg(0, on);
  return on == 1;
}

bool contains(const AcDbIntArray& indices, int index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

// Projects the offset onto the plan direction from one point to the other, ignoring z. From (0, 0)
// to (10, 0), an offset of (2, 5) gives 2; a move against the direction gives a negative length.
double BuildingEntity::M_GetDistByVector(const AcGePoint3d& from, const AcGePoint3d& to,
                                         const AcGeVector3d& offset) const {
  const double a = M_Angle(AcGePoint3d(from.x, from.y, 0), AcGePoint3d(to.x, to.y, 0));
  return offset.x * std::cos(a) + offset.y * std::sin(a);
}

Acad::ErrorStatus BuildingEntity::subGetGripPoints(AcGePoint3dArray& points,
                                                   AcDbIntArray& osnapModes,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  points.removeAll();
  if (windowLineMode()) {
    AcGePoint3dArray starts, ends;
    AcGeIntArray indices;
    M_GetWinPts(starts, ends, indices);
    // The starts fill indexes 0 to n - 1 and the ends n to 2n - 1; moveWindowGrips splits the
    // indexes the same way.
    points.append(starts);
    points.append(ends);
    return Acad::eOk;
  }
  // The label must stay at index 0 with the outlines after it in m_plines order, because
  // movePointsOfOutlines counts on both.
  points.append(m_txtpt);
  for (const auto& pline : m_plines) pline->getGripPoints(points, osnapModes, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (windowLineMode())
    moveWindowGrips(indices, offset);
  else
    movePointsOfOutlines(indices, offset, true);
  return Acad::eOk;
}

// Turns a drag of a window's end into a change of its record. A start grip shifts the whole window
// and keeps its width; an end grip changes the width and keeps the start.
void BuildingEntity::moveWindowGrips(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  AcGePoint3dArray starts, ends;
  AcGeIntArray records;
  M_GetWinPts(starts, ends, records);
  const int n = records.length();
  // The record numbers come from M_GetWinPts, and one outside m_holes yields null, so that drag is
  // dropped.
  auto recordOf = [&](int window) -> HoleParm* {
    const int r = records[window];
    return r >= 0 && r < static_cast<int>(m_holes.size()) ? &m_holes[r] : nullptr;
  };
  for (int i : indices) {
    // Start and width are kept as moved; the layout fits them to the wall.
    if (i >= 0 && i < n) {
      if (HoleParm* hole = recordOf(i))
        hole->start += M_GetDistByVector(starts[i], ends[i], offset);
    } else if (i >= n && i < 2 * n) {
      // The distance is measured from the end towards the start, hence the minus. Dragging the end
      // 1 further out gives -1, and a width of 4 becomes 5.
      if (HoleParm* hole = recordOf(i - n))
        hole->width -= M_GetDistByVector(ends[i - n], starts[i - n], offset);
    }
  }
}

// Splits one running index list among the label and the outlines. The grips flag must match the
// method that listed the points, since the grip and stretch lists of a polyline can differ in
// length.
void BuildingEntity::movePointsOfOutlines(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                          bool grips) {
  if (contains(indices, 0)) m_txtpt += offset;
  int base = 0;
  for (const auto& pline : m_plines) {
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    if (grips)
      pline->getGripPoints(points, modes, ids);
    else
      pline->getStretchPoints(points);
    // With 4 points in the first outline, index 6 becomes 6 - 4 - 1 = 1, the second point of the
    // next outline.
    const int c = points.length();
    AcDbIntArray own;
    for (int i : indices)
      if (i - base - 1 >= 0 && i - base - 1 < c) own.append(i - base - 1);
    if (!own.isEmpty()) {
      if (grips)
        pline->moveGripPointsAt(own, offset);
      else
        pline->moveStretchPointsAt(own, offset);
    }
    // Counted even when nothing in this outline moved, or the later outlines would be addressed
    // wrongly.
    base += c;
  }
}

Acad::ErrorStatus BuildingEntity::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.removeAll();
  points.append(m_txtpt);
  for (const auto& pline : m_plines) pline->getStretchPoints(points);
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                         const AcGeVector3d& offset) {
  assertWriteEnabled();
  movePointsOfOutlines(indices, offset, false);
  return Acad::eOk;
}

// Moves the outlines, balconies, faces and label by the full matrix, but takes just its scale for
// the window sizes. m_elev is not changed here.
Acad::ErrorStatus BuildingEntity::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const double s = xform.scale();
  for (Polylines* list : {&m_plines, &m_roofPlines, &m_xtPlines})
    for (const auto& pline : *list) pline->transformBy(xform);
  for (BalconyParm& balcony : m_balconys)
    if (balcony.outline) balcony.outline->transformBy(xform);
  for (building::FaceSet* set : {static_cast<building::FaceSet*>(&m_slopeFaces), &m_roofFaces,
                                 &m_roofWallFaces, &m_structFaces})
    for (AcGePoint3d& p : set->points) p.transformBy(xform);
  m_txtpt.transformBy(xform);
  // Floor heights and the other sizes stay; the windows follow the walls' lengths.
  for (HoleParm& hole : m_holes) {
    // Start and width are lengths along the wall. At scale 2, a window 5 wide starting at 2.5
    // becomes 10 wide starting at 5.
    hole.width *= s;
    hole.start *= s;
  }
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  const double floors = totalFloorHeight();
  for (const auto& pline : m_plines) {
    // Thickness and elevation are set on a copy, so asking for the extents leaves the stored
    // outline alone.
    std::unique_ptr<AcDbPolyline> copy = building::copyOf(*pline);
    copy->setThickness(floors + m_topwallhgt + m_parkhgt);
    copy->setElevation(m_elev);
    AcDbExtents box;
    if (copy->getGeomExtents(box) == Acad::eOk) extents.addExt(box);
  }
  // Slope points are stored relative to the top of the floors. With elevation 0, parking height 0
  // and floors of 18, a point at z 2 counts at 20; the top wall height adds to the outline's
  // thickness but not here.
  const double raise = m_elev + m_parkhgt + floors;
  for (const AcGePoint3d& p : m_slopeFaces.points)
    extents.addPoint(AcGePoint3d(p.x, p.y, p.z + raise));
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Only the outlines offer snaps; each is handed the same result arrays.
  for (const auto& pline : m_plines)
    pline->getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                          geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                   AcGePoint3dArray& points,
                                                   std::intptr_t thisGsMarker,
                                                   std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (const auto& pline : m_plines)
    pline->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                   const AcGePlane& projPlane,
                                                   AcGePoint3dArray& points,
                                                   std::intptr_t thisGsMarker,
                                                   std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // Same as the overload above, with the caller's projection plane passed on to each outline.
  for (const auto& pline : m_plines)
    pline->intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

}  // namespace plandb

// The base method leaves the elevation alone, so it is carried through the matrix here as the z of
// a point on the axis. A lift of 5 turns 10 into 15, and a scale of 2 about the origin turns 10
// into 20.
Acad::ErrorStatus AcdbPxaxgBuild::subTransformBy(const AcGeMatrix3d& xform) {
  const Acad::ErrorStatus es = BuildingEntity::subTransformBy(xform);
  elevation() = AcGePoint3d(0, 0, elevation()).transformBy(xform).z;
  return es;
}
