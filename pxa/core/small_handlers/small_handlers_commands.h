// The small handlers of the main module's table, named as their commands: they start a jig, show
// a panel, set the hatch gap or print a definition list.
#pragma once

#include "pxa/checks/drafting/drafting_jigs.h"

namespace pxa {

void DimArcLen();
void DrwCompass();
void RiZhao();
void SetEntData();
void TextDim();
void SetBhatch();
void llll();

// The prompts the commands ask; each command's row names its own.
inline constexpr const wchar_t* kHatchGap = L"输入点选的最小间隔距离";
inline constexpr const wchar_t* kPickToList = L"\n选择实体:";
inline constexpr const wchar_t* kSetBhatchPrompts[] = {kHatchGap};
inline constexpr const wchar_t* kLlllPrompts[] = {kPickToList};
inline constexpr const wchar_t* kDimArcLenPrompts[] = {kPickArc, kArcDimensionPlace, kArcTextHeight,
                                                       kArcDecimals};
inline constexpr const wchar_t* kTextDimPrompts[] = {kPickTree};

}  // namespace pxa
