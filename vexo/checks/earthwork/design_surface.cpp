/*
 * Fits a plane to points, finds and rewrites design texts, and builds the mesh of a kind of
 * elevation. TfCollectTexts fills two parallel arrays that TfReplaceNearText then searches by
 * index, so collecting comes first and the pairs must stay aligned. TfMeshVertices lists its
 * vertices row by row, the order in which TfMakeMesh hands them to the polygon mesh.
 */
#include "vexo/checks/earthwork/design_surface.h"

#include <algorithm>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polygonmesh.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"

namespace vexo {
namespace {

constexpr double kNearText = 0.2;  // in spacings

}  // namespace

TfPlane TfFitPlane(const AcGePoint3dArray& points) {
  const double n = points.length();
  if (n == 0) return {};
  double sx = 0, sy = 0, sz = 0, sxx = 0, syy = 0, sxy = 0, sxz = 0, syz = 0;
  for (const AcGePoint3d& p : points) {
    sx += p.x, sy += p.y, sz += p.z;
    sxx += p.x * p.x, syy += p.y * p.y, sxy += p.x * p.y;
    sxz += p.x * p.z, syz += p.y * p.z;
  }
  // With c eliminated, the normal equations are f a + e b = o and e a + g b = m, solved by
  // Cramer's rule. Points (0, 0, 1), (1, 0, 3), (0, 1, 4) give e = -1, f = g = 2, m = 4, o = 1,
  // hence a = 2, b = 3, c = 1.
  const double e = n * sxy - sx * sy, f = n * sxx - sx * sx, g = n * syy - sy * sy;
  const double m = n * syz - sz * sy, o = n * sxz - sz * sx;
  TfPlane plane;
  const double da = e * e - f * g, db = f * g - e * e;
  plane.a = da != 0 ? (m * e - o * g) / da : 0;
  plane.b = db != 0 ? (m * f - o * e) / db : 0;
  plane.c = (sz - plane.a * sx - plane.b * sy) / n;
  return plane;
}

// TfWriteDesignPlane takes its index modulo this step, so it must not be 0: 1000 points give 5,
// 300 give 2.
int TfMeterStep(int points) { return std::max(2, points / 200); }

bool TfHasTexts(const CString& layer) { return !TfSelectOnLayer(L"TEXT", layer).isEmpty(); }

bool TfCollectTexts(AcGePoint3dArray& points, AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : TfSelectOnLayer(L"TEXT", TfLayer(EarthworkLayer::kDesign))) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    points.append(text->position());
    ids.append(id);
  }
  return !ids.isEmpty();
}

bool TfReplaceNearText(const AcGePoint3dArray& points, const AcDbObjectIdArray& ids,
                       const AcGePoint3d& point, double spacing, const CString& text) {
  if (points.length() != ids.length() || ids.isEmpty()) return false;
  for (int i = 0; i < points.length(); ++i) {
    if (AcGePoint2d(points[i].x, points[i].y).distanceTo({point.x, point.y}) >= kNearText * spacing)
      continue;
    Opened<AcDbText> found(ids[i], AcDb::kForWrite);
    if (found) found->setTextString(text.GetString());
    return true;
  }
  return false;
}

AcGePoint3dArray TfMeshVertices(const TfGridInfo& grid, const TfNodeArray& nodes, double scale,
                                int kind) {
  AcGePoint3dArray vertices;
  const int nx = grid.columns, ny = grid.rows;
  // One square in a direction would hand std::clamp a lower bound above its upper one, which is
  // undefined.
  if (nx < 2 || ny < 2 || nodes.size() < std::size_t(nx) * std::size_t(ny)) return vertices;
  const double s = grid.spacing;
  for (int k = 0; k <= ny; ++k)
    for (int l = 0; l <= nx; ++l) {
      // Border vertices borrow the nearest inner node: with nx = 4, l = 0 reads column 1 and l = 4
      // reads column 3.
      const int c = std::clamp(l, 1, nx - 1), r = std::clamp(k, 1, ny - 1);
      const TfNode& node = nodes[std::size_t(r) * nx + c];
      const double current = node.value[0][kAboveRight];
      double height = node.value[kind][kAboveRight];
      if (kind == 1 && height == 0) height = current;
      vertices.append({grid.origin.x + l * s, grid.origin.y - k * s, height * scale});
    }
  return vertices;
}

bool TfMakeMesh(const CString& layer, int rows, int columns, int colour,
                const AcGePoint3dArray& vertices) {
  auto mesh = std::make_unique<AcDbPolygonMesh>(AcDb::kSimpleMesh, Adesk::Int16(rows),
                                                Adesk::Int16(columns), vertices, false, false);
  mesh->setDatabaseDefaults();
  mesh->setLayer(layer);
  mesh->setColorIndex(Adesk::UInt16(colour));
  // Once appended, the mesh belongs to the database and is closed, not deleted; after a failure
  // the unique_ptr still deletes it.
  if (!M_Append(mesh.get())) return false;
  mesh.release()->close();
  return true;
}

}  // namespace vexo
