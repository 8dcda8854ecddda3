// The handlers of the block count and the arrows; their names and flags stand in
// object/commands.cpp.
#pragma once

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/outlines.h"

namespace object {

void tjtukuai();
void mkArrow();

// mkArrow's prompts: the kind of arrow, then a traced path, two points or a curve and a direction,
// and the block dragged into place.
inline constexpr const wchar_t* kArrowMode =
    L"选择[多段线箭头(0)/两点插入箭头块(1)/参照插入箭头块(2)]";
inline constexpr const wchar_t* kArrowFirstPoint = L"\n第一点:";
inline constexpr const wchar_t* kArrowDirection = L"\n方向点:";
inline constexpr const wchar_t* kPickArrowCurve = L"\n选择曲线实体:";
inline constexpr const wchar_t* kMkArrowPrompts[] = {kArrowMode,       kTraceFirstPoint,
                                                     kArrowFirstPoint, kArrowDirection,
                                                     kPickArrowCurve,  kDragPosition};

}  // namespace object
