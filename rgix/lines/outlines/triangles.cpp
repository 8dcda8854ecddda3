// Triangles of a closed outline, on the shared triangulation and crossing services.
#include "rgix/lines/outlines/triangles.h"

#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/polygon_union.h"
#include "plandb/helpers/terrain.h"

namespace rgix {
namespace {

constexpr Adesk::UInt16 kTriangleRed = 1;

bool addTriangle(const CString& layer, const AcGePoint3d* corners) {
  auto* triangle = new AcDbPolyline;
  for (unsigned i = 0; i < 3; ++i) triangle->addVertexAt(i, corners[i].convert2d());
  triangle->setClosed(true);
  triangle->setElevation(0);
  triangle->setDatabaseDefaults();
  triangle->setConstantWidth(0);
  // Colour and layer come after setDatabaseDefaults, which would set both back to the drawing's
  // current ones.
  triangle->setColorIndex(kTriangleRed);
  triangle->setLayer(layer.GetString());
  if (!M_Append(triangle)) {
    delete triangle;
    return false;
  }
  triangle->close();
  return true;
}

}  // namespace

int CollectCrossings(const AcGePoint3dArray& points, AcGePoint3dArray& crossings) {
  AcGePoint2dArray outline;
  for (const AcGePoint3d& p : points) outline.append(p.convert2d());
  // One start and end pair covers all points, so the service treats them as a single polygon.
  AcGeIntArray range;
  range.append(0);
  range.append(outline.length());
  return M_GetInterPolygonPt(outline, range, crossings);
}

// Adds the points where triangle edges cross the outline and triangulates the outline together
// with them, so that edges need not cut across the border. A triangle is kept by its centroid: in
// an L with its inner corner at 5,5, a triangle of 5,5 and 20,5 and 5,20 has its centroid at 10,10
// in the notch and is dropped. If the triangulation fails, the output gets nothing new.
void M_InsideTriangles(const AcGePoint2dArray& outline, AcGePoint3dArray& triangles) {
  AcGePoint3dArray points;
  for (const AcGePoint2d& p : outline) points.append(AcGePoint3d(p.x, p.y, 0));
  AcGePoint3dArray crossings;
  if (CollectCrossings(points, crossings)) points.append(crossings);
  AcGePoint3dArray all;
  if (!M_GetTrianglePts(points, all)) return;
  for (int t = 0; t + 2 < all.length(); t += 3) {
    const AcGePoint2d centroid((all[t].x + all[t + 1].x + all[t + 2].x) / 3,
                               (all[t].y + all[t + 1].y + all[t + 2].y) / 3);
    if (M_PtInPolygon(centroid, outline) <= 0) continue;
    for (int k = 0; k < 3; ++k) triangles.append(all[t + k]);
  }
}

int MakeTriangles(const CString& layer, const AcGePoint2dArray& outline) {
  AcGePoint3dArray triangles;
  M_InsideTriangles(outline, triangles);
  int added = 0;
  for (int t = 0; t + 2 < triangles.length(); t += 3) added += addTriangle(layer, &triangles[t]);
  // Tells only whether a triangle was added, not how many: two added triangles also return 1.
  return added > 0 ? 1 : 0;
}

}  // namespace rgix
