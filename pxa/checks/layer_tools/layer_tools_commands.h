// The layer and colour tools' commands.
#pragma once

namespace pxa {

inline constexpr const wchar_t* kColourNumber = L"\n输入颜色号<全部>:";
// In the tests of ChgNormal the answer 0 hides a hatch whose code agrees with its layer, and 1
// leaves it visible.
inline constexpr const wchar_t* kCheckChoice = L"选择[检查用地(0)/检查道路(1)]";
inline constexpr const wchar_t* kColorRGBPrompts[] = {kColourNumber};
inline constexpr const wchar_t* kChgNormalPrompts[] = {kCheckChoice};

void DelLaynm();
void ColorRGB();
void Color256();
void HatchOutLn();
void ChgNormal();

}  // namespace pxa
