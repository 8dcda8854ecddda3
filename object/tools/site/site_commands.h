// The handlers of the site tools; their names and flags stand in object/commands.cpp.
#pragma once

#include "plandb/helpers/outlines.h"

namespace object {

// The handlers take no arguments and report nothing back: a cancelled prompt simply ends the
// command.
void offsetbud();
void singtodub();
void trimfenc();
void parkln();
void multree();
void MkBudShdw();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kBuildingOffset = L"输入偏移距离";
inline constexpr const wchar_t* kDoubleLineWidth = L"输入宽度";
inline constexpr const wchar_t* kSelectCurvesToDouble = L"\n选择曲线:";
inline constexpr const wchar_t* kPickFenceBoundary = L"\n选择边界线:";
inline constexpr const wchar_t* kStallLength = L"输入长度";
// Same wording as kDoubleLineWidth but a separate constant, so editing one leaves the other
// command's prompt as it is.
inline constexpr const wchar_t* kStallWidth = L"输入宽度";
inline constexpr const wchar_t* kPickStallCurve = L"\n选择曲线:";
inline constexpr const wchar_t* kStallSide = L"\n方向?";
// The letters in brackets must agree with the keyword list that multree passes and with its
// comparison against B.
inline constexpr const wchar_t* kTreeBoundary = L"\n选择边界或[树种图块(B)/圆圈(C)]:";
inline constexpr const wchar_t* kPickTreeBlock = L"\n选择实体:";
inline constexpr const wchar_t* kTreeDistance = L"输入树中心至边界线的距离";
inline constexpr const wchar_t* kTreeSpacing = L"输入相邻两棵树中心之间的距离";
inline constexpr const wchar_t* kTreeSide = L"\n方向:";
inline constexpr const wchar_t* kSelectFootprints = L"\n选择闭合多段线:";
inline constexpr const wchar_t* kSunAngle = L"输入太阳角度";
inline constexpr const wchar_t* kBuildingHeight = L"输入建筑高度";
// kPointInsideBoundary is not defined here; it comes in through the outlines.h include.
inline constexpr const wchar_t* kOffsetbudPrompts[] = {kPointInsideBoundary, kBuildingOffset};
inline constexpr const wchar_t* kSingtodubPrompts[] = {kDoubleLineWidth, kSelectCurvesToDouble};
inline constexpr const wchar_t* kTrimfencPrompts[] = {kPickFenceBoundary};
// The last two are asked again for each further curve but listed once.
inline constexpr const wchar_t* kParklnPrompts[] = {kStallLength, kStallWidth, kPickStallCurve,
                                                    kStallSide};
// Not all of these appear in a run: the block pick follows the B keyword, the distances follow
// either keyword, and the side is asked when the distance is above zero.
inline constexpr const wchar_t* kMultreePrompts[] = {kTreeBoundary, kPickTreeBlock, kTreeDistance,
                                                     kTreeSpacing, kTreeSide};
inline constexpr const wchar_t* kMkBudShdwPrompts[] = {kSelectFootprints, kSunAngle,
                                                       kBuildingHeight};

}  // namespace object
