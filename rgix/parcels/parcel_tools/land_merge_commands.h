// The handlers of the parcel merge and divide commands; their rows stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void LandMerge();
void LandDivide();

}  // namespace rgix
