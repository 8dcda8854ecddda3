// The handlers of the text arrangement commands; their names and flags stand in
// text/commands.cpp.
#pragma once

#include "text/tools/texts/texts_commands.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kPickTextToExplode = L"\n选择需炸开的文字:";
inline constexpr const wchar_t* kSelectTextsToJoin = L"\n选择需连接的文字:";
inline constexpr const wchar_t* kPickReferenceLine = L"\n选择参照直线:";
inline constexpr const wchar_t* kLeftAlignPoint = L"输入列左对齐点";
inline constexpr const wchar_t* kCentreAlignPoint = L"输入列对中点";
inline constexpr const wchar_t* kRightAlignPoint = L"输入列右对齐点";
inline constexpr const wchar_t* kRowAlignPoint = L"输入行对齐点";
inline constexpr const wchar_t* kTxtExpPrompts[] = {kPickTextToExplode};
inline constexpr const wchar_t* kTxtLnkPrompts[] = {kSelectTextsToJoin};
inline constexpr const wchar_t* kTxtByLnPrompts[] = {kPickReferenceLine, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtLefPrompts[] = {kLeftAlignPoint, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtCenPrompts[] = {kCentreAlignPoint, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtRigPrompts[] = {kRightAlignPoint, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtLinePrompts[] = {kRowAlignPoint, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtEqdPrompts[] = {kSelectTextsToChange};

void txtexp();
void txtlnk();
void txtbyln();
void txtlef();
void txtcen();
void txtrig();
void txtline();
void txteqd();

}  // namespace text
