// laydim, setbudtyp, setzmj, areatj and viewarea: floor blocks placed, given a kind, tallied
// and listed, and the drawing's total site area.
#include <vector>

#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/floors/dialogs/area_dlg.h"
#include "object/tools/floors/floor_blocks.h"
#include "object/tools/floors/floors_commands.h"
#include "object/tools/floors/floors_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Drags the new block from the origin; false (the block erased) unless a place was picked.
bool dragIntoPlace(const ads_name reference) {
  // acedGetInt and the block's making are over by now; the drag takes a selection set, so the
  // single reference is wrapped in one that the guard frees.
  SelectionSetGuard dragged;
  acedSSAdd(reference, nullptr, dragged.name());
  plandb::SavedModes modes;
  const ads_point origin = {0, 0, 0};
  ads_point to;
  return M_Drag(origin, dragged.name(), to, 1) == RTNORM;
}

}  // namespace

// Places block after block until a prompt is cancelled, a drag is given up or no block can be
// made.
void laydim() {
  const CString layer = M_GetLayerText(L"XG-FLR", 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  double h = 3.5;
  M_GetTextHgt(h);
  // The height can come back as 0, which would shrink dots and text to nothing, so 3.5 stands in.
  if (h == 0) h = 3.5;
  // A reference into the module's memory: a typed count becomes the default of the next prompt and
  // of the next laydim, also in another drawing.
  int& last = floorsMemory().floors;
  for (;;) {
    CString prompt;
    prompt.Format(L"%ls<%d>:", kFloorCount, last);
    // Enter gives RTNONE and no number, so the variable must already hold the count shown in the
    // prompt.
    int floors = last;
    const int answer = acedGetInt(prompt.GetString(), &floors);
    if (answer == RTNORM)
      last = floors;
    else if (answer != RTNONE)
      return;
    ads_name reference;
    if (!makeFloorBlock(floors, h, layer, style, reference) || !dragIntoPlace(reference)) return;
  }
}

// An answer outside the listed kinds is not refused: 7 writes 住宅, the same as 0.
void setbudtyp() {
  int answer = 0;
  if (!M_GetInt(kBuildingKind, 0, answer, 0)) return;
  const CString kind = buildingKindOf(answer);
  ResbufChain filter(floorBlockFilter());
  const wchar_t* prompts[2] = {kSelectFloorBlocks, L""};
  SelectionSetGuard blocks;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), blocks.name()) != RTNORM) return;
  Adesk::Int32 count = 0;
  acedSSLength(blocks.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name block;
    // Colour 256 is ByLayer and replaces the red a new block gets; a block whose kind could not be
    // written keeps its colour.
    if (acedSSName(blocks.name(), i, block) == RTNORM && M_AddEntXdata(block, L"kind", kind))
      M_SetObjColor(block, 256);
  }
}

void setzmj() {
  double area = 0;
  // A cancelled prompt or an area below 0.1 leaves the stored record as it was.
  if (!M_GetReal(kTotalSiteArea, 0, area, 0) || area < 0.1) return;
  CString text;
  text.Format(L"%.2f", area);
  M_SetXrecord(L"zydmj", text);
}

void areatj() {
  ResbufChain filter(floorBlockFilter());
  const wchar_t* prompts[2] = {kSelectFloorBlocksOrAll, L""};
  SelectionSetGuard blocks;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), blocks.name());
  // Only a cancel ends the command here. Another empty result, such as Enter, goes on to take the
  // whole drawing through the same filter.
  if (rc == RTCAN) return;
  if (rc != RTNORM && acedSSGet(L"X", nullptr, nullptr, filter.get(), blocks.name()) != RTNORM)
    return;
  std::vector<FloorBlockData> data;
  for (AcDbObjectId id : pxaSelectionSetIds(blocks.name())) data.push_back(readFloorBlock(id));
  // The tally is passed as an argument, not as the format, so a percent sign in a kind's name is
  // printed as it stands.
  acutPrintf(L"%s", tallyText(tallyAreas(data)).GetString());
}

void viewarea() { M_RunDialogCommand<CAreaTj>(); }

}  // namespace object
