// The viewports of a sheet: road, land and text stacked on the main box at one scale, and the
// greyed position viewport with the sheet's land marked by a red hatch.
#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/viewport.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/layouts/layout.h"

namespace rgix {
namespace {

// Indexed by the kind, so the order has to follow kLandVport, kRoadVport and kTextVport; it
// differs from the StreetType numbers, where 0 is the road.
constexpr const wchar_t* kKindNames[] = {L"land", L"road", L"text"};

// How a viewport shows the model: the paper box and the model view on it.
struct VportView {
  AcGePoint3d paperCentre;
  double width, height, scale;
  AcGePoint2d viewCentre;
};

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// Model coordinates onto the paper: the view centre onto the paper centre, scaled.
AcGeMatrix3d modelToPaper(const VportView& view) {
  // With view centre (1000, 2000), scale 0.5 and paper centre (200, 150), the model point (1100,
  // 2000) lands at (250, 150).
  return AcGeMatrix3d::translation(view.paperCentre.asVector()) *
         AcGeMatrix3d::scaling(view.scale) *
         AcGeMatrix3d::translation(-AcGeVector3d(view.viewCentre.x, view.viewCentre.y, 0));
}

// A new viewport of that view appended to paper space; null (nothing added) when it failed.
std::unique_ptr<AcDbViewport, void (*)(AcDbViewport*)> appendVport(CLayout& layout,
                                                                   const CString& layer,
                                                                   const VportView& view) {
  // The deleter closes instead of deleting, since after a successful append the viewport belongs
  // to the drawing.
  auto close = [](AcDbViewport* v) {
    if (v) v->close();
  };
  auto* viewport = new AcDbViewport;
  // The defaults come first because they also set the layer, which setLayer then replaces.
  viewport->setDatabaseDefaults(plandb::workingDatabase());
  viewport->setHeight(view.height);
  viewport->setWidth(view.width);
  viewport->setCenterPoint(view.paperCentre);
  viewport->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!layout.AppendToPaper(viewport, id)) {
    delete viewport;
    return {nullptr, close};
  }
  // The number depends on the owning block, which is known only after the append.
  viewport->setNumber(acdbNextViewportNumber(viewport->ownerId()));
  viewport->setCustomScale(view.scale);
  viewport->setViewDirection(AcGeVector3d(0, 0, 1));
  viewport->setViewTarget(AcGePoint3d(0, 0, 0));
  viewport->setViewCenter(view.viewCentre);
  return {viewport, close};
}

// The xdata a sheet viewport carries, in the order given.
void writeVportData(AcDbViewport* viewport, const VportView& view, int sheetCode,
                    const wchar_t* type, bool codeFirst) {
  CString code;
  code.Format(L"%d", sheetCode);
  // The position viewport writes CodeName after the view values, the other three before them.
  if (codeFirst) M_AddXdata(viewport, L"CodeName", code);
  M_AddXdata(viewport, L"scale", formatted(L"%.6f", view.scale));
  M_AddXdata(viewport, L"cenptx", formatted(L"%.6f", view.viewCentre.x));
  M_AddXdata(viewport, L"cenpty", formatted(L"%.6f", view.viewCentre.y));
  if (!codeFirst) M_AddXdata(viewport, L"CodeName", code);
  M_AddXdata(viewport, L"type", type);
  // Locked once the view is complete, so that zooming inside the viewport cannot change the scale
  // just recorded.
  viewport->setLocked();
  viewport->setOn();
}

// Land, road or text viewport of that view, clipped by the points when there are any.
int makeKindVport(CLayout& layout, const CString& layer, const VportView& view,
                  const AcGePoint2dArray& points, const AcDbObjectIdArray& frozen, int kind) {
  if (kind < kLandVport || kind > kTextVport) return 0;
  // Land and text need an outline of at least three points and are left out without one; the road
  // viewport can do without and then shows its whole rectangle.
  if (kind != kRoadVport && points.length() < 3) return 0;
  auto viewport = appendVport(layout, layer, view);
  if (!viewport) return 0;
  AcDbObjectId clip;
  // The outline is drawn in paper space through the same mapping as the view, so the cut falls on
  // the model boundary it came from.
  if (layout.MakeClipPline(layer, points, modelToPaper(view), clip)) {
    viewport->setNonRectClipEntityId(clip);
    viewport->setNonRectClipOn();
  }
  viewport->freezeLayersInViewport(frozen);
  writeVportData(viewport.get(), view, layout.sheetCode, kKindNames[kind], true);
  return 1;
}

// The position viewport over the whole planning area, its paper box enlarged by k.
int makePlaceVport(CLayout& layout, const CString& layer, const CString& hatchLayer,
                   const AcGeMatrix3d& page, double k, const AcGePoint2dArray& landPoints,
                   const AcDbObjectIdArray& frozen) {
  // k is 1 for a page that is only moved and the page's own scale for an enlarged one; transformBy
  // below moves the centre but leaves width and height alone.
  const double ph = std::fabs(layout.placeMax.y - layout.placeMin.y) * k;
  const double pw = std::fabs(layout.placeMax.x - layout.placeMin.x) * k;
  const double mh = std::fabs(layout.modelMax.y - layout.modelMin.y);
  const double mw = std::fabs(layout.modelMax.x - layout.modelMin.x);
  if (ph <= 0 || pw <= 0 || mh <= 0 || mw <= 0) return 0;
  VportView view;
  // The smaller ratio lets the whole planning area fit: a box 80 wide and 50 high over an area
  // 2000 by 1000 gives 0.04 and 0.05, and 0.04 is taken.
  view.scale = std::min(ph / mh, pw / mw);
  view.width = pw;
  view.height = ph;
  const AcGePoint3d boxCentre((layout.placeMin.x + layout.placeMax.x) / 2,
                              (layout.placeMin.y + layout.placeMax.y) / 2, 0);
  view.paperCentre = boxCentre;
  view.paperCentre.transformBy(page);
  view.viewCentre.set((layout.modelMin.x + layout.modelMax.x) / 2,
                      (layout.modelMin.y + layout.modelMax.y) / 2);
  // The mark uses the view's own mapping, so it covers the sheet's land as the viewport shows it.
  // Its result is not checked: a sheet without a mark still gets the viewport.
  layout.MakePlaceHatch(hatchLayer, landPoints, modelToPaper(view));
  auto viewport = appendVport(layout, layer, view);
  if (!viewport) return 0;
  viewport->freezeLayersInViewport(frozen);
  writeVportData(viewport.get(), view, layout.sheetCode, L"place", false);
  // The id is kept and the viewport closed before the layers are changed, because SetPlaceColor
  // refers to the viewport by its id alone.
  const AcDbObjectId id = viewport->objectId();
  viewport.reset();
  layout.SetPlaceColor(id);
  return 1;
}

}  // namespace

