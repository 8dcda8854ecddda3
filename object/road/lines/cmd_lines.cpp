// hanjie, rdlink, linkline and minter.
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/lines/line_chains.h"
#include "object/road/lines/lines_commands.h"
#include "object/road/lines/lines_memory.h"
#include "object/road/lines/road_joins.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {

// Implements four drawing commands that erase a picked road's side lines, join selected side lines
// in pairs, link the red lines into chains, and weld curve ends within a distance. Each sets up
// the road layers first, since the filters and comparisons use their names, then gathers entities
// by a pick or a selection set and hands their ids to helpers that do the editing. Cancelled input
// ends a command before it edits. The weld distance is the one value kept between calls.
void hanjie() {
  M_InitRoadLayers();
  const RoadLayersMemory& layers = roadLayers();
  ads_name picked;
  ads_point at;
  AcDbObjectId id;
  if (acedEntSel(kPickRoadLine, picked, at) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk)
    return;
  CString roadId;
  {
    // Held open within this block alone, so the picked line is closed again before the road's
    // sides are erased.
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    if (!line) return;
    const CString layer = M_GetEntLayer(line.get());
    if (!layer.CompareNoCase(layers.centre.GetString())) {
      M_GetXdata(line.get(), kRoadCodeKey, roadId);
    } else if (!layer.CompareNoCase(layers.edge.GetString()) ||
               !layer.CompareNoCase(layers.red.GetString())) {
      CString tag;
      if (!M_GetXdata(line.get(), kSideKey, tag)) return;
      // A side tag is the road code followed by two characters for the side, so abc-1 belongs to
      // road abc.
      roadId = tag.Left(tag.GetLength() - 2);
    } else {
      return;
    }
  }
  M_EraseRoadSides(layers.edge, roadId);
  M_EraseRoadSides(layers.red, roadId);
}

void rdlink() {
  M_InitRoadLayers();
  // The entity type must match together with one of the two layers, so centre lines in the picked
  // area are left out.
  ResbufChain filter(roadFilter({{-4, L"<AND"},
                                 {0, L"LWPOLYLINE"},
                                 {-4, L"<OR"},
                                 {8, roadLayers().edge},
                                 {8, roadLayers().red},
                                 {-4, L"OR>"},
                                 {-4, L"AND>"}}));
  const wchar_t* prompts[2] = {kSelectLinesToLink, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(selection.name());
  // Each pair is tried once, whatever the order of picking: 4 lines make 6 calls.
  for (int i = 0; i < ids.length(); ++i)
    for (int j = i + 1; j < ids.length(); ++j) M_JoinRoadPair(ids[i], ids[j]);
}

void linkline() {
  M_InitRoadLayers();
  SelectionSetGuard selection;
  // Takes the whole red layer without asking; with nothing there the command ends.
  if (!M_SelectAllByGroups(8, roadLayers().red, 0, L"LWPOLYLINE", selection.name())) return;
  M_GetLayerText(L"HX-DKX", 1);
  const AcDbObjectIdArray ids = pxaSelectionSetIds(selection.name());
  M_LinkChains(std::vector<AcDbObjectId>(ids.begin(), ids.end()));
}

void minter() {
  M_InitRoadLayers();
  // A reference into the module's memory, so storing the answer makes it the value offered next
  // time. It is written after the check, and a cancelled or non-positive answer does not get that
  // far.
  double& distance = linesMemory().weldDistance;
  double answer = distance;
  if (!M_GetDist(kWeldDistance, distance, answer, 0) || answer <= 0) return;
  distance = answer;
  ResbufChain filter(roadFilter({{-4, L"<OR"},
                                 {0, L"LINE"},
                                 {0, L"ARC"},
                                 {0, L"CIRCLE"},
                                 {0, L"ELLIPSE"},
                                 {0, L"POLYLINE"},
                                 {0, L"LWPOLYLINE"},
                                 {0, L"SPLINE"},
                                 {-4, L"OR>"}}));
  const wchar_t* prompts[2] = {kSelectCurvesToWeld, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(selection.name());
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Leaves the loop rather than the function, so the status bar is restored below; welds already
    // made stay.
    if (acedUsrBrk()) break;
    // Runs over both orders of a pair, unlike rdlink, so either curve gets its turn as the first
    // argument: 4 curves make 12 calls.
    for (int j = 0; j < ids.length(); ++j)
      if (i != j) M_ModfyCurvept(ids[i], ids[j], distance);
  }
  acedRestoreStatusBar();
}

}  // namespace object
