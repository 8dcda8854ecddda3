// The handlers of the road width commands; their names and flags stand in object/commands.cpp.
#pragma once

#include "object/road/widths/road_pick.h"
#include "object/road/widths/road_runs.h"

namespace object {

void rdwid();
void rdwidm();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kWidthDimMode =
    L"选择[标总宽度(0)/标注车道宽(1)/详细标注(2)/精度设置(3)]";
inline constexpr const wchar_t* kWidthDecimals = L"输入标注小数点后位数";
inline constexpr const wchar_t* kWidthDimKind = L"选择[标总宽度(0)/标注车道宽(1)/详细标注(2)]";
inline constexpr const wchar_t* kRdwidPrompts[] = {kWidthDimMode, kWidthDecimals, kWidthDimKind};
inline constexpr const wchar_t* kRdwidmPrompts[] = {kWidthDimMode, kWidthDecimals, kWidthDimKind,
                                                    kPickRoadCentreLine, kPickDimPlace};

}  // namespace object
