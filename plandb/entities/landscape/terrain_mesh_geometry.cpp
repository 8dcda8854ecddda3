// The mesh in space: transform, extents and snaps at the scaled elevations; no grips, no stretch
// and no intersections.
#include "host/db/extents.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/landscape/terrain_mesh.h"

// Vertices take the whole transform, translation included, while the normals are vectors and take
// only its rotation and scale.
Acad::ErrorStatus AcdbPxaxgDixin::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : m_vertices) p.transformBy(xform);
  for (AcGeVector3d& n : m_normals) {
    // A scale in the transform would change the normal's length, so it is brought back to unit
    // length. A zero normal, such as orientAndNormals gives a vertex of no triangle, has no
    // direction and stays zero.
    n.transformBy(xform);
    if (!n.isZeroLength()) n.normalize();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Extents come from the scaled vertices, not from m_vertices. A mesh without vertices adds no
  // point and still returns eOk, leaving `extents` as the caller passed it.
  for (const AcGePoint3d& p : scaledVertices()) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                    const AcGePoint3d&, const AcGePoint3d&,
                                                    const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray&) const {
  assertReadEnabled();
  // End, node and insertion snaps all offer every scaled vertex, wherever the pick point is. Other
  // modes append nothing and still succeed.
  if (mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeNode || mode == AcDb::kOsModeIns)
    for (const AcGePoint3d& p : scaledVertices()) snapPoints.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&,
                                                   AcDbIntArray&) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  // Nothing moves, yet the mesh must still be open for write.
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subGetStretchPoints(AcGePoint3dArray&) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                                   AcGePoint3dArray&, std::intptr_t,
                                                   std::intptr_t) const {
  // eOk with the point array untouched reads as "no intersection", not as a failure.
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                                   const AcGePlane&, AcGePoint3dArray&,
                                                   std::intptr_t, std::intptr_t) const {
  return Acad::eOk;
}