// The box size is taken from the template unchanged, so the page transform must be a pure move, as
// MakeLayout's is. A main box 300 high over a model area 600 high gives scale 0.5.
int CLayout::MakeSheetVport(const CString& layer, const AcGeMatrix3d& page,
                            const AcGePoint3d& modelLow, const AcGePoint3d& modelHigh,
                            const AcGePoint2dArray& points, const AcDbObjectIdArray& frozen,
                            int kind) {
  const double h = std::fabs(mainMax.y - mainMin.y);
  const double w = std::fabs(mainMax.x - mainMin.x);
  const double mh = std::fabs(modelHigh.y - modelLow.y);
  if (h <= 0 || w <= 0 || mh <= 0) return 0;
  VportView view;
  view.height = h;
  view.width = w;
  view.scale = h / mh;  // heights only: a wide model area is cut at the sides
  view.paperCentre.set((mainMin.x + mainMax.x) / 2, (mainMin.y + mainMax.y) / 2, 0);
  view.paperCentre.transformBy(page);
  view.viewCentre.set((modelLow.x + modelHigh.x) / 2, (modelLow.y + modelHigh.y) / 2);
  return makeKindVport(*this, layer, view, points, frozen, kind);
}

// Paper and model coordinates are the same here: the viewport lies on the model area itself at
// scale 1, which makes modelToPaper the identity. The enlarged page from MakeLayoutSheet surrounds
// it.
int CLayout::MakeLayoutVport(const CString& layer, const AcGePoint3d& modelLow,
                             const AcGePoint3d& modelHigh, const AcGePoint2dArray& points,
                             const AcDbObjectIdArray& frozen, int kind) {
  VportView view;
  view.height = std::fabs(modelHigh.y - modelLow.y);
  view.width = std::fabs(modelHigh.x - modelLow.x);
  if (view.height <= 0 || view.width <= 0) return 0;
  view.scale = 1.0;
  view.viewCentre.set((modelLow.x + modelHigh.x) / 2, (modelLow.y + modelHigh.y) / 2);
  view.paperCentre.set(view.viewCentre.x, view.viewCentre.y, 0);
  return makeKindVport(*this, layer, view, points, frozen, kind);
}

