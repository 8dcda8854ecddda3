// The handlers of the parcel numbering, search and outline commands; their names and flags stand
// in rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

void LandAutoIndex();
void LandRgixScale();
void GetOutLine();
void FindLand();

// The prompts the commands ask, in order; each command's row names its own. FindLand asks in its
// dialog.
inline constexpr const wchar_t* kChooseOutlineCopy = L"选择生成[地块边界线(0)/地块总面积线(1)]";
inline constexpr const wchar_t* kLandAutoIndexPrompts[] = {kPickLands, kFirstNumber};
inline constexpr const wchar_t* kLandRgixScalePrompts[] = {kPickLands, kScaleFactor};
inline constexpr const wchar_t* kGetOutLinePrompts[] = {kChooseOutlineCopy, kPickLands};

}  // namespace rgix
