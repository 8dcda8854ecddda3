// The handlers of the hatch tools; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kPickBoundaryToAdd = L"\n选择需添加到填充实体的边界线:";
inline constexpr const wchar_t* kPatternScaleMode = L"选择[统一比例(0)/缩放倍数(1)]";
inline constexpr const wchar_t* kSelectHatch = L"\n选择HATCH:";
inline constexpr const wchar_t* kPatternScale = L"输入比例";
inline constexpr const wchar_t* kPatternFactor = L"输入倍数";
inline constexpr const wchar_t* kSelectHatchEntitiesPrompts[] = {kSelectHatchEntities};
inline constexpr const wchar_t* kAddHtchLnPrompts[] = {kPickBoundaryToAdd, kSelectHatchEntities};
inline constexpr const wchar_t* kChgHatchPrompts[] = {kPatternScaleMode, kSelectHatch,
                                                      kPatternScale, kPatternFactor};

void delhole();
void viewhtch();
void addhtchln();
void htchAssoc();
void merghtch();
void divhatch();
void ChgHatch();
void HtchData();

}  // namespace text
