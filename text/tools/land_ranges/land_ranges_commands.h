// The handler of the land-range records; its name and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts ChkYDRegion asks, in order.
inline constexpr const wchar_t* kRangeChoice = L"选择[保存用地范围数据(0)/用地范围查询(1)]";
inline constexpr const wchar_t* kChkYDRegionPrompts[] = {kRangeChoice, kSelectClosedPolylines};

void ChkYDRegion();

}  // namespace text
