// The handlers of the text file and text repair commands; their names and flags stand in
// text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kSearchedText = L"输入文字";
inline constexpr const wchar_t* kFromStartOrLast = L"选择[从头开始(0)/继续上次(1)]";
inline constexpr const wchar_t* kGoOnOrBack = L"\n任意键继续或[退出(ESC)/回退(U)]:";
inline constexpr const wchar_t* kSelectTexts = L"\n选择文字:";
inline constexpr const wchar_t* kFindTxtPrompts[] = {kSearchedText, kFromStartOrLast, kGoOnOrBack};
inline constexpr const wchar_t* kSelectTextsPrompts[] = {kSelectTexts};

void textin();
void textout();
void unicode();
void findtxt();
void chgtomtxt();
void addundln();

}  // namespace text
