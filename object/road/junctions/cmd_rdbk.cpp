// rdbk and rdbkmen: the side lines split at the centre lines and the corners of every junction,
// or of the junctions picked one by one.
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "object/road/junctions/break_lines.h"
#include "object/road/junctions/corners.h"
#include "object/road/junctions/junctions_commands.h"
#include "object/road/junctions/roundabout.h"
#include "object/road/junctions/sight_cut.h"
#include "object/road/parameters/road_parm.h"
#include "object/road/parameters/road_parm_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"

namespace object {
namespace {

// Half the side of the square that finds the side lines of a picked junction.
constexpr double kJunctionReach = 50;

// Junction kind 3 needs the crossing records: false when there are none.
bool crossingsIfNeeded(CrossingRecords& records) {
  // For other kinds the records stay empty and the answer is true without any search.
  return roadParm().junctionKind != 3 || M_GetCenterCrossings(records);
}

void treatJunctionAt(const AcGePoint3d& p, const CrossingRecords& records, CornerList& corners) {
  const RoadLayersMemory& layers = roadLayers();
  // Both layers are split before any corner is made, since the corners are built from the pieces.
  M_BreakLayerAtCenters(layers.edge, layerLinesNear(layers.edge, p, kJunctionReach), false);
  M_BreakLayerAtCenters(layers.red, layerLinesNear(layers.red, p, kJunctionReach), false);
  M_RefreshDisplay();
  corners.clear();
  // The lines are looked up again because splitting erased the old ones and gave the pieces new
  // ids. Edge lines get kind 0; the chosen junction kind applies to the red lines.
  M_MakeLayerCorners(layers.edge, layerLinesNear(layers.edge, p, kJunctionReach), 0, false, records,
                     corners);
  M_MakeLayerCorners(layers.red, layerLinesNear(layers.red, p, kJunctionReach),
                     roadParm().junctionKind, false, records, corners);
}

}  // namespace

void rdbk() {
  // The layer names and parameters must be loaded before anything below reads them.
  M_InitRoadLayers();
  M_LoadRoadParm();
  const RoadLayersMemory& layers = roadLayers();
  const AcDbObjectIdArray red = layerLines(layers.red);
  if (red.isEmpty()) {
    acutPrintf(L"\n找不到道路多段线实体!");
    return;
  }
  // Checked before the first change, so a refusal leaves the drawing untouched.
  if (M_HasJunctionCorners(red)) {
    acutPrintf(L"\n部分交叉口已处理过，只能使用\"单交叉口\"命令!");
    return;
  }
  CrossingRecords records;
  if (!crossingsIfNeeded(records)) return;
  M_BreakRoadLines();
  M_RefreshDisplay();
  CornerList corners;
  const AcDbObjectIdArray edges = layerLines(layers.edge);
  if (!edges.isEmpty()) M_MakeLayerCorners(layers.edge, edges, 0, true, records, corners);
  // Listed anew after the split; the ids in red may belong to erased lines by now.
  const AcDbObjectIdArray reds = layerLines(layers.red);
  if (!reds.isEmpty()) {
    M_MakeLayerCorners(layers.red, reds, roadParm().junctionKind, true, records, corners);
    acutPrintf(L"\n未处理完善的地方请用\"qfillet\"命令人工修整!");
  }
}

void rdbkmen() {
  M_InitRoadLayers();
  M_LoadRoadParm();
  // Read once and shared by all the picks of this run.
  CrossingRecords records;
  if (!crossingsIfNeeded(records)) return;
  CornerList corners;
  for (;;) {
    // acedInitGet holds for the next input only, so it is repeated in each round.
    acedInitGet(0, L"B b H h");
    ads_point picked;
    const int rc = acedGetPoint(nullptr, kJunctionPoint, picked);
    if (rc == RTKWORD) {
      wchar_t keyword[8] = L"";
      acedGetInput(keyword, 8);
      if (keyword[0] == L'B' || keyword[0] == L'b') {
        // Splits the lines of the whole drawing, makes no corners and asks again; H instead hands
        // over to the roundabouts and ends the command.
        M_BreakRoadLines();
      } else if (keyword[0] == L'H' || keyword[0] == L'h') {
        askRoundabouts();
        return;
      }
      continue;
    }
    // Enter and cancel both end the command here.
    if (rc != RTNORM) return;
    // The pick is put at z = 0, so junctions are treated in plan.
    treatJunctionAt({picked[0], picked[1], 0}, records, corners);
  }
}

}  // namespace object
