// The handlers of the parcel merge and divide commands; their rows stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"

namespace rgix {

void LandMerge();
void LandDivide();

// LandDivide's prompts: the parcel, then the dividing curve (LandMerge's row names the parcels).
inline constexpr const wchar_t* kLandDividePrompts[] = {kPickLands, kPickDivideCurve};

}  // namespace rgix
