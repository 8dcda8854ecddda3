// What the plan-sheet tools remember from the module's load to its unload: the last answers of
// their prompts, the next window sheet and print numbers, and the clip window.
#pragma once

#include "host/ge/gearrays.h"
#include "rgix/module_state.h"

namespace rgix {

struct SheetToolsMemory {
  int divideMode = 0;       // TzAutoDivide
  int divideScale = 1000;   // TzAutoDivide's grid, 1:scale
  int vpSpaceChoice = 0;    // ChgVpSpace
  int frameChoice = 1;      // layoutTuze
  int vportShowChoice = 1;  // VportShow
  int lockVportChoice = 1;  // LockVport
  int windowSheetNumber = 1;
  int printNumber = 1;  // SetPlotPline's next default
  // The outline of the last map window taken apart, which the clipping commands offer again.
  AcGePoint2dArray clipWindow;
};

// The area's one instance, reset when the module unloads.
inline SheetToolsMemory& sheetToolsMemory() { return remembered<SheetToolsMemory>(); }

}  // namespace rgix
