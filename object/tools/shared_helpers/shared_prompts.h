// The prompts that commands of several areas ask with the same words.
#pragma once

namespace object {

inline constexpr const wchar_t* kFontHeight = L"输入字体高度";
inline constexpr const wchar_t* kDecimals = L"输入小数点后位数";

}  // namespace object
