/*
 * Runs the dimensioning over many roads: dimEveryStretch gives each road its crossings with the
 * others of the same list, while dimPickedRoads takes one road and one point per turn. Layer names
 * come from roadLayers(), so M_InitRoadLayers has to run first, as rdwid and rdwidm do.
 */
#include "object/road/widths/road_runs.h"

#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widths/road_pick.h"
#include "object/road/widths/width_dims.h"

namespace object {
namespace {

// Lines, arcs and polylines on the layer.
resbuf* roadCurveFilter(const CString& layer) {
  return roadFilter({{-4, L"<AND"},
                     {8, layer},
                     {-4, L"<OR"},
                     {0, L"line"},
                     {0, L"arc"},
                     {0, L"LWPOLYLINE"},
                     {-4, L"OR>"},
                     {-4, L"AND>"}});
}

}  // namespace

AcDbObjectIdArray roadCentreLines() {
  ResbufChain filter(roadCurveFilter(roadLayers().centre));
  SelectionSetGuard selection;
  // A search without a match returns an empty array, which dimEveryStretch turns away before
  // opening the meter.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

void dimEveryStretch(const CString& layer, const AcDbObjectIdArray& roads, int decimals, int mode) {
  if (roads.isEmpty()) return;
  acedSetStatusBarProgressMeter(L"正在处理", 0, roads.length());
  for (int i = 0; i < roads.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Checked between roads, so dimensions already made stay and the status bar is still restored.
    if (acedUsrBrk()) break;
    M_DimRoadStretches(layer, roads[i], crossingsOf(roads, i), decimals, mode);
  }
  acedRestoreStatusBar();
}

void dimPickedRoads(const CString& layer, int decimals, int mode) {
  for (;;) {
    AcDbObjectId road;
    const int picked = M_PickRoadCenterLine(roadLayers().centre, road);
    if (picked == 0) return;
    if (picked == 2) continue;
    // Lives for one turn of the loop: the highlight goes before the next pick, even when no point
    // is given.
    Highlighted shown(road);
    ads_point at;
    if (acedGetPoint(nullptr, kPickDimPlace, at) == RTNORM)
      M_DimRoadAtPoint(layer, road, AcGePoint3d(at[0], at[1], at[2]), decimals, mode);
  }
}

}  // namespace object
