// tuokuan: the widening parameters, the automatic and the manual widening; cvtrp: every red-line
// corner of the drawing rounded to square or back.
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widening/widening.h"
#include "object/road/widening/widening_commands.h"
#include "object/road/widening/widening_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Taper, section and width asked in turn; stored only when none was cancelled.
void M_GetWidenParams(WideningMemory& memory) {
  double taper = memory.taper, section = memory.section, width = memory.width;
  // The answers go into the copies, so a cancel at the width cannot leave a new taper beside an
  // old section. The || also ends the questions at the first cancel.
  if (!M_GetReal(kTaperLength, memory.taper, taper, 0) ||
      !M_GetReal(kSectionLength, memory.section, section, 0) ||
      !M_GetReal(kWidenWidth, memory.width, width, 0))
    return;
  memory.taper = taper;
  memory.section = section;
  memory.width = width;
}

}  // namespace

// Mode 0 asks for the parameters and comes back to the mode question; mode 1 widens selection
// after selection and mode 2 a single corner, and then the command ends.
void tuokuan() {
  M_InitRoadLayers();
  WideningMemory& memory = wideningMemory();
  for (;;) {
    // A separate variable keeps an answer outside 0 to 2 from being remembered.
    int mode = memory.mode;
    if (!M_GetInt(kWidenMode, memory.mode, mode, 0)) return;
    if (mode < 0 || mode > 2) return;
    memory.mode = mode;
    // Built anew in each round, so values entered under mode 0 are in force when the loop comes
    // back with mode 1 or 2.
    const WidenLengths lengths{memory.section, memory.taper};
    if (mode == 0) {
      M_GetWidenParams(memory);
      // Offers the automatic mode next, also when the parameters were cancelled.
      memory.mode = 1;
      continue;
    }
    if (mode == 1) {
      // Goes on until a selection is ended without a result, which makes the call return 0.
      while (M_WidenCornersAuto(lengths, memory.width)) {}
    } else {
      M_WidenCornerManual(lengths);
    }
    return;
  }
}

void cvtrp() {
  M_InitRoadLayers();
  WideningMemory& memory = wideningMemory();
  if (!M_GetInt(kCornerDirection, memory.direction, memory.direction, 0)) return;
  if (memory.direction == 0 && !M_GetInt(kSquareCornerMethod, memory.method, memory.method, 0))
    return;
  SelectionSetGuard selection;
  if (!M_SelectAllByGroups(8, roadLayers().red, 0, L"LWPOLYLINE", selection.name())) return;
  const AcDbObjectIdArray lines = pxaSelectionSetIds(selection.name());
  // The kerb method walks the lines itself and applies its own skip rules, so it leaves before the
  // progress meter starts.
  if (memory.direction == 0 && memory.method == 1) {
    M_SquareCornersByKerb(lines);
    return;
  }
  acedSetStatusBarProgressMeter(L"正在处理", 0, lines.length());
  for (int i = 0; i < lines.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Leaves the loop rather than the function, so the status bar is restored; corners converted
    // so far stay converted.
    if (acedUsrBrk()) break;
    Opened<AcDbPolyline> line(lines[i], AcDb::kForWrite);
    CString other, flag;
    // A line without the other side's tag is an edge, not a corner, and LINEFLG 1 keeps a corner
    // as it is.
    if (!line || !M_GetXdata(line.get(), kOtherSideKey, other) ||
        (M_GetXdata(line.get(), L"LINEFLG", flag) && flag == L"1"))
      continue;
    convertCorner(line.get(), memory.direction == 0);
  }
  acedRestoreStatusBar();
}

}  // namespace object
