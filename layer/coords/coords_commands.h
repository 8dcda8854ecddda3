// The handler of the coordinate conversion; its name stands in layer/commands.cpp.
#pragma once

namespace layer {

void CszbcvtCmd();

// cszbcvt's prompts, which its row names.
inline constexpr const wchar_t* kChooseConversion =
    L"选择[澄转北1.5带(0)/澄转北三带(1)/北三带转澄(2)/北1.5带转澄(3)]";
inline constexpr const wchar_t* kPointToConvert = L"\n输入坐标值:";
inline constexpr const wchar_t* kCszbcvtPrompts[] = {kChooseConversion, kPointToConvert};

}  // namespace layer
