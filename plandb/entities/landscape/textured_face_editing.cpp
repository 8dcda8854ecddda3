// The face's vertices as grips and stretch points, its transform and extents, the snaps on the
// picked edge and the intersections edge by edge.
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/landscape/textured_face.h"

namespace {

// The point of the segment a-b nearest to `pick` seen along `view` (in space when `view` is zero).
AcGePoint3d nearestSeenAlong(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& pick,
                             AcGeVector3d view) {
  // Takes away the part of v along the view. This needs a view of unit length; the lambda holds it
  // by reference, so the calls below see it normalized.
  auto flatten = [&](const AcGeVector3d& v) {
    return view.isZeroLength() ? v : v - view * v.dotProduct(view);
  };
  if (!view.isZeroLength()) view.normalize();
  const AcGeVector3d edge = flatten(b - a);
  const double squared = edge.dotProduct(edge);
  // The edge has no length, or is seen end on so that all its points look alike. Any point would
  // do, and returning a avoids dividing by zero.
  if (squared == 0) return a;
  // With the edge (0, 0, 0) to (10, 0, 0), a view along z and a pick at (4, 3, 7), the flattened
  // pick is (4, 3, 0), t = 40 / 100 = 0.4 and the result is (4, 0, 0).
  double t = flatten(pick - a).dotProduct(edge) / squared;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  // The fraction found in the flattened view is applied to the edge in space, so the point lies on
  // the real edge at its own elevation.
  return a + (b - a) * t;
}

// The foot of p on the infinite line through a and b.
AcGePoint3d footOn(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  // The fraction is not clamped, so the foot may lie beyond the ends: for a (0, 0, 0), b (4, 0, 0)
  // and p (6, 3, 0) it is 24 / 16 = 1.5, giving (6, 0, 0).
  const AcGeVector3d d = b - a;
  const double squared = d.dotProduct(d);
  if (squared == 0) return a;
  return a + d * ((p - a).dotProduct(d) / squared);
}

}  // namespace

Acad::ErrorStatus AcdbPxaxgFace::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : m_vertices) p.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgFace::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  return subGetStretchPoints(points);
}

// Lists every stored vertex in order, the repeated closing point included, so a triangle gives
// four points. The position in an empty list is the index that moveVertices expects back, for
// grips and stretch points alike.
Acad::ErrorStatus AcdbPxaxgFace::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : m_vertices) points.append(p);
  return Acad::eOk;
}

void AcdbPxaxgFace::moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int i : indices)
    if (i >= 0 && i < m_vertices.length()) m_vertices[i] += offset;
}

Acad::ErrorStatus AcdbPxaxgFace::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  moveVertices(indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgFace::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  moveVertices(indices, offset);
  return Acad::eOk;
}

// An empty ring adds nothing and still returns eOk, leaving the extents as they were passed in.
Acad::ErrorStatus AcdbPxaxgFace::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : m_vertices) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgFace::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray&) const {
  assertReadEnabled();
  const std::intptr_t edge = gsSelectionMark;
  // A ring of 4 stored points has the edges 1 to 3. Other markers give no snaps and no error; this
  // also covers the marker 10000 of the filled face, unless the ring has more vertices than that.
  if (edge < 1 || edge >= m_vertices.length()) return Acad::eOk;
  const AcGePoint3d& a = m_vertices[static_cast<int>(edge) - 1];
  const AcGePoint3d& b = m_vertices[static_cast<int>(edge)];
  switch (mode) {
    case AcDb::kOsModeEnd:
    case AcDb::kOsModeNode:
      snapPoints.append(a);
      snapPoints.append(b);
      break;
    case AcDb::kOsModeMid: snapPoints.append(a + (b - a) / 2); break;
    // Measured from the last point entered and in space, while the nearest mode works from the
    // pick and along the view.
    case AcDb::kOsModePerp: snapPoints.append(footOn(a, b, lastPoint)); break;
    case AcDb::kOsModeNear: {
      // The third row of the transform gives the view's z from world coordinates, so as a vector
      // it is the direction of sight in the world.
      const AcGeVector3d view(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2));
      snapPoints.append(nearestSeenAlong(a, b, pickPoint, view));
      break;
    }
    default: break;
  }
  return Acad::eOk;
}

// The ring repeats its first point, so going from each vertex to the next covers the closing side
// too. Each line lives for one pass only, so the callback must not keep its address. The null
// check comes first because the callbacks use `other` without looking.
template <class Intersect>
Acad::ErrorStatus AcdbPxaxgFace::eachEdge(const AcDbEntity* other, Intersect intersect) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  for (int i = 1; i < m_vertices.length(); ++i) {
    AcDbLine edge(m_vertices[i - 1], m_vertices[i]);
    intersect(edge);
  }
  return Acad::eOk;
}

// The same `points` array is handed on for each edge, so it gathers the hits of the whole ring.
// The status of a single edge is not passed on: eOk says that the edges were all asked, not that
// something was hit.
Acad::ErrorStatus AcdbPxaxgFace::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  return eachEdge(other, [&](const AcDbLine& edge) {
    other->intersectWith(&edge, type, points, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus AcdbPxaxgFace::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  return eachEdge(other, [&](const AcDbLine& edge) {
    other->intersectWith(&edge, type, projPlane, points, thisGsMarker, otherGsMarker);
  });
}
