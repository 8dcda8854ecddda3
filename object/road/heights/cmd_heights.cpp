// DimAllBg: a mark at every junction of two centre lines; CalAnyGH: the design height at picked
// points; HgtToLsd: marks, elevation points and number texts turned into one another.
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/heights/heights_commands.h"
#include "object/road/heights/heights_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widths/road_runs.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

// The values are the numbers typed at the height basis prompt and kept in heightsMemory, so they
// must not be renumbered.
enum Source { kExistingGround = 0, kDesignMarks = 1 };

// The surface of the source triangulated; false (with the gathering's message) when there is
// none.
bool surface(int source, AcGePoint3dArray& triangles) {
  // Works in two steps, gathering points from the source and then triangulating them. The
  // triangulation is not tried when the gathering finds nothing, and an empty result also counts
  // as failure.
  AcGePoint3dArray points;
  const int found = source == kExistingGround ? M_GetLsdData(points, 1) : M_GetDimHgtPtData(points);
  return found && M_GetTrianglePts(points, triangles) && !triangles.isEmpty();
}

double textHeight() {
  double h = 3.5;
  M_GetTextHgt(h);
  return h;
}

}  // namespace

void DimAllBg() {
  M_InitRoadLayers();
  // The reference makes the answer the default of the next call.
  int& source = heightsMemory().source;
  if (!M_GetInt(kHeightBasis, source, source, 0)) return;
  // Any other number ends the command before points are gathered.
  if (source != kExistingGround && source != kDesignMarks) return;
  AcGePoint3dArray triangles;
  // The surface is built once, before the roads are looked up, and serves every crossing.
  if (!surface(source, triangles)) return;
  const AcDbObjectIdArray roads = roadCentreLines();
  if (roads.isEmpty()) return;
  const double h = textHeight();
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  acedSetStatusBarProgressMeter(L"正在计算", 0, roads.length());
  for (int i = 0; i < roads.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (acedUsrBrk()) break;
    // Starting at i + 1 takes each pair of roads once, so a crossing isn't marked a second time
    // with the roads swapped. Four roads give six pairs.
    for (int j = i + 1; j < roads.length(); ++j) {
      AcGePoint3dArray crossings;
      M_InterPtsOfIds(roads[i], roads[j], crossings);
      for (const AcGePoint3d& p : crossings) {
        double height = 0;
        M_CalHgtByPt(triangles, p, height);
        insertMark(layer, p, height, h);
      }
    }
  }
  // Reached after a user break as well; marks inserted up to then stay in the drawing.
  acedRestoreStatusBar();
}

void CalAnyGH() {
  int& mode = heightsMemory().queryMode;
  if (!M_GetInt(kQueryOrMark, mode, mode, 0)) return;
  const double h = textHeight();
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  AcGePoint3dArray triangles;
  // The surface always comes from the design marks and is built before the loop, so marks inserted
  // while querying don't change the heights of later points in the same call.
  if (!surface(kDesignMarks, triangles)) return;
  for (;;) {
    ads_point at;
    if (acedGetPoint(nullptr, kQueryPoint, at) != RTNORM) return;
    const AcGePoint3d p(at[0], at[1], at[2]);
    double height = 0;
    // When no height is found for the point, nothing is marked or printed and the next point is
    // asked for.
    if (!M_CalHgtByPt(triangles, p, height)) continue;
    // Only mode 1 draws a mark; with any other number the height is just printed.
    if (mode == 1) insertMark(layer, p, height, h);
    acutPrintf(L"\n位置(%.2f,%.2f,0),标高为:%.2f", p.x, p.y, height);
  }
}

// Conversion 0 turns marks into elevation points, 1 turns elevation points into marks, and 2 turns
// picked texts into marks. Any other number does nothing. The new entities are added beside the
// points they come from, which this function doesn't erase.
void HgtToLsd() {
  int& conversion = heightsMemory().conversion;
  if (!M_GetInt(kHeightConversion, conversion, conversion, 0)) return;
  const double h = textHeight();
  AcGePoint3dArray points;
  if (conversion == 0) {
    AcDbObjectId style;
    M_MakePxaStyle(0, style);
    // All points are gathered before the first new entity is made, so the conversion doesn't feed
    // on its own output.
    if (!M_GetDimHgtPtData(points)) return;
    const CString layer = M_GetLayerText(L"DX-LSD", 1);
    for (const AcGePoint3d& p : points) M_MakeElevPoint(p, layer, style, h);
  } else if (conversion == 1) {
    if (!M_GetLsdData(points, 1)) return;
    const CString layer = M_GetLayerText(L"DM-BG", 1);
    // The z of an elevation point is its height, so it serves both as the mark's position and as
    // the value shown.
    for (const AcGePoint3d& p : points) insertMark(layer, p, p.z, h);
  } else if (conversion == 2) {
    // The <OR and OR> entries must enclose the types as a pair; an entity passes when it is any
    // one of the three.
    ResbufChain filter(
        roadFilter({{-4, L"<OR"}, {0, L"TEXT"}, {0, L"ATTDEF"}, {0, L"MTEXT"}, {-4, L"OR>"}}));
    // The ":$" mode takes two prompts, one for adding and one for removing entities; the second is
    // left blank.
    const wchar_t* prompts[2] = {kSelectNumberTexts, L""};
    SelectionSetGuard selection;
    if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
    const CString layer = M_GetLayerText(L"DM-BG", 1);
    for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) M_TextToElevMark(id, layer, h);
  }
}

}  // namespace object
