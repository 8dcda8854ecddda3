/*
 * Draws a flower bed by offsetting one boundary curve twice: once for the inner line that stays in
 * the drawing, once for temporary curves that carry the grass edge and are deleted afterwards. The
 * inward sign is found first, because both distances are multiplied by it. A boundary built from
 * points passes through the same path as a picked curve, and its object id tells afterwards who
 * owns it.
 */
#include "text/landscape/grass_edges/flower_bed.h"

#include <memory>

#include "host/db/curve.h"
#include "host/db/polyline.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/append_entity.h"
#include "text/landscape/grass_edges/grass_edge.h"

namespace text {
namespace {

AcDbCurve* curveOf(void* item) { return AcDbCurve::cast(static_cast<AcDbEntity*>(item)); }

}  // namespace

int DrawFlowerBed(const CString& layer, AcDbCurve* curve, double tooth, double doubleLine) {
  if (!curve) return 0;
  const int inward = GetInwardOffsetSign(*curve);
  AcDbVoidPtrArray inner;
  M_GetOffsetCurves(curve, doubleLine * inward, inner);
  for (void* item : inner) appendOrDelete(static_cast<AcDbEntity*>(item));

  AcDbVoidPtrArray edges;
  M_GetOffsetCurves(curve, tooth * inward, edges);
  int drawn = 0;
  for (void* item : edges) {
    if (DrawGrassEdge(layer, curveOf(item), tooth, true)) drawn = 1;
    delete static_cast<AcDbEntity*>(item);
  }
  // A picked curve already has an id, so it is not appended a second time.
  if (drawn && curve->objectId().isNull()) M_Append(curve);
  return drawn;
}

int DrawFlowerBedOnOutline(const CString& layer, const AcGePoint2dArray& points,
                           const AcGeDoubleArray& bulges, double tooth, double doubleLine) {
  int count = points.length();
  // Five points ending on the first give four vertices; setClosed supplies the last side.
  if (count > 1 && points[count - 1] == points[0]) --count;
  auto boundary = std::make_unique<AcDbPolyline>();
  boundary->setDatabaseDefaults();
  for (int i = 0; i < count; ++i)
    boundary->addVertexAt(i, points[i], i < bulges.length() ? bulges[i] : 0);
  boundary->setElevation(0);
  boundary->setConstantWidth(0);
  boundary->setLayer(layer);
  boundary->setColorIndex(7);
  boundary->setClosed(true);
  const int drawn = DrawFlowerBed(layer, boundary.get(), tooth, doubleLine);
  // A non-null id means the drawing owns the boundary, so the pointer is released and closed;
  // otherwise unique_ptr deletes it.
  if (!boundary->objectId().isNull()) boundary.release()->close();
  return drawn;
}

}  // namespace text
