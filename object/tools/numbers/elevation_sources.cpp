/*
 * Places elevation marks at picked points and writes heights into coordinate marks, offering a
 * default height from the chosen source each time. M_ElevMarkLoop builds the triangles before its
 * first prompt and again when the source is changed, and sourceHeight interpolates in them point
 * by point. The outdoor keyword U passes the same source and triangles to M_SetZbElev and ends the
 * mark loop. Source, decimals, text height and last value live in numbersMemory, so the next
 * command starts with them.
 */
#include "object/tools/numbers/elevation_sources.h"

#include <cstdlib>
#include <cwctype>

#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/numbers/numbers_commands.h"
#include "object/tools/numbers/numbers_memory.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"

namespace object {
namespace {

// The keyword answered at the point prompt, upper case; 0 for none.
wchar_t keywordAnswer() {
  // acedGetInput fetches the keyword of the input call just before it, so this must run directly
  // after an RTKWORD answer.
  wchar_t word[32] = {};
  if (acedGetInput(word, 32) != RTNORM) return 0;
  return static_cast<wchar_t>(std::towupper(word[0]));
}

// One coordinate mark picked: its id, or null when the planner picked anything but one.
AcDbObjectId pickCoordMark() {
  ResbufChain filter(roadFilter({{0, L"PXA_ZB"}}));
  const wchar_t* prompts[2] = {kPickCoordMark, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), picked.name()) != RTNORM) return {};
  const AcDbObjectIdArray ids = pxaSelectionSetIds(picked.name());
  // The S mode ends after one selection step, but a window can still catch several marks, hence
  // the count.
  return ids.length() == 1 ? ids.first() : AcDbObjectId();
}

}  // namespace

int M_BuildElevTin(int source, AcGePoint3dArray& triangles) {
  // Emptied before anything can fail, so that triangles of an earlier source cannot serve the new
  // one; sourceHeight then uses its fallback.
  triangles.setLogicalLength(0);
  AcGePoint3dArray points;
  if (source == kGroundSource) {
    if (!M_GetLsdData(points, 1)) return 0;
  } else if (source == kDesignSource) {
    if (!M_GetDimHgtPtData(points)) return 0;
  } else {
    return 0;
  }
  return M_GetTrianglePts(points, triangles) ? 1 : 0;
}

double sourceHeight(int source, const AcGePoint3dArray& triangles, const AcGePoint3d& point,
                    double fallback) {
  if (source == kZSource) return point.z;
  double height = 0;
  // Without triangles, or where the point cannot be interpolated, control drops to the fallback.
  if ((source == kGroundSource || source == kDesignSource) && !triangles.isEmpty() &&
      M_CalHgtByPt(triangles, point, height))
    return height;
  return fallback;
}

void M_ElevMarkLoop(int outdoor) {
  NumbersMemory& memory = numbersMemory();
  // Zero means the height was not taken yet. Once set, a height typed under H is kept for later
  // runs.
  if (memory.markHeight == 0) {
    double h = 3.5;
    M_GetTextHgt(h);
    memory.markHeight = h;
  }
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  AcGePoint3dArray triangles;
  // The result is not needed: with no triangles the loop still runs and sourceHeight offers the
  // last value.
  M_BuildElevTin(memory.source, triangles);
  const wchar_t* prompt = outdoor ? kOutdoorMarkPoint : kIndoorMarkPoint;
  for (;;) {
    // acedInitGet holds for the next input call alone, so the keywords are set again on every
    // pass.
    acedInitGet(0, outdoor ? L"P p H h D d U u" : L"P p H h D d");
    ads_point picked;
    const int answer = acedGetPoint(nullptr, prompt, picked);
    if (answer == RTKWORD) {
      const wchar_t word = keywordAnswer();
      if (word == L'D') {
        if (!M_GetInt(kHeightSource, memory.source, memory.source, 0)) return;
        // The triangles belong to the source, so they are rebuilt before the next point is asked
        // for.
        M_BuildElevTin(memory.source, triangles);
      } else if (word == L'H') {
        if (!M_GetDist(kFontHeight, memory.markHeight, memory.markHeight, 0)) return;
      } else if (word == L'P') {
        if (!M_GetInt(kDecimals, memory.decimals, memory.decimals, 0)) return;
        // A negative entry counts by its size: -2 gives 2 decimals.
        memory.decimals = std::abs(memory.decimals);
      } else if (word == L'U') {
        M_SetZbElev(memory.source, triangles, memory.lastValue);
        return;
      }
      continue;
    }
    if (answer != RTNORM) return;
    AcGePoint3d p;
    M_ads_pt(picked, p);
    // Taken before the answer overwrites lastValue, which then is the fallback for the next point.
    const double offered = sourceHeight(memory.source, triangles, p, memory.lastValue);
    if (!M_GetReal(kHeightValue, offered, memory.lastValue, 0)) return;
    if (!M_InsertElevMark(layer, p, memory.lastValue, memory.markHeight, memory.decimals, outdoor))
      return;
  }
}

// The default is a local copy, so heights typed here do not change lastValue in numbersMemory.
void M_SetZbElev(int source, const AcGePoint3dArray& triangles, double defaultValue) {
  for (;;) {
    const AcDbObjectId id = pickCoordMark();
    if (id.isNull()) return;
    Opened<AcdbPxaZb> mark(id, AcDb::kForWrite);
    if (!mark) return;
    AcGePoint3d p;
    // The mark's point is read first so that its X and Y survive; the height replaces Z alone.
    mark->pt0(p);
    const double offered = sourceHeight(source, triangles, p, defaultValue);
    double value = offered;
    if (!M_GetReal(kHeightValue, offered, value, 0)) return;
    p.z = value;
    mark->setPt0(p);
    mark->setViewhgtflg(1);
    // The height just entered becomes the fallback for the next mark.
    defaultValue = value;
  }
}

}  // namespace object
