// The handlers of the text attribute and text writing commands; their names and flags stand in
// text/commands.cpp.
#pragma once

namespace text {

void txthgt();
void txtwid();
void txtsiz();
void txtang();
void txtstr();
void textob();
void txtsty();
void Setsty();
void mctext();
void cctext();

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kSelectTextsToChange = L"\n选择需修改的文字:";
inline constexpr const wchar_t* kNewText = L"输入文字";
inline constexpr const wchar_t* kNewTextHeight = L"输入字体高度";
inline constexpr const wchar_t* kNewWidthFactor = L"\n输入宽度因子<1.0>:";
inline constexpr const wchar_t* kNewRotation = L"\n输入旋转角度<0.0>:";
inline constexpr const wchar_t* kNewScale = L"\n输入缩放比例<0.5>:";
inline constexpr const wchar_t* kNewOblique = L"\n输入文字的倾角<0.0>:";
inline constexpr const wchar_t* kWrittenHeight = L"字体高度";
inline constexpr const wchar_t* kWrittenWidthFactor = L"宽度因子";
inline constexpr const wchar_t* kWrittenAngle = L"文字角度";
inline constexpr const wchar_t* kWrittenStart = L"起    点";
inline constexpr const wchar_t* kTxtHgtPrompts[] = {kNewTextHeight, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtWidPrompts[] = {kNewWidthFactor, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtAngPrompts[] = {kNewRotation, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtSizPrompts[] = {kNewScale, kSelectTextsToChange};
inline constexpr const wchar_t* kTextObPrompts[] = {kNewOblique, kSelectTextsToChange};
inline constexpr const wchar_t* kTxtStrPrompts[] = {kSelectTextsToChange, kNewText};
inline constexpr const wchar_t* kWriteTextsPrompts[] = {kWrittenHeight, kWrittenWidthFactor,
                                                        kWrittenAngle, kWrittenStart, kNewText};

}  // namespace text
