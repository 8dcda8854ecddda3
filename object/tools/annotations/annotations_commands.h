// The handlers of the dimension commands; their names and flags stand in object/commands.cpp.
#pragma once

#include "object/tools/shared_helpers/shared_prompts.h"

namespace object {

void mydim();
void ChangeDim();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kDimStart =
    L"\n输入标注起点或[字体高度(H)/精确度(U)/捕捉(S)/前缀(F)/后缀(L)]<连续标注>:";
inline constexpr const wchar_t* kDimNextPoint = L"\n标注的下一点:";
inline constexpr const wchar_t* kPrefixText = L"输入前缀字符";
inline constexpr const wchar_t* kSuffixText = L"输入后缀字符";
inline constexpr const wchar_t* kDimChange =
    L"选择修改[字高(0)/精度(1)/前缀(2)/后缀(3)/箭头块缩放(4)/文字替代(5)]";
inline constexpr const wchar_t* kArrowBlockScale = L"输入箭头块缩放比例";
inline constexpr const wchar_t* kTextOverride = L"选择[取消文字替代(0)/使用文字替代(1)]";
inline constexpr const wchar_t* kSelectDimsToChange = L"\n选择需要修改的标注:";
inline constexpr const wchar_t* kMyDimPrompts[] = {kDimStart, kDimNextPoint, kFontHeight,
                                                   kDecimals, kPrefixText,   kSuffixText};
inline constexpr const wchar_t* kChangeDimPrompts[] = {
    kDimChange,  kFontHeight,      kDecimals,     kPrefixText,
    kSuffixText, kArrowBlockScale, kTextOverride, kSelectDimsToChange};

}  // namespace object
