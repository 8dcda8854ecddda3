// The retaining wall's grips and stretch points (its vertices, moved in plan), transformation
// keeping the elevations, extents down or up to the wall elevation, object snap through its plan
// line and intersections along its segments.
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/site/wall/wall.h"

namespace {

void fillWallPlanLine(const AcGePoint3dArray& vertices, AcDbPolyline& line) {
  for (const AcGePoint3d& p : vertices) line.addVertexAt(line.numVerts(), AcGePoint2d(p.x, p.y));
}

}  // namespace

// An index is a position in the vertex list, the order in which the grip and stretch points are
// handed out. Indices outside the list are skipped. An index given twice moves its vertex twice:
// {1, 1} with an offset of (2, 0, 0) shifts vertex 1 by 4 in x.
void AcdbPxaxgWall::moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i : indices)
    if (i >= 0 && i < m_.vertices.length()) {
      m_.vertices[i].x += offset.x;
      m_.vertices[i].y += offset.y;
    }
}

Acad::ErrorStatus AcdbPxaxgWall::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  // One point is appended per vertex, in order, so grip i is vertex i and moveVertices can use the
  // index as it comes. Points already in the caller's array stay; the snap modes and ids are left
  // alone.
  points.append(m_.vertices);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveVertices(indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  // The order must match the vertex list here too, since subMoveStretchPointsAt passes its indices
  // straight to moveVertices.
  points.append(m_.vertices);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveVertices(indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : m_.vertices) {
    // The elevation is saved before the transformation and put back after it, so only the plan
    // position changes. Scaling by 2 about the origin takes a vertex (3, 4, 1.5) to (6, 8, 1.5).
    // The wall elevation, line width, dash unit and offset are not scaled either.
    const double z = p.z;
    p.transformBy(xform);
    p.z = z;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // The caller's extents are replaced, not widened. A wall without vertices returns eOk with newly
  // constructed extents.
  extents = AcDbExtents();
  for (const AcGePoint3d& p : m_.vertices) {
    // Both edges of the face are added at each vertex, so it does not matter which is higher. A
    // vertex (2, 3, 1) under a wall elevation of 4 covers z from 1 to 4, and the same holds with
    // the two swapped.
    extents.addPoint(p);
    extents.addPoint(AcGePoint3d(p.x, p.y, m_.elev));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subGetOsnapPoints(AcDb::OsnapMode mode,
                                                   std::intptr_t gsSelectionMark,
                                                   const AcGePoint3d& pickPoint,
                                                   const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform,
                                                   AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcDbPolyline plan;
  fillWallPlanLine(m_.vertices, plan);
  // The temporary polyline does the snapping, so the points found lie on the plan line at
  // elevation 0, not at the vertices' elevations. Its status is not passed on.
  plan.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  // Each segment is tested as a separate line between its 3D vertices, and the results are added
  // to whatever the caller's array holds. A crossing at a shared vertex can be found by both
  // neighbours. Fewer than two vertices give no segment and eOk.
  for (int i = 0; i + 1 < m_.vertices.length(); ++i) {
    const AcDbLine segment(m_.vertices[i], m_.vertices[i + 1]);
    AcGePoint3dArray found;
    other->intersectWith(&segment, type, found, thisGsMarker, otherGsMarker);
    points.append(found);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWall::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  // The walk is the same as in the overload above; only the projection plane is added to each
  // call.
  for (int i = 0; i + 1 < m_.vertices.length(); ++i) {
    const AcDbLine segment(m_.vertices[i], m_.vertices[i + 1]);
    AcGePoint3dArray found;
    other->intersectWith(&segment, type, projPlane, found, thisGsMarker, otherGsMarker);
    points.append(found);
  }
  return Acad::eOk;
}
