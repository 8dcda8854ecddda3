// The handler of the pergola command; its name stands in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"
#include "text/landscape/common/piece_prompts.h"

namespace text {

// The prompts MkHuaJia asks, in order.
inline constexpr const wchar_t* kPergolaStart = L"\n指定起点或[选曲线(O)/花架宽度(W)/单双线(S)]:";
inline constexpr const wchar_t* kPergolaWidth = L"花架宽度";
inline constexpr const wchar_t* kPergolaLines = L"选择[单线(0)/双线(1)]";
inline constexpr const wchar_t* kMkHuaJiaPrompts[] = {kPergolaStart, kNextPointOrArc,
                                                      kSecondPoint,  kPergolaWidth,
                                                      kPergolaLines, kSelectCurveEntities};

void MkHuaJia();

}  // namespace text
