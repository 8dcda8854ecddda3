// The ground and pipe-bottom elevation commands.
#pragma once

#include "pipeline/common/pipe_markers.h"
#include "pipeline/selection/pipe_selection.h"

namespace pipeline {

void GetDrainElev();
void GetRainElev();
void GetSewgElev();
void GetSupwtElev();
void ChgDrainHgt();
void ChgRainHgt();
void ChgSewgHgt();

// The pipe-bottom prompts: the way, then by well, by segment, by slope or by the two ends.
inline constexpr const wchar_t* kBottomMode =
    L"选择修改管底标高方式[按井号(0)/按管段(1)/按坡度(2)/按首尾标高(3)]";
inline constexpr const wchar_t* kPickElevLabel = L"\n选择标高标注:";
// Asked at an inner well, where the arriving and leaving pipes may lie at different heights. This
// answer goes to the incoming bottom, the next one to the outgoing.
inline constexpr const wchar_t* kUpperBottom = L"输入上管段的管底标高(m)";
inline constexpr const wchar_t* kLowerBottom = L"输入下管段的管底标高(m)";
// Asked at the first or last well, where one answer sets both bottoms.
inline constexpr const wchar_t* kWellBottom = L"输入管底标高(m)";
inline constexpr const wchar_t* kSegmentStartBottom = L"输入管段起点的管底标高(m)";
inline constexpr const wchar_t* kSegmentEndBottom = L"输入管段终点的管底标高(m)";
inline constexpr const wchar_t* kStartBottom = L"输入起点管底标高(m)";
// Per mille: 2 means a fall of 0.1 m over 50 m.
inline constexpr const wchar_t* kRunSlope = L"输入管线坡度(千分之)";
inline constexpr const wchar_t* kEndBottom = L"输入终点管底标高(m)";
// The numbers offered are the values of Alignment, so the two must change together.
inline constexpr const wchar_t* kAlignment = L"选择[管顶平接(0)/管底平接(1)]";
// The three tables share one order. Only the sixth entry, the segment pick, and the ninth, the run
// selection, differ by kind.
inline constexpr const wchar_t* kChgDrainHgtPrompts[] = {
    kBottomMode,     kPickElevLabel,      kUpperBottom,      kLowerBottom,  kWellBottom,
    kPickDrainLabel, kSegmentStartBottom, kSegmentEndBottom, kSelectDrains, kStartBottom,
    kRunSlope,       kEndBottom,          kAlignment};
inline constexpr const wchar_t* kChgRainHgtPrompts[] = {
    kBottomMode,    kPickElevLabel,      kUpperBottom,      kLowerBottom, kWellBottom,
    kPickRainLabel, kSegmentStartBottom, kSegmentEndBottom, kSelectRains, kStartBottom,
    kRunSlope,      kEndBottom,          kAlignment};
inline constexpr const wchar_t* kChgSewgHgtPrompts[] = {
    kBottomMode,      kPickElevLabel,      kUpperBottom,      kLowerBottom,   kWellBottom,
    kPickSewageLabel, kSegmentStartBottom, kSegmentEndBottom, kSelectSewages, kStartBottom,
    kRunSlope,        kEndBottom,          kAlignment};

}  // namespace pipeline
