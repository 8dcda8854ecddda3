// The facility commands (EpsPlot is the plotting area's).
#pragma once

namespace pxa {

inline constexpr const wchar_t* kPickSlopeLabels = L"\n选择需缩放的坡度标注及箭头:";
inline constexpr const wchar_t* kSlopeLabelFactor = L"输入缩放比例";
inline constexpr const wchar_t* kPoduScalePrompts[] = {kPickSlopeLabels, kSlopeLabelFactor};

void InsertGXBlk();
void PoduScale();

}  // namespace pxa
