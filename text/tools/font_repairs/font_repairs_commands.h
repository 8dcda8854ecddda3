// The handlers of the font and style repairs; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kStyleSwitch =
    L"选择[全部转单线字体(0)/全部转宋体(1)/全部转黑体(2)]";
inline constexpr const wchar_t* kOldString = L"输入旧字符串:";
inline constexpr const wchar_t* kNewString = L"输入新字符串:";
inline constexpr const wchar_t* kSelectTextsToReplace = L"\n选择需替换的文字实体[回车全选]:";
inline constexpr const wchar_t* kSetTxtStyPrompts[] = {kStyleSwitch};
inline constexpr const wchar_t* kReplacTxtPrompts[] = {kOldString, kNewString,
                                                       kSelectTextsToReplace};

void SetUnTxtSty();
void SetTxtSty();
void ReplacTxt();
void DelShape();

}  // namespace text
