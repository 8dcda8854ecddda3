// The handlers of the land-use drawing tools; their names and flags stand in object/commands.cpp.
#pragma once

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/outlines.h"

namespace object {

void mtsld();
void lkpln();
void hgrass();
void resetlaycr();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSelectCurvesToHatch = L"\n按次序选择曲线实体:";
inline constexpr const wchar_t* kLandUseCode = L"输入用地性质";
// Followed by the last diameter: "<3.50>:".
inline constexpr const wchar_t* kGrassDiameter = L"\n输入直径或[填充图案比例(S)]";
inline constexpr const wchar_t* kGrassPatternScale = L"输入距离";
inline constexpr const wchar_t* kMtsldPrompts[] = {kSelectCurvesToHatch, kLandUseCode};
inline constexpr const wchar_t* kLkplnPrompts[] = {kCurvesInOrder};
inline constexpr const wchar_t* kHgrassPrompts[] = {kGrassDiameter, kGrassPatternScale,
                                                    kDragPosition};

}  // namespace object
