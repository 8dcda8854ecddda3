// mkgrnln: the green lines of picked roads, cut back at junctions and turned into outlines;
// rdgrnbk: openings cut into the belts along drawn lines.
#include "host/ed/prompts.h"
#include "object/road/greenbelts/green_belts.h"
#include "object/road/greenbelts/greenbelts_commands.h"
#include "object/road/greenbelts/greenbelts_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"

namespace object {

void mkgrnln() {
  M_InitRoadLayers();
  if (!M_MakeGreenLines()) return;
  M_TrimAxesAtJunctions();
  M_MakeBeltOutlines();
  M_CutOuterLines();
}

void rdgrnbk() {
  M_InitRoadLayers();
  double& length = greenBeltsMemory().openingLength;
  for (;;) {
    acedInitGet(0, L"L l");
    ads_point first, second;
    const int answer = acedGetPoint(nullptr, kOpeningFirstPoint, first);
    if (answer == RTKWORD) {
      double typed = length;
      if (!M_GetDist(kOpeningLength, length, typed, 0)) return;
      length = typed;
    } else if (answer == RTNORM) {
      if (acedGetPoint(first, kOpeningSecondPoint, second) != RTNORM) continue;
      AcGePoint3d p1, p2;
      M_ads_pt(first, p1);
      M_ads_pt(second, p2);
      M_BreakBelts(roadLayers().green, p1, p2, length);
    } else {
      return;
    }
  }
}

}  // namespace object
