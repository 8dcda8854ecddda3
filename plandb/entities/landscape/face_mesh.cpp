/*
 * Keeps a triangle mesh together with its base point and plan outlines, and moves them. setElev,
 * M_SetPlace and the grip edit all shift the vertices through moveBy, which takes the base point
 * along. The base point is also the one grip, stretch and snap point, while extents come from the
 * vertices and intersections from the plan outlines.
 */
#include "plandb/entities/landscape/face_mesh.h"

#include "host/db/extents.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgMesh)

Acad::ErrorStatus AcdbPxaxgMesh::nametxt(CString& value) const {
  return getField(m_nametxt, value);
}
Acad::ErrorStatus AcdbPxaxgMesh::setNametxt(CString value) {
  assertWriteEnabled();
  m_nametxt = value;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgMesh::marktxt(CString& value) const {
  return getField(m_marktxt, value);
}
Acad::ErrorStatus AcdbPxaxgMesh::setMarktxt(CString value) {
  assertWriteEnabled();
  m_marktxt = value;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgMesh::basept(AcGePoint3d& value) const {
  return getField(m_basept, value);
}
// A later setElev measures its lift from this new point.
Acad::ErrorStatus AcdbPxaxgMesh::setBasept(AcGePoint3d value) {
  assertWriteEnabled();
  m_basept = value;
  return Acad::eOk;
}
AcDbHardPointerId AcdbPxaxgMesh::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgMesh::setMaterialId(const AcDbHardPointerId& id) {
  assertWriteEnabled();
  // The id kept is the one liveOrNull returns, which need not be the one passed in.
  m_materialId = liveOrNull(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::getData(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                         AcGeIntArray& faces) const {
  assertReadEnabled();
  vertices = m_vertices;
  coords = m_coords;
  faces = m_faces;
  return Acad::eOk;
}

// Replaces the three arrays together and leaves the normals alone, so a mesh with different
// vertices needs setNormals as well.
Acad::ErrorStatus AcdbPxaxgMesh::setData(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                         AcGeIntArray faces) {
  assertWriteEnabled();
  m_vertices = std::move(vertices);
  m_coords = std::move(coords);
  m_faces = std::move(faces);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::getNormals(AcGeVector3dArray& normals) const {
  assertReadEnabled();
  normals = m_normals;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::setNormals(AcGeVector3dArray normals) {
  assertWriteEnabled();
  m_normals = std::move(normals);
  return Acad::eOk;
}

// Normals are directions and do not change under a shift. The plan outlines are not moved here,
// and write access is asserted by the callers.
void AcdbPxaxgMesh::moveBy(const AcGeVector3d& offset) {
  for (AcGePoint3d& v : m_vertices) v += offset;
  m_basept += offset;
}

void AcdbPxaxgMesh::setElev(double elev) {
  assertWriteEnabled();
  // Only the height changes: with the base point at z 2 and `elev` 5, everything rises by 3.
  moveBy(AcGeVector3d(0, 0, elev - m_basept.z));
}

// Meant for one call on a mesh still about the origin. The base point is reset but the vertices
// are not, so placing at x 10 twice takes a vertex from 1 to 11 and then to 21, while the base
// point stays at 10.
int AcdbPxaxgMesh::M_SetPlace(AcGePoint3d place) {
  assertWriteEnabled();
  if (m_vertices.length() < 3) return 0;
  // Starting from the origin makes moveBy bring the base point exactly to `place`.
  m_basept = AcGePoint3d::kOrigin;
  moveBy(place.asVector());
  return 1;
}

// Exchanges y and z of each vertex and normal, then applies one matrix made of the rotation and a
// shift. The shift is the distance from the base point's own exchanged and turned image back to
// the base point, which itself is not changed.
void AcdbPxaxgMesh::M_UpdatePoint() {
  AcGeMatrix3d rotation;
  M_Ogre2World(1, rotation);
  AcGePoint3d turned(m_basept.x, m_basept.z, m_basept.y);
  turned.transformBy(rotation);
  // The right-hand factor acts first, so points are shifted before they are rotated.
  const AcGeMatrix3d m = rotation * AcGeMatrix3d::translation(m_basept - turned);
  for (AcGePoint3d& v : m_vertices) v = AcGePoint3d(v.x, v.z, v.y).transformBy(m);
  // Vectors take only the linear part of the matrix, so the shift does not affect the normals.
  for (AcGeVector3d& n : m_normals) n = AcGeVector3d(n.x, n.z, n.y).transformBy(m);
}

void AcdbPxaxgMesh::M_Reverse3dFace() {
  assertWriteEnabled();
  M_ReverseFaces(m_faces);
}

void AcdbPxaxgMesh::setXTPlines(AcDbVoidPtrArray curves) {
  assertWriteEnabled();
  m_plines.setFromCurves(curves);
}

void AcdbPxaxgMesh::setXTPlines(AcDbObjectIdArray ids) {
  assertWriteEnabled();
  m_plines.setFromIds(ids);
}

void AcdbPxaxgMesh::M_RemoveXtPlines() {
  assertWriteEnabled();
  m_plines.clear();
}

// Mapping coordinates are not positions in the drawing and stay as they are; all the rest of the
// geometry follows the matrix.
Acad::ErrorStatus AcdbPxaxgMesh::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& v : m_vertices) v.transformBy(xform);
  m_basept.transformBy(xform);
  m_plines.transformBy(xform);
  for (AcGeVector3d& n : m_normals) n.transformBy(xform);
  return Acad::eOk;
}

// With no vertices the extents are returned as they came in, still with eOk.
Acad::ErrorStatus AcdbPxaxgMesh::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const AcGePoint3d& v : m_vertices) extents.addPoint(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  points.append(m_basept);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  // There is just one grip, so a list of any other length is ignored. The index value itself is
  // not looked at.
  if (indices.length() != 1) return Acad::eOk;
  moveBy(offset);
  // moveBy leaves the outlines behind, so they are shifted separately to stay with the mesh in
  // plan.
  m_plines.transformBy(AcGeMatrix3d::translation(offset));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(m_basept);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  // The stretch point is the same base point as the grip, so the same move applies.
  return subMoveGripPointsAt(indices, offset);
}

// The snap mode is ignored: the base point is offered for each one.
Acad::ErrorStatus AcdbPxaxgMesh::subGetOsnapPoints(AcDb::OsnapMode, std::intptr_t,
                                                   const AcGePoint3d&, const AcGePoint3d&,
                                                   const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray&) const {
  assertReadEnabled();
  snapPoints.append(m_basept);
  return Acad::eOk;
}

// Tests the plan outlines one after another, collecting their points in the same array. The
// triangles are not tested, so a mesh without outlines adds no points and still returns eOk.
Acad::ErrorStatus AcdbPxaxgMesh::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (int i = 0; i < m_plines.size(); ++i)
    m_plines.at(i)->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgMesh::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (int i = 0; i < m_plines.size(); ++i)
    m_plines.at(i)->intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}
