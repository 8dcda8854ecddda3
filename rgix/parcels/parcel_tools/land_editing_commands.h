// The handlers of the parcel pattern, hole, preset and utility commands; their names and flags
// stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void ChgLandPat();
void LandAddInPln();
void ShowPxaLand();
void ChkPlnInt();
void SetLandName();
void aaa1();

}  // namespace rgix
