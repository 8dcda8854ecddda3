// The profile switches.
#pragma once

#include "pipeline/selection/pipe_selection.h"

namespace pipeline {

// Asks for each selected pipe of the kind whether its profile is shown; Enter toggles it.
void ViewDrainSect();
void ViewRainSect();
void ViewSewgSect();
void ViewSupwtSect();

// Their prompts: the pipes, then the switch of each.
inline constexpr const wchar_t* kShowProfile = L"选择是否显示纵断面图[否(0)/是(1)]";
inline constexpr const wchar_t* kViewDrainSectPrompts[] = {kSelectDrains, kShowProfile};
inline constexpr const wchar_t* kViewRainSectPrompts[] = {kSelectRains, kShowProfile};
inline constexpr const wchar_t* kViewSewgSectPrompts[] = {kSelectSewages, kShowProfile};
inline constexpr const wchar_t* kViewSupwtSectPrompts[] = {kSelectSupwts, kShowProfile};

}  // namespace pipeline
