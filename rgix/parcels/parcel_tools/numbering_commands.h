// The handlers of the parcel numbering, search and outline commands; their names and flags stand
// in rgix/commands.cpp.
#pragma once

namespace rgix {

void LandAutoIndex();
void LandRgixScale();
void GetOutLine();
void FindLand();

}  // namespace rgix
