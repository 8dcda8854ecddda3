// The road statistics and band commands.
#pragma once

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/road_outlines.h"

namespace pxa {

inline constexpr const wchar_t* kPickInformationLines = L"\n选择多个道路信息线:";
// An Enter here leads on to kLandArea, where the area is typed.
inline constexpr const wchar_t* kPickLandOutline = L"\n选择闭合多段线<输入面积>:";
inline constexpr const wchar_t* kLandArea = L"\n输入用地面积:";
// The numbers are the values kept in RoadStatsMemory::bandMode, so they must change together.
inline constexpr const wchar_t* kBandLineKind = L"选择[道路信息线(0)/道路中线(1)]";
inline constexpr const wchar_t* kPickAllInformationLines = L"\n选择道路信息线<全部>:";
inline constexpr const wchar_t* kPickAllCentreLines = L"\n选择道路中线<全部>:";
// The numbers are the values of RoadStatsMemory::lengthMode, which MulCurLen branches on.
inline constexpr const wchar_t* kLengthMode = L"选择[两点直线(0)/两点曲线(1)/多点直线(2)]";
inline constexpr const wchar_t* kCurvesToMeasure = L"\n按次序选择曲线:";
inline constexpr const wchar_t* kRunFirstPoint = L"\n指定第一点:";
// C is accepted here as well and closes the run on its first point.
inline constexpr const wchar_t* kRunNextPoint = L"\n指定下一点[回退(U)]:";
inline constexpr const wchar_t* kPickAllRedLines = L"\n选择道路红线<全部>:";
// In the order asked; the last one appears when no outline is picked.
inline constexpr const wchar_t* kRoadMiDuPrompts[] = {kPickInformationLines, kPickLandOutline,
                                                      kLandArea};
// The answer to the first decides which of the other two is asked.
inline constexpr const wchar_t* kHtchRdSingPrompts[] = {kBandLineKind, kPickAllInformationLines,
                                                        kPickAllCentreLines};
// Two points, or a start, curves and an end, or runs of points; the label then dragged.
inline constexpr const wchar_t* kMulCurLenPrompts[] = {
    kLengthMode,    kChainStartPoint, kCurvesToMeasure, kChainEndPoint,
    kRunFirstPoint, kRunNextPoint,    kDragPosition};

void RoadMiDu();
void HtchRdSing();
void MulCurLen();
void HatchRoad();

}  // namespace pxa
