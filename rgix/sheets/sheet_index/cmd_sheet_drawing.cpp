// addarea, FillTfBiao and DrwSmallRd: base areas, the earthwork table and small roads.
#include <cwchar>

#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "rgix/lines/area_tools/area_pickers.h"
#include "rgix/lines/roads/road_jig.h"
#include "rgix/sheets/sheet_index/sheet_drawing.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"

namespace rgix {
namespace {

// The area by the picker of the keyword (P, L or O); false when it gave none.
bool areaByPicker(const CString& keyword, double& area) {
  // The first two pickers deliver through params.area, which points at the caller's variable; the
  // third takes that pointer directly.
  AreaPickParams params;
  params.area = &area;
  params.mode = kAreaOnly;
  if (keyword.CompareNoCase(L"P") == 0) return M_AreaByInnerPoint(params) == 1;
  if (keyword.CompareNoCase(L"L") == 0) return M_AreaByPickedPoints(params) == 1;
  if (keyword.CompareNoCase(L"O") == 0) return M_SumPickedAreas(&area, kAreaOnly, 0, 0) == 1;
  return false;
}

// The number of the xrecord of pxa_dict; 0 when it is missing.
double recordedNumber(const wchar_t* key) {
  CString text;
  // wcstod stops at the first character that is no part of a number, so a text without a leading
  // number also gives 0.
  return M_GetXrecord(key, text) ? std::wcstod(text.GetString(), nullptr) : 0;
}

}  // namespace

void addarea() {
  // A reference into the command memory: assigning it below keeps the area for the next call, and
  // each early return leaves the old one.
  double& last = sheetIndexMemory().baseArea;
  CString prompt;
  prompt.Format(L"%s<%.2f>:", kBaseAreaOrPick, last);
  // Flags of 0 let Enter through as RTNONE, which takes the offered area. The keywords hold only
  // for the next input call, so this has to come right before it.
  acedInitGet(0, L"P p L l O o");
  double area = last;
  const int rc = acedGetReal(prompt.GetString(), &area);
  if (rc == RTNONE) {
    area = last;
  } else if (rc == RTKWORD) {
    wchar_t keyword[16] = {};
    acedGetInput(keyword);
    if (!areaByPicker(keyword, area)) return;
  } else if (rc != RTNORM) {
    return;
  }
  // Remembered before the blocks are selected, so the area stays the next default even when that
  // selection is cancelled.
  last = area;
  M_SetBaseArea(area);
}

void FillTfBiao() {
  double fill = recordedNumber(L"总填方量");
  double cut = recordedNumber(L"总挖方量");
  // Starts at 5 percent on each run, whereas the two totals start from the drawing's records.
  double looseSoil = 5;
  if (!M_GetReal(kTotalFill, fill, fill, 0) || !M_GetReal(kTotalCut, cut, cut, 0) ||
      !M_GetReal(kLooseSoilFactor, looseSoil, looseSoil, 0))
    return;
  CStringArray tags, values;
  earthworkPairs(fill, cut, looseSoil, tags, values);
  M_InsertEarthworkTable(tags, values, kEarthworkScale);
}

void DrwSmallRd() {
  M_GetLayerText(L"GN-CUR", 1);
  SheetIndexMemory& state = sheetIndexMemory();
  CRoadJig jig;
  jig.m_width = state.smallRoadWidth;
  jig.m_ortho = state.smallRoadOrtho;
  jig.drawRoad();
  // Width and mode are copied back whatever way drawRoad ended, so a change made in the jig
  // carries over to the next road.
  state.smallRoadWidth = jig.m_width;
  state.smallRoadOrtho = jig.m_ortho;
}

}  // namespace rgix
