// The handlers of the green-region area; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts CalGreenReg asks, in order.
inline constexpr const wchar_t* kGreenAreaMode = L"选择[计算面积(0)/检查重叠(1)]";
inline constexpr const wchar_t* kSelectGreenRegions = L"\n选择绿地实体:";
inline constexpr const wchar_t* kCalGreenRegPrompts[] = {kGreenAreaMode, kSelectGreenRegions};

void PxaGreenReg();
void CalGreenReg();

}  // namespace text
