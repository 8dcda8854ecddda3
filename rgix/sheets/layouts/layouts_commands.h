// The handlers of the plan-sheet layout commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void SetTuzeParm();
void MakeLayout();
void MkLayoutAuto();
void LinkRgix();
void UpdatRgix();

}  // namespace rgix
