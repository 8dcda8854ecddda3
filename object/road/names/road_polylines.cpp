// AllRdToPl: the lines and arcs of the road layers turned into polylines; addline: a polyline
// rebuilt so that no two arc segments follow each other directly.
#include "object/road/names/road_polylines.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/names/names_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {

AcDbPolyline* withStraightsBetweenArcs(const AcDbPolyline& source) {
  auto made = std::make_unique<AcDbPolyline>();
  double previous = 0;
  for (unsigned i = 0; i < source.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    source.getPointAt(i, p);
    source.getBulgeAt(i, bulge);
    // The extra vertex sits on the same point, so the straight between the arcs has length zero
    // and the shape does not change. Bulges 1, 1 at (0,0) and (10,0) give (0,0) bulge 1, (10,0)
    // bulge 0, (10,0) bulge 1.
    if (bulge != 0 && previous != 0) made->addVertexAt(made->numVerts(), p, 0, 0, 0);
    made->addVertexAt(made->numVerts(), p, bulge, 0, 0);
    // Holds the bulge of the source vertex, not of the inserted one; otherwise a third arc in a
    // row would not be recognised.
    previous = bulge;
  }
  // The repeated start lets the last source segment keep its bulge and end there. The closing
  // segment then runs between two equal points with bulge 0, which also parts a last arc from a
  // first one.
  if (source.isClosed() && source.numVerts() > 0) {
    AcGePoint2d start;
    source.getPointAt(0, start);
    made->addVertexAt(made->numVerts(), start, 0, 0, 0);
    made->setClosed(true);
  }
  return made.release();
}

void AllRdToPl() {
  M_InitRoadLayers();
  const RoadLayersMemory& layers = roadLayers();
  // Two OR groups inside one AND: the entity must be a line or an arc, and must lie on one of the
  // three road layers. Polylines do not match, so a second run does not take up the results of the
  // first.
  ResbufChain filter(roadFilter({{-4, L"<AND"},
                                 {-4, L"<OR"},
                                 {0, L"line"},
                                 {0, L"arc"},
                                 {-4, L"OR>"},
                                 {-4, L"<OR"},
                                 {8, layers.centre},
                                 {8, layers.edge},
                                 {8, layers.red},
                                 {-4, L"OR>"},
                                 {-4, L"AND>"}}));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    ads_name curve, polyline;
    // The resulting polyline's name is not needed, and a curve that cannot be converted does not
    // stop the others.
    if (acdbGetAdsName(curve, id) == Acad::eOk) M_CvtCurvToPln(curve, 0, polyline);
  }
  acutPrintf(L"\n转换完成!");
}

void addline() {
  M_InitRoadLayers();
  ads_name picked;
  ads_point at;
  AcDbObjectId id;
  if (acedEntSel(kPickPolylineToStraighten, picked, at) != RTNORM ||
      acdbGetObjectId(id, picked) != Acad::eOk)
    return;
  // Opened for write from the start because the source is erased at the end. Any entity can be
  // picked, so the cast below sorts out what is not a polyline.
  Opened<AcDbEntity> source(id, AcDb::kForWrite);
  auto* polyline = source ? AcDbPolyline::cast(source.get()) : nullptr;
  if (!polyline) return;
  std::unique_ptr<AcDbPolyline> made(withStraightsBetweenArcs(*polyline));
  // The new polyline carries only vertices and bulges, so the layer has to be copied from the
  // source.
  made->setLayer(M_GetEntLayer(polyline).GetString());
  AcDbObjectId added;
  // The source is erased only after its replacement is in the drawing; if this fails, the new
  // polyline is deleted and the source remains.
  if (!M_Append(made.get(), added)) return;
  made.release()->close();
  source->erase();
}

}  // namespace object
