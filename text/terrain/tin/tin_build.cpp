/*
 * Turns elevation points into triangles drawn on the TIN layer. The points come from the drawing's
 * markers, from the markers inside a boundary together with its ring, or from a point file;
 * M_GetTrianglePts makes a flat corner list of them, which one of the two draw functions puts into
 * the drawing. With a boundary the order matters: the ring takes its heights from the terrain of
 * the whole drawing before it joins the inside markers, and the same ring then filters the
 * finished triangles.
 */
#include "text/terrain/tin/tin_build.h"

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "plandb/helpers/xdata.h"
#include "text/common/entity_picks.h"
#include "text/common/sel_set.h"
#include "text/terrain/common/lsd_csv.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/tin/boundary_ring.h"

namespace text {
namespace {

CString tinLayer() { return M_GetLayerText(L"DX-3DM", 1); }

// The centres of the markers wholly inside the boundary's window polygon; false when it has none
// or nothing lies inside.
bool markersInside(const AcDbPolyline* boundary, AcGePoint3dArray& points) {
  ResbufChain polygon(M_GetResBuf(boundary));
  if (!polygon.get()) return false;
  const CString layer = M_GetLayerText(L"DX-LSD", 0);
  const ResbufChain filter(acutBuildList(-4, L"<AND", 8, layer.GetString(), RTDXF0, L"LWPOLYLINE",
                                         -4, L"AND>", 0));
  CSelSet inside;
  // WP takes only what lies wholly within the polygon, so a marker cut by the boundary is left
  // out.
  if (inside.Select(L"WP", polygon.get(), nullptr, filter.get()) != RTNORM) return false;
  for (AcDbObjectId id : inside.ids()) {
    Opened<AcDbPolyline> marker(id, AcDb::kForRead);
    if (!marker || marker->numVerts() < 2) continue;
    AcGePoint2d first, second;
    marker->getPointAt(0, first);
    marker->getPointAt(1, second);
    // The first two vertices are taken as the ends of a level diameter: (9, 20) and (11, 20) give
    // the centre (10, 20). The height is the polyline's elevation.
    points.append(AcGePoint3d((first.x + second.x) / 2, first.y, marker->elevation()));
  }
  return true;
}

}  // namespace

void drawTin(const CString& layer, const AcGePoint3dArray& triangles, const AcDbObjectIdArray& old) {
  eraseEntities(old);
  SpaceAppender space;
  // The test on i + 2 keeps an incomplete last group from being read past the end.
  for (int i = 0; i + 2 < triangles.length(); i += 3)
    AddTinTriangle(space, layer, triangles[i], triangles[i + 1], triangles[i + 2]);
}

int drawTinInside(const CString& layer, const AcGePoint3dArray& triangles,
                  const AcGePoint3dArray& ring, const AcDbObjectIdArray& old) {
  eraseEntities(old);
  const int count = triangles.length() / 3;
  acedSetStatusBarProgressMeter(L"正在过滤", 0, count);
  int drawn = 0;
  SpaceAppender space;
  for (int i = 0; i < count; ++i) {
    acedSetStatusBarProgressMeterPos(i);
    const AcGePoint3d &p0 = triangles[3 * i], &p1 = triangles[3 * i + 1], &p2 = triangles[3 * i + 2];
    if (triangleInsideRing(p0, p1, p2, ring)) {
      AddTinTriangle(space, layer, p0, p1, p2);
      ++drawn;
    }
    if (acedUsrBrk()) break;
  }
  space.close();
  acedRestoreStatusBar();
  return drawn;
}

// The terrain comes by value, so the caller's list stays as it was whatever the calculation does
// with it.
bool ringHeights(AcGePoint3dArray terrain, AcGePoint3dArray& ring) {
  return M_CalHgtByPt(terrain, ring) == 1;
}

bool buildTinOfAllPoints(const AcDbObjectIdArray& old) {
  AcGePoint3dArray points, triangles;
  if (!M_GetLsdData(points, 1) || !M_GetTrianglePts(points, triangles)) return false;
  drawTin(tinLayer(), triangles, old);
  return true;
}

bool buildTinInsideBoundary(AcDbObjectId boundaryId, const AcDbObjectIdArray& old) {
  AcGePoint3dArray terrain;
  if (!M_GetLsdData(terrain, 1)) return false;
  AcGePoint3dArray ring, inside;
  {
    // The boundary is open only in this block; the ring and the markers are copied out before
    // anything is drawn.
    Opened<AcDbPolyline> boundary(boundaryId, AcDb::kForRead);
    if (!boundary) return false;
    ring = boundaryRing(boundary.get());
    if (!markersInside(boundary.get(), inside)) return false;
  }
  // When no ring point got a height, the markers alone are triangulated, but the ring still
  // filters the result.
  if (ringHeights(terrain, ring)) inside.append(ring);
  AcGePoint3dArray triangles;
  if (!M_GetTrianglePts(inside, triangles)) return false;
  drawTinInside(tinLayer(), triangles, ring, old);
  return true;
}

bool buildTinOfFile(const CString& path, double zScale) {
  const CString layer = tinLayer();
  AcGePoint3dArray points, triangles;
  if (!ReadLsdCsvTold(path, points)) return false;
  if (!M_GetTrianglePts(points, triangles)) return false;
  // The heights are scaled after the triangulation, which therefore works on the values of the
  // file.
  if (zScale != 1)
    for (AcGePoint3d& corner : triangles) corner.z *= zScale;
  // The empty list means that this build erases nothing.
  drawTin(layer, triangles, AcDbObjectIdArray());
  return true;
}

}  // namespace text
