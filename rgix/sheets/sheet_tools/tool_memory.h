// What the plan-sheet tools remember from the module's load to its unload: the last answers of
// their prompts and the next window sheet and print numbers.
#pragma once

namespace rgix {

struct SheetToolMemory {
  int divideMode = 0;       // TzAutoDivide
  int divideScale = 1000;   // TzAutoDivide's grid, 1:scale
  int vpSpaceChoice = 0;    // ChgVpSpace
  int frameChoice = 1;      // layoutTuze
  int vportShowChoice = 1;  // VportShow
  int lockVportChoice = 1;  // LockVport
  int windowSheetNumber = 1;
  int printNumber = 1;  // SetPlotPline's next default
};

SheetToolMemory& sheetToolMemory();
// Back to the values of a fresh load (with the module's other values).
void resetSheetToolMemory();

}  // namespace rgix
