// The handlers of the parcel display commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void ShowLandSolid();
void ShowLandCode();
void ShowLandBorder();
void ShowLandCircle();
void ShowLandAir();
void ShowLandShare();
void ShowLandPat();
void ShowLandLink();
void ChgLandOldFlg();
void ShowLandRgix();
void ShowLandName();
void ChgLandMulColor();
void ChgLandColor();
void ResetLandColor();
void ChgLandTxtSty();

}  // namespace rgix
