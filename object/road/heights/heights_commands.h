// The handlers of the height commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void CalBG();
void DimAllBg();
void CalAnyGH();
void HgtToLsd();

}  // namespace object