int CLayout::MakePlaceVport(const CString& layer, const CString& hatchLayer,
                            const AcGeMatrix3d& page, const AcGePoint2dArray& landPoints,
                            const AcDbObjectIdArray& frozen) {
  return makePlaceVport(*this, layer, hatchLayer, page, 1.0, landPoints, frozen);
}

int CLayout::MakeLayoutPlaceVport(const CString& layer, const CString& hatchLayer,
                                  const AcGeMatrix3d& page, const AcGePoint2dArray& landPoints,
                                  const AcDbObjectIdArray& frozen) {
  // The page is enlarged in this layout, so the position box must grow by the same factor.
  return makePlaceVport(*this, layer, hatchLayer, page, page.scale(), landPoints, frozen);
}

// Answers 0 when there are no points, which leaves the viewport rectangular; id is to be used only
// after 1.
int CLayout::MakeClipPline(const CString& layer, const AcGePoint2dArray& points,
                           const AcGeMatrix3d& transform, AcDbObjectId& id) {
  if (points.isEmpty()) return 0;
  auto* outline = new AcDbPolyline;
  for (const AcGePoint2d& p : points) {
    const AcGePoint3d on = AcGePoint3d(p.x, p.y, 0).transformBy(transform);
    outline->addVertexAt(outline->numVerts(), AcGePoint2d(on.x, on.y));
  }
  outline->setElevation(0);
  // As with the viewports, the defaults go before colour and layer, which they would otherwise
  // overwrite.
  outline->setDatabaseDefaults(plandb::workingDatabase());
  outline->setConstantWidth(0);
  outline->setColorIndex(255);
  outline->setLayer(layer.GetString());
  outline->setClosed(true);
  // An outline the drawing did not take is still owned here.
  if (!AppendToPaper(outline, id)) {
    delete outline;
    return 0;
  }
  outline->close();
  return 1;
}

int CLayout::MakePlaceHatch(const CString& layer, const AcGePoint2dArray& points,
                            const AcGeMatrix3d& transform) {
  if (points.length() < 3) return 0;  // a sheet without land gets no mark
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  for (const AcGePoint2d& p : points) {
    const AcGePoint3d on = AcGePoint3d(p.x, p.y, 0).transformBy(transform);
    loop.append(AcGePoint2d(on.x, on.y));
    // One bulge for each vertex; 0 makes the side straight.
    bulges.append(0);
  }
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setDatabaseDefaults(plandb::workingDatabase());
  hatch->setAssociative(true);
  hatch->appendLoop(AcDbHatch::kExternal, loop, bulges);
  hatch->setLayer(layer.GetString());
  hatch->setColorIndex(1);
  hatch->evaluateHatch();
  if (!AppendToPaper(hatch)) {
    delete hatch;
    return 0;
  }
  CString code;
  code.Format(L"%d", sheetCode);
  // The hatch carries the sheet's code just as the viewports do.
  M_AddXdata(hatch, L"CodeName", code);
  hatch->close();
  return 1;
}

// Gives the layers colour 8 as an override for this viewport alone; elsewhere they keep their own
// colour. It shows only with VPLAYEROVERRIDESMODE at 1, as prepareSheets sets it.
int CLayout::SetPlaceColor(AcDbObjectId viewportId) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  // The ids are copied out so that the table is closed before its records are opened for writing.
  std::vector<AcDbObjectId> layers;
  {
    Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
    if (!table) return 0;
    layers = table->recordIds();
  }
  AcCmColor grey;
  grey.setColorIndex(8);
  int changed = 0;
  for (AcDbObjectId id : layers) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (layer && !layer->isErased() && layer->setColor(grey, viewportId) == Acad::eOk) changed = 1;
  }
  return changed;
}

}  // namespace rgix
