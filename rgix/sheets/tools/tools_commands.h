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

}  // namespace rgix
