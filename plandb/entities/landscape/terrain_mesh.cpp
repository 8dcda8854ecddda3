/*
 * Holds a terrain surface as a vertex list, a face list and one summed normal per vertex. In the
 * face list each triangle is its corner count followed by vertex indexes, so the order of the
 * vertices must not change without the faces. New points replace the vertices, and the triangles
 * and then the normals are derived from them; the removal methods later thin out the same face
 * list. Elevations are stored unscaled, and the vertical scale is applied only to copies handed
 * out. Height queries work on the stored vertices and ignore both the scale and the removals.
 */
#include "plandb/entities/landscape/terrain_mesh.h"

#include "plandb/entities/landscape/terrain_triangles.h"
#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/repeated_points.h"
#include "plandb/helpers/terrain.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgDixin)

namespace {

// Stands in for a scale of 0 or less and is not a lower limit: 0.5 is stored as 0.5.
constexpr double kLeastScale = 1.0;
constexpr double kOffTheMesh = -1.0;

}  // namespace

AcdbPxaxgDixin::AcdbPxaxgDixin() = default;

Acad::ErrorStatus AcdbPxaxgDixin::setData(AcGePoint3dArray points) {
  assertWriteEnabled();
  // Repeated points go first, because they would give triangles without area. The triangles need
  // the cleaned list, and the normals need the triangles. Texture coordinates are not renewed
  // here, so set or compute them after this call.
  M_DelMultPts(1, points);
  m_vertices = points;
  m_faces.setLogicalLength(0);
  M_DelaunayTriangles(m_vertices, m_faces);
  M_CalNormals();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::getData(AcGePoint3dArray& points, AcArray<int>& faces) const {
  assertReadEnabled();
  points = m_vertices;
  faces = m_faces;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::setCoords(AcGePoint3dArray coords) {
  assertWriteEnabled();
  // A list of another length is ignored, yet the result is eOk all the same. Read the coordinates
  // back to learn whether they were taken.
  if (coords.length() == m_vertices.length()) m_coords = coords;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::getCoords(AcGePoint3dArray& coords) const {
  return getField(m_coords, coords);
}

Acad::ErrorStatus AcdbPxaxgDixin::setNormals(AcGeVector3dArray normals) {
  return writeField(m_normals, normals);
}

Acad::ErrorStatus AcdbPxaxgDixin::getNormals(AcGeVector3dArray& normals) const {
  return getField(m_normals, normals);
}

Acad::ErrorStatus AcdbPxaxgDixin::scale(double& value) const { return getField(m_scale, value); }

Acad::ErrorStatus AcdbPxaxgDixin::setScale(double value) {
  assertWriteEnabled();
  m_scale = value > 0 ? value : kLeastScale;
  M_CalNormals();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgDixin::viewnurbsflg(int& value) const {
  return getField(m_viewnurbsflg, value);
}
Acad::ErrorStatus AcdbPxaxgDixin::setViewnurbsflg(int value) {
  return writeField(m_viewnurbsflg, value);
}
Acad::ErrorStatus AcdbPxaxgDixin::viewcolorflg(int& value) const {
  return getField(m_viewcolorflg, value);
}
Acad::ErrorStatus AcdbPxaxgDixin::setViewcolorflg(int value) {
  return writeField(m_viewcolorflg, value);
}

AcDbHardPointerId AcdbPxaxgDixin::materialId() const {
  assertReadEnabled();
  return m_materialId;
}

Acad::ErrorStatus AcdbPxaxgDixin::setMaterialId(const AcDbHardPointerId& id) {
  return writeField(m_materialId, liveOrNull(id));
}

int AcdbPxaxgDixin::M_CalNormals() {
  assertWriteEnabled();
  // The vertices go in unscaled, so the normals do not depend on m_scale.
  plandb::terrain::orientAndNormals(m_vertices, m_faces, m_normals);
  return 0;
}

void AcdbPxaxgDixin::M_GetMyPoints(AcGePoint3dArray& points, AcArray<int>& faces,
                                   AcGeVector3dArray& normals) const {
  assertReadEnabled();
  points = scaledVertices();
  faces = m_faces;
  normals = m_normals;
}

AcGePoint3dArray AcdbPxaxgDixin::scaledVertices() const {
  // Works on a copy: at scale 5 an elevation of 12 comes out as 60 while m_vertices keeps 12.
  AcGePoint3dArray out = m_vertices;
  for (AcGePoint3d& p : out) p.z *= m_scale;
  return out;
}

int AcdbPxaxgDixin::M_GetHeightByPt(AcGePoint3d pt, double& height) const {
  AcGePoint3dArray query;
  // A single point goes through the list query, so both ways give the same height.
  query.append(pt);
  if (!M_GetHeightByPts(query) || query[0].z == kOffTheMesh) return 0;
  height = query[0].z;
  return 1;
}

int AcdbPxaxgDixin::M_GetHeightByPts(AcGePoint3dArray& pts) const {
  assertReadEnabled();
  // The call gets a copy, so nothing it does to the list can disturb the vertex order that m_faces
  // relies on.
  AcGePoint3dArray terrain = m_vertices;
  return M_CalHgtByPtNoBar(terrain, pts);
}

int AcdbPxaxgDixin::M_IsLongTriangle(double ratio, double minAngle, AcGePoint3d a, AcGePoint3d b,
                                     AcGePoint3d c) const {
  return plandb::terrain::isLongTriangle(ratio, minAngle, a, b, c) ? 1 : 0;
}

void AcdbPxaxgDixin::M_DelLongTriangle(double ratio, double minAngle) {
  assertWriteEnabled();
  // One triangle takes three vertices and four face entries, the count and three indexes; with
  // less there is nothing to remove.
  if (!drawable()) return;
  // The closing false lets the removal go on through all matching triangles, where
  // M_DelTrianglebyPt passes true to stop at the first. The stored normals are not summed again by
  // either.
  plandb::terrain::removeTriangles(
      m_vertices, m_faces,
      [&](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
        return plandb::terrain::isLongTriangle(ratio, minAngle, a, b, c);
      },
      false);
}

int AcdbPxaxgDixin::M_IsInTriangle(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b,
                                   AcGePoint3d c) const {
  return plandb::terrain::isInTriangle(p, a, b, c) ? 1 : 0;
}

void AcdbPxaxgDixin::M_DelTrianglebyPt(AcGePoint3d p) {
  assertWriteEnabled();
  if (!drawable()) return;
  plandb::terrain::removeTriangles(
      m_vertices, m_faces,
      [&](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
        return plandb::terrain::isInTriangle(p, a, b, c);
      },
      true);
}

int AcdbPxaxgDixin::M_CalCoords(AcGePoint3d corner1, AcGePoint3d corner2) {
  assertWriteEnabled();
  plandb::terrain::rectangleCoords(m_vertices, corner1, corner2, m_coords);
  return 0;
}

void AcdbPxaxgDixin::M_Reverse3dFace() {
  assertWriteEnabled();
  // Only the stored winding is turned; the normals stay. The 3D surface is drawn from a
  // counter-clockwise copy and does not show the change, and the next M_CalNormals turns the
  // triangles back.
  M_ReverseFaces(m_faces);
}
