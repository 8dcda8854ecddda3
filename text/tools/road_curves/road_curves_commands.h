// The handlers of the road-curve commands; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kPickArc = L"\n请选择圆弧:";
inline constexpr const wchar_t* kChainageTextHeight = L"输入字体高度";
inline constexpr const wchar_t* kChainageInterval = L"输入桩号间距";
inline constexpr const wchar_t* kStartChainage = L"输入起点桩号";
inline constexpr const wchar_t* kRouteStart = L"\n起点:";
inline constexpr const wchar_t* kPickArcSegment = L"\n选择圆弧段[直线]:";
inline constexpr const wchar_t* kDimRdPrmPrompts[] = {kPickArc};
inline constexpr const wchar_t* kDlpmPrompts[] = {kChainageTextHeight, kChainageInterval,
                                                  kStartChainage,      kRouteStart,
                                                  kNextPoint,          kPickArcSegment};

void dimrdprm();
void dlpm();

}  // namespace text
