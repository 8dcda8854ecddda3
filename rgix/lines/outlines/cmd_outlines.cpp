// trianglePline and PolygonUnion.
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/polygon_union.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/outlines/outlines_commands.h"
#include "rgix/lines/outlines/triangles.h"

namespace rgix {
namespace {

constexpr double kArcStep = 1.0;

resbuf* polylineFilter() { return acutBuildList(RTDXF0, L"LWPOLYLINE", 0); }

// Takes the points from start up to but not including end and numbers the new vertices from 0. If
// the polyline cannot be appended it still belongs to this function, so it is deleted.
bool addUnionOutline(const AcGePoint2dArray& points, int start, int end) {
  auto* outline = new AcDbPolyline;
  for (int i = start; i < end; ++i) outline->addVertexAt(i - start, points[i]);
  outline->setClosed(true);
  outline->setElevation(0);
  outline->setDatabaseDefaults();
  outline->setConstantWidth(0);
  if (!M_Append(outline)) {
    delete outline;
    return false;
  }
  outline->close();
  return true;
}

}  // namespace

void trianglePline() {
  ResbufChain filter(polylineFilter());
  SelectionSetGuard selection;
  if (acedSSGet(nullptr, nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    AcGePoint2dArray outline;
    {
      // The inner block closes the source polyline before MakeTriangles appends new ones to the
      // drawing.
      Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
      if (!polyline || !M_GetArcPlineVertex(polyline.get(), kArcStep, outline)) continue;
    }
    MakeTriangles(layer, outline);
  }
}

void PolygonUnion() {
  AcDbObjectIdArray ids;
  if (pickEntities(kPickPolylines, false, polylineFilter(), ids) != RTNORM || ids.length() < 2)
    return;
  AcGePoint2dArray points;
  AcGeIntArray ranges;
  if (!M_PolygonUnion(ids, points, ranges)) return;
  int added = 0;
  // The ranges come in start and end pairs, one pair for each outline: with 0, 4, 4, 8 the first
  // outline takes points 0 to 3 and the second points 4 to 7.
  for (int r = 0; r + 1 < ranges.length(); r += 2)
    added += addUnionOutline(points, ranges[r], ranges[r + 1]);
  // With no outline added the command ends here, so the selected polylines are not erased without
  // anything to replace them.
  if (added == 0) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> source(id, AcDb::kForWrite);
    if (source) source->erase();
  }
}

}  // namespace rgix
