// The retaining wall drawn by regeneration type: in plan the wide line and the dashed offset line
// (exploded, one closed 3D polyline through the vertices), in 3D the faces of every segment in the
// wall's material.
#include <memory>

#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/traits.h"
#include "plandb/entities/site/wall/wall.h"
#include "plandb/entities/site/wall/wall_layout.h"

namespace {

enum : int { kWallPlanMarker = 0, kWallBodyMarker = 1 };

}  // namespace

bool AcdbPxaxgWall::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  // True ends the drawing here. False, as in the hide and shade cases below, asks the host to go
  // on to subViewportDraw, which adds the faces.
  if (!mode || mode->regenAbort()) return true;
  AcDbVoidPtrArray scratch;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    // The array is only there to satisfy the signature: with a draw context M_DrawPxaEnt draws
    // directly and appends nothing to it.
    case kAcGiSaveWorldDrawForProxy: M_DrawPxaEnt(mode, scratch); return true;
    case kAcGiHideOrShadeCommand: return false;
    case kAcGiShadedDisplay: setRenderMapper(mode); return false;
    default: return true;
  }
}

void AcdbPxaxgWall::setRenderMapper(AcGiWorldDraw* mode) const {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mode->subEntityTraits().setMapper(&mapper);
}

int AcdbPxaxgWall::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  const AcGePoint3dArray& v = m_.vertices;
  if (v.length() < 2) return 1;
  // No draw context means the caller wants entities, so the shape goes through drawOrAppend into
  // the list and the plan line and dashes below are not made.
  if (!draw) {
    drawOrAppend(nullptr, entities, new AcDb3dPolyline(AcDb::k3dSimplePoly, v, true), kWallPlanMarker);
    return 1;
  }
  AcDbPolyline line;
  // The elevations are dropped, so the wide line lies at elevation 0, the same level segmentDashes
  // uses for its dashes.
  for (const AcGePoint3d& p : v) line.addVertexAt(line.numVerts(), AcGePoint2d(p.x, p.y));
  line.setConstantWidth(m_.lnwidth);
  draw->subEntityTraits().setSelectionMarker(kWallPlanMarker);
  draw->geometry().pline(line);
  // Each segment is divided on its own, so the dash pattern starts again at every vertex. A
  // segment too short for one dash adds none.
  for (int i = 0; i + 1 < v.length(); ++i)
    for (const auto& [from, to] : plandb::wall::segmentDashes(v[i], v[i + 1], m_.dist, m_.offset)) {
      const AcGePoint3d dash[] = {from, to};
      draw->geometry().polyline(2, dash);
    }
  return 1;
}

void AcdbPxaxgWall::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_ViewportDraw(mode);
}

void AcdbPxaxgWall::M_ViewportDraw(AcGiViewportDraw* draw) const {
  const AcGePoint3dArray& v = m_.vertices;
  if (v.length() < 2) return;
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  // The faces of all segments collect in one pair of arrays, so the whole wall goes out as a
  // single shell with one material and one marker.
  for (int i = 0; i + 1 < v.length(); ++i)
    plandb::wall::addSegmentFaces(v[i], v[i + 1], m_.elev, vertices, faces);
  // A shell face is a corner count followed by its indices, so even a triangle needs three
  // vertices and four entries. Both arrays stay empty when every segment is too short for
  // addSegmentFaces.
  if (vertices.length() < 3 || faces.length() < 4) return;
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          nullptr, nullptr, nullptr, m_.materialId, kWallBodyMarker);
}
