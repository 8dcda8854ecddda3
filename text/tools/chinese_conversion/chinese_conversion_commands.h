// The handler of Fan2Jian; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts Fan2Jian asks, in order; a change of codes then asks to go on with its count.
inline constexpr const wchar_t* kConversionKind =
    L"选择[文字简转繁(0)/文字繁转简(1)/内码简转繁(2)/内码繁转简(3)]";
inline constexpr const wchar_t* kSelectTextsOrAll = L"\n选择文字[回车全部]:";
inline constexpr const wchar_t* kFan2JianPrompts[] = {kConversionKind, kSelectTextsOrAll};

void Fan2Jian();

}  // namespace text
