// HgtPoint and drawlsd: their questions, then the work of the elevation points.
#include <cwctype>

#include "host/ed/prompts.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "text/common/entity_picks.h"
#include "text/module_state.h"
#include "text/terrain/common/elevation_point.h"
#include "text/terrain/elevation_points/elevation_points_commands.h"
#include "text/terrain/elevation_points/elevation_points_memory.h"
#include "text/terrain/elevation_points/height_texts.h"
#include "text/terrain/elevation_points/lsd_conversions.h"
#include "text/terrain/elevation_points/lsd_editing.h"

namespace text {
namespace {

// The three ratios asked with their current values as defaults, then stored; false on cancel.
bool askRatios(LsdRatios& ratios) {
  // The answers go into a copy, so a cancel at the second or third question leaves the current and
  // the stored ratios as they were.
  LsdRatios asked = ratios;
  if (!M_GetReal(kTextDistanceX, ratios.disx, asked.disx, 0) ||
      !M_GetReal(kTextDistanceY, ratios.disy, asked.disy, 0) ||
      !M_GetReal(kPointSize, ratios.disr, asked.disr, 0))
    return false;
  ratios = asked;
  storeLsdRatios(ratios);
  return true;
}

// An elevation point at the picked position; false when the height question is cancelled.
bool placePoint(const ads_point picked, const LsdPlacement& placement) {
  ElevationPointsMemory& memory = remembered<ElevationPointsMemory>();
  AcGePoint3d at;
  M_ads_pt(picked, at);
  // Runs before the question, so that in mode 1 the height it leaves in lastHeight is the default
  // offered.
  if (memory.heightMode == 1) CalcLsdHeightAt(at, memory.lastHeight);
  double height = memory.lastHeight;
  if (!M_GetReal(kLsdHeight, memory.lastHeight, height, 0)) return false;
  memory.lastHeight = height;
  // The z of the picked point is dropped for the answered height.
  makeLsdPoint(placement, AcGePoint3d(at.x, at.y, height));
  return true;
}

}  // namespace

void HgtPoint() {
  ElevationPointsMemory& memory = remembered<ElevationPointsMemory>();
  // The two limits are offered as 10 and 1000 in each run; only the decimal filter is remembered,
  // and only once all three questions are answered.
  double lowest = 10, highest = 1000;
  int filter = memory.decimalFilter;
  if (!M_GetReal(kLowestHeight, 10, lowest, 0) || !M_GetReal(kHighestHeight, 1000, highest, 0) ||
      !M_GetInt(kDecimalFilter, memory.decimalFilter, filter, 0))
    return;
  memory.decimalFilter = filter;
  const LsdRatios ratios = readLsdRatios();
  // Limits the selection to texts, multiline texts and attribute definitions.
  const ResbufChain types(acutBuildList(-4, L"<OR", RTDXF0, L"TEXT", RTDXF0, L"MTEXT", RTDXF0,
                                        L"ATTDEF", -4, L"OR>", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectHeightTexts, types.get(), ids) != RTNORM) return;
  const CString layer = M_GetLayerText(L"DX-LSD", 1);
  // The highest limit goes in before the lowest, the reverse of the order in which they are asked;
  // swapping them would still compile.
  for (AcDbObjectId id : ids)
    ConvertHgtText(id, layer, highest, lowest, ratios.disx, ratios.disy, ratios.disr, filter);
}

void drawlsd() {
  ElevationPointsMemory& memory = remembered<ElevationPointsMemory>();
  LsdPlacement placement = lsdPlacement();
  // A reference into the placement, so ratios changed with P also apply to the points placed later
  // in the same run.
  LsdRatios& ratios = placement.ratios;
  for (;;) {
    // Must be repeated in each round, because the keywords hold for the next input call only.
    acedInitGet(0, L"C c S s V v p P O o T t");
    ads_point picked;
    const int rc = acedGetPoint(nullptr, kLsdPositionOrAction, picked);
    if (rc == RTNORM) {
      if (!placePoint(picked, placement)) return;
      continue;
    }
    // Enter and cancel both end the command here.
    if (rc != RTKWORD) return;
    wchar_t keyword[64] = {};
    acedGetInput(keyword);
    // S, V and P go back to the point prompt, though a cancelled P ends the command; C, O and T do
    // their work once and end it.
    switch (std::towupper(keyword[0])) {
      case L'S': EditLsdSelection(ratios.disx, ratios.disy, ratios.disr, kLsdScale); break;
      case L'V': EditLsdSelection(ratios.disx, ratios.disy, ratios.disr, kLsdNewValue); break;
      case L'P':
        if (!askRatios(ratios)) return;
        break;
      case L'C': {
        int mode = memory.heightMode;
        // A cancelled question keeps the old mode.
        if (M_GetInt(kLsdHeightMode, memory.heightMode, mode, 0)) memory.heightMode = mode;
        return;
      }
      case L'O':
        MakeLsdFromEntities(placement.height, ratios.disx, ratios.disy, ratios.disr,
                            placement.style, placement.layer);
        return;
      case L'T': ConvertLsdMarkers(); return;
      default: return;
    }
  }
}

}  // namespace text
