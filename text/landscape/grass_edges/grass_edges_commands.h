// The handlers of the grass-edge and flower-bed commands; their names stand in text/commands.cpp.
#pragma once

#include "plandb/helpers/outlines.h"
#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own. The point and trace
// modes go on with the enabler's outline questions.
inline constexpr const wchar_t* kGrassModes = L"选择[点选(0)/选物(1)/绘边(2)/尖角长度(3)]";
inline constexpr const wchar_t* kBedModes = L"选择[点选(0)/选物(1)/绘边(2)/参数(3)]";
inline constexpr const wchar_t* kDrawingModes = L"选择[点选(0)/选物(1)/绘边(2)]";
inline constexpr const wchar_t* kToothLength = L"尖角长度";
inline constexpr const wchar_t* kBedDoubleLine = L"花坛双线宽度";
inline constexpr const wchar_t* kPickClosedCurve = L"\n选择闭合曲线:";
inline constexpr const wchar_t* kDrawGrassPrompts[] = {kGrassModes,     kPointInsideBoundary,
                                                       kSelectEntities, kTraceFirstPoint,
                                                       kToothLength,    kDrawingModes};
inline constexpr const wchar_t* kFlwBordPrompts[] = {
    kBedModes,    kPointInsideBoundary, kPickClosedCurve, kTraceFirstPoint,
    kToothLength, kBedDoubleLine,      kDrawingModes};

void DrawGrass();
void FlwBord();

}  // namespace text
