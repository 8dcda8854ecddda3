/*
 * Builds a polygon mesh spanning two contours. Both curves are sampled m times, the second from
 * its point nearest the first sample and turned round if the rungs would cross; sample k of one is
 * then joined to sample k of the other by a row of n points. The whole grid is computed before a
 * mesh entity is created, so curves that cannot be sampled leave the drawing unchanged.
 */
#include "text/terrain/contours/contour_mesh.h"

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polygonmesh.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"

namespace text {
namespace {

AcGePoint3d inUcs(const AcGePoint3d& world) {
  ads_point user;
  M_pt_ads(world, user);
  return AcGePoint3d(user[0], user[1], 0);
}

// Samples are even in parameter, not in distance: with end 8 and m 5 they lie at 0, 2, 4, 6 and 8.
// m must be at least 2, or the division is by zero; contourMeshPoints checks that.
bool firstSamples(const AcDbCurve* curve, int m, AcGePoint3dArray& samples) {
  double end = 0;
  if (curve->getEndParam(end) != Acad::eOk) return false;
  for (int i = 0; i < m; ++i) {
    AcGePoint3d point;
    if (curve->getPointAtParam(end * i / (m - 1), point) != Acad::eOk) return false;
    samples.append(point);
  }
  return true;
}

// The second contour walked as closed from its point nearest the first sample, against the first
// contour's direction when the rungs of the first step would cross.
bool secondSamples(const AcDbCurve* curve, int m, const AcGePoint3dArray& first,
                   AcGePoint3dArray& samples) {
  AcGePoint3d nearest;
  double p0 = 0, end = 0;
  if (curve->getClosestPointTo(first[0], nearest, false) != Acad::eOk ||
      curve->getParamAtPoint(nearest, p0) != Acad::eOk || curve->getEndParam(end) != Acad::eOk)
    return false;
  double direction = 1;
  AcGePoint3d step;
  // If the trial point cannot be read, the walk keeps the curve's own direction.
  if (curve->getPointAtParam(p0 + end / (m - 1), step) == Acad::eOk &&
      SegmentsCross(nearest, first[0], step, first[1]))
    direction = -1;
  for (int j = 0; j < m; ++j) {
    double t = p0 + end * j * direction / (m - 1);
    // One wrap is enough, because the offset never exceeds end. With end 8, m 5 and p0 6, t runs
    // 6, 8, 2, 4, 6, so the last sample falls on the first again.
    if (t > end) t -= end;
    if (t < 0) t += end;
    AcGePoint3d point;
    if (curve->getPointAtParam(t, point) != Acad::eOk) return false;
    samples.append(point);
  }
  return true;
}

}  // namespace

void AddDividedPoints(const AcGePoint3d& start, const AcGePoint3d& end, int n,
                      AcGePoint3dArray& points) {
  const double length = start.distanceTo(end);
  // Coincident ends would divide by zero; the zero vector gives n copies of the point instead.
  const AcGeVector3d unit = length > 0 ? (end - start) / length : AcGeVector3d(0, 0, 0);
  for (int i = 0; i + 1 < n; ++i) points.append(start + unit * (length / (n - 1) * i));
  // The end is added as given, free of rounding. Heights 10 to 12 with n 5 give 10, 10.5, 11,
  // 11.5, 12.
  points.append(end);
}

bool SegmentsCross(const AcGePoint3d& a1, const AcGePoint3d& b1, const AcGePoint3d& a2,
                   const AcGePoint3d& b2) {
  AcGePoint3d crossing;
  return M_Inters(inUcs(a1), inUcs(b1), inUcs(a2), inUcs(b2), 1, crossing) == 1;
}

bool contourMeshPoints(AcDbObjectId firstId, AcDbObjectId secondId, int m, int n,
                       AcGePoint3dArray& points) {
  if (m < 2 || n < 2) return false;
  Opened<AcDbCurve> first(firstId, AcDb::kForRead), second(secondId, AcDb::kForRead);
  if (!first || !second) return false;
  AcGePoint3dArray a, b;
  if (!firstSamples(first.get(), m, a) || a.length() < 2 || !secondSamples(second.get(), m, a, b))
    return false;
  if (a.length() != m || b.length() != m) return false;
  for (int k = 0; k < m; ++k) AddDividedPoints(a[k], b[k], n, points);
  // Counts the whole array, so the caller must pass it in empty.
  return points.length() == m * n;
}

// The mesh must already be in the database and open for write, as this form of appendVertex hands
// back an object id. A vertex that was not taken still belongs to this function and is deleted.
void AppendMeshVertex(AcDbPolygonMesh* mesh, const AcGePoint3d& point) {
  auto* vertex = new AcDbPolygonMeshVertex(point);
  vertex->setPropertiesFrom(mesh);
  AcDbObjectId id;
  if (mesh->appendVertex(id, vertex) != Acad::eOk) {
    delete vertex;
    return;
  }
  vertex->close();
}

void MakeContourMesh(const CString& layer, AcDbObjectId first, AcDbObjectId second, int m, int n) {
  AcGePoint3dArray points;
  if (!contourMeshPoints(first, second, m, n, points)) return;
  auto* mesh = new AcDbPolygonMesh;
  mesh->setDatabaseDefaults();
  mesh->setLayer(layer.GetString());
  mesh->setMSize(static_cast<Adesk::Int16>(m));
  mesh->setNSize(static_cast<Adesk::Int16>(n));
  AcDbObjectId id;
  // Appended before its vertices, which need a mesh that is in the database.
  if (!M_Append(mesh, id)) {
    delete mesh;
    return;
  }
  for (const AcGePoint3d& point : points) AppendMeshVertex(mesh, point);
  mesh->makeMClosed();
  mesh->close();
}

}  // namespace text
