// The handlers of the plan-sheet tools; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void DelLayout();
void SetPlotPline();
void VportShow();
void LockVport();
void ListVport();
void ChgVpSpace();
void ChgVportSc();
void VportLayOff();
void VportToBlock();
void layoutTuze();
void TzAutoDivide();
void ChgBlkName();
void SingLayout();

// The corners of the stored main viewport box, for the sheet-boundary dialog; 0 after the
// parameter message when no sheet parameters are stored.
int GetTuzeMainBox(double lowerLeft[2], double upperRight[2]);

}  // namespace rgix
