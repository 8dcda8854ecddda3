// ydarea, grenarea and plinearea: block, road and green areas into index blocks, area labels and
// per-layer totals.
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/road_outlines.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/area_tools/area_pickers.h"
#include "rgix/lines/area_tools/area_statistics.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/area_tools/area_tools_memory.h"

namespace rgix {
namespace {

// The area of the block outline, which is erased; 0 when it is no lightweight polyline.
double takeOutlineArea(const ads_name outline) {
  AcDbObjectId id;
  acdbGetObjectId(id, outline);
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  auto* pline = entity ? AcDbPolyline::cast(entity.get()) : nullptr;
  // Another kind of entity is left in the drawing, and 0 stands for its area.
  if (!pline) return 0;
  double area = 0;
  pline->getArea(area);
  pline->erase();
  return area;
}

// One green measurement by the method; 1 with the area when it gave one.
int measureGreen(int method, double& area) {
  AreaPickParams params;
  params.area = &area;
  switch (method) {
    case 0: return M_AreaByInnerPoint(params);
    case 1: return M_SumPickedAreas(&area, kAreaOnly, 0, 0);
    case 2: return M_AreaByPickedPoints(params);
    // Any other method gives 0, which ends grenarea's loop before it asks for anything.
    default: return 0;
  }
}

}  // namespace

// M_GetLinkPline makes one outline from the picked centre lines and gives the road area with it.
// The outline serves only for measuring: it is shown during the block pick, then measured and
// erased by takeOutlineArea.
void ydarea() {
  AcDbObjectIdArray roads;
  if (pickEntities(kPickRoadCentreLines, false,
                   acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"LWPOLYLINE",
                                 -4, L"OR>", 0),
                   roads) != RTNORM)
    return;
  ads_name outline;
  double roadArea = 0;
  if (!M_GetLinkPline(roads, 1, outline, roadArea)) return;
  // Mode 3 highlights the outline, so the user sees which area the block will get.
  acedRedraw(outline, 3);
  ads_name block;
  ads_point at;
  // The result is kept rather than acted on here, because the outline must be erased whether or
  // not a block was picked.
  const bool picked = acedEntSel(kPickIndexBlockToChange, block, at) == RTNORM;
  const double total = takeOutlineArea(outline);
  // A block gets whole numbers with the fraction cut off, so 1234.9 is written as 1234, while the
  // printed line keeps two decimals.
  if (picked)
    M_SetRgixBlockAreas(block, static_cast<int>(total), static_cast<int>(roadArea), 0);
  else
    acutPrintf(L"\n总面积:%.2f,道路面积:%.2f", total, roadArea);
}

void grenarea() {
  // A reference into the remembered state: the method answered now is the default offered at the
  // next run.
  int& method = areaToolsMemory().greenMethod;
  int answer = method;
  if (!M_GetInt(kChooseOutlineMethod, method, answer, 0)) return;
  method = answer;
  double area = 0;
  while (measureGreen(method, area)) {
    // A measurement that succeeded without a positive area goes back to the next one, with no
    // block asked for.
    if (area <= 0) continue;
    ads_name block;
    ads_point at;
    // A missed pick only prints the area and the loop goes on; it ends when measureGreen gives 0.
    if (acedEntSel(kPickIndexInsert, block, at) == RTNORM)
      M_SetRgixBlockAreas(block, static_cast<int>(area), 0, 1);
    else
      acutPrintf(L"\n绿地面积:%.2f", area);
  }
}

void plinearea() {
  int answer = 0;
  if (!M_GetInt(kChooseAreaOutput, 0, answer, 0)) return;
  AcDbObjectIdArray ids;
  if (pickEntities(kPickAreaOutlines, false,
                   acutBuildList(-4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"circle", RTDXF0,
                                 L"POLYLINE", RTDXF0, L"HATCH", RTDXF0, L"PXA_LAND", -4, L"OR>", 0),
                   ids) != RTNORM)
    return;
  // Only 0 labels; any other number accepted by the prompt gives the totals.
  if (answer == 0)
    M_LabelAreas(ids);
  else
    M_SumAreasByLayer(ids);
}

}  // namespace rgix
