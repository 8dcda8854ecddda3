// The handlers of the plan-sheet block commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void SetTzHideLay();
void MakePxaVportA();
void M_hideObjParm();
void UpdatTzRgix();
void ChgPxaVportSc();
void PxaVportToBlk();
void MakePxaVportM();
void PxaVportShow();
void AddHideSubEnt();
void makePxaVort();

}  // namespace rgix
