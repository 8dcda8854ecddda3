// The steps' grips (vertices and two width grips), stretch, transformation, extents, and object
// snap and intersection through the centre line.
#include <cmath>
#include <memory>

#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/site/steps/steps.h"
#include "plandb/helpers/points.h"

namespace {

// Lets the steps be edited, measured and snapped to through their centre line. The vertices are
// flat points, so each method gives them a height when it needs 3D points and drops it again when
// it stores them. Grip and stretch indices follow the vertex order, which ties each moving method
// to the one that hands out its points. The extents also rely on the riser count left by the last
// 3D drawing.
constexpr Acad::ErrorStatus kNullEntity = static_cast<Acad::ErrorStatus>(20);

AcGePoint3d flatPoint(const AcGePoint2d& p, double z = 0) { return AcGePoint3d(p.x, p.y, z); }

}  // namespace

double AcdbPxaxgStep::M_GetDistByVector(const AcGePoint2d& p, const AcGePoint2d& q, double turn,
                                        const AcGeVector3d& offset) const {
  // This is the dot product of the offset with a unit vector. For a run along x and a turn of +90
  // degrees, an offset of (5, 2) gives 2: the travel along the run is ignored, and a move the
  // other way is negative.
  const double direction = M_Angle(p, q) + turn;
  return offset.x * std::cos(direction) + offset.y * std::sin(direction);
}

Acad::ErrorStatus AcdbPxaxgStep::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  for (const AcGePoint2d& p : m_vertices) points.append(flatPoint(p));
  if (m_vertices.length() < 2) return Acad::eOk;
  const double a = M_Angle(m_vertices[0], m_vertices[1]), h = m_width * 0.5;
  // The left grip is appended before the right one, so they take indices n and n + 1 after the n
  // vertices. subMoveGripPointsAt relies on this order.
  for (double turn : {M_PI / 2, -M_PI / 2}) {
    AcGePoint3d grip;
    M_Polar(flatPoint(m_vertices[0]), a + turn, h, grip);
    points.append(grip);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Indices below n are vertices, and the next two are the width grips, which exist only when
  // there is a first run to give them a direction. Other indices are ignored.
  const int n = m_vertices.length();
  for (int index : indices) {
    if (index >= 0 && index < n) {
      m_vertices[index] += AcGeVector2d(offset.x, offset.y);
    } else if (n > 1 && (index == n || index == n + 1)) {
      const double turn = index == n ? M_PI / 2 : -M_PI / 2;
      // A grip sits half the width from the centre line and the steps stay centred, so its travel
      // counts twice: pulling it outward by 0.5 turns a width of 3 into 4.
      m_width += 2 * M_GetDistByVector(m_vertices[0], m_vertices[1], turn, offset);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const AcGePoint2d& p : m_vertices) points.append(flatPoint(p, m_elev));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int index : indices)
    if (index >= 0 && index < m_vertices.length())
      m_vertices[index] += AcGeVector2d(offset.x, offset.y);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint2d& p : m_vertices) {
    // The matrix works on 3D points, so the vertex is lifted to z 0 for the move and only its new
    // x and y are kept.
    const AcGePoint3d moved = flatPoint(p).transformBy(xform);
    p.set(moved.x, moved.y);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Starting from empty extents drops whatever the caller's object held; without vertices it stays
  // empty.
  extents = AcDbExtents();
  for (const AcGePoint2d& p : m_vertices) {
    extents.addPoint(flatPoint(p, m_elev));
    // The top is the height reached by the last riser: 39 risers of 0.15 add 5.85 to m_elev.
    extents.addPoint(flatPoint(p, m_elev + m_riserCount * m_stephgt));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // A temporary polyline through the vertices does the snapping, so the snap modes act on the
  // centre line and not on treads or walls.
  AcDbPolyline centre;
  for (unsigned i = 0; i < static_cast<unsigned>(m_vertices.length()); ++i)
    centre.addVertexAt(i, m_vertices[static_cast<int>(i)]);
  centre.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                        geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return kNullEntity;
  // Each run is tested as a line of its own at z 0, and the points of all runs gather in the same
  // list. With fewer than two vertices nothing is tested and the result is still eOk.
  for (int i = 1; i < m_vertices.length(); ++i) {
    const AcDbLine run(flatPoint(m_vertices[i - 1]), flatPoint(m_vertices[i]));
    other->intersectWith(&run, type, points, thisGsMarker, otherGsMarker);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgStep::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return kNullEntity;
  for (int i = 1; i < m_vertices.length(); ++i) {
    const AcDbLine run(flatPoint(m_vertices[i - 1]), flatPoint(m_vertices[i]));
    other->intersectWith(&run, type, projPlane, points, thisGsMarker, otherGsMarker);
  }
  return Acad::eOk;
}
