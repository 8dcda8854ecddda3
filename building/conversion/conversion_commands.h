// The conversion command.
#pragma once

#include "building/common/building_selection.h"

namespace building {

inline constexpr const wchar_t* kFromxgBuildPrompts[] = {kSelectSiteBuildings};

// Each selected site-plan building becomes a building on its layer; the count is printed.
void FromxgBuild();

}  // namespace building
