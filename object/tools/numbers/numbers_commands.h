// The handlers of the number, text and elevation tools; their names and flags stand in
// object/commands.cpp.
#pragma once

#include "object/tools/shared_helpers/shared_prompts.h"
#include "plandb/helpers/command_input.h"

namespace object {

// The handlers take no arguments and return nothing: input comes through the prompts below, and
// addtxt, myscale, chgbg and the two mark commands keep their settings in numbersMemory.
void addtxt();
void myscale();
void chgbg();
void SjBgbyTxt();
void dimoutbg();
void diminbg();
void inscrk();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kArithmetic = L"选择[加(0)/减(1)/乘(2)/除(3)/百分比(4)/比例(5)]";
// Used twice: for the selection of addtxt and for each pick in its ratio mode.
inline constexpr const wchar_t* kSelectNumbers = L"\n选择数字:";
inline constexpr const wchar_t* kPickTotal = L"\n选择总计数字:";
// Has no line break or colon because M_GetReal adds the default, as in "<12.30>:" after
// kHeightValue.
inline constexpr const wchar_t* kScaleFactor = L"输入缩放的比例";
inline constexpr const wchar_t* kSelectToScale = L"\n选择文字、图块、园或椭圆:";
// Followed by the kept factor: "<1.00>:".
inline constexpr const wchar_t* kMarkScaleOrHeight = L"\n输入缩放比例或[修改字高(H)]";
inline constexpr const wchar_t* kSelectMarksOrAll = L"\n选择标高块[回车全选]:";
inline constexpr const wchar_t* kSelectPlainNumbers = L"\n选择普通数字文字:";
// The letters in brackets must agree with the keywords M_ElevMarkLoop passes to acedInitGet; U is
// accepted for the outdoor command alone.
inline constexpr const wchar_t* kOutdoorMarkPoint =
    L"\n输入位置点或[精度(P)/字体高度(H)/缺省值(D)/坐标下标注(U)]:";
inline constexpr const wchar_t* kIndoorMarkPoint =
    L"\n输入位置点或[精度(P)/字体高度(H)/缺省值(D)]:";
// The digits are the values of ElevSource, and the answer is stored as the source unchanged.
inline constexpr const wchar_t* kHeightSource =
    L"缺省值类型[采集现状标高(0)/采集设计标高(1)/使用Z坐标(2)/使用上次值(3)]";
inline constexpr const wchar_t* kHeightValue = L"输入高度值";
inline constexpr const wchar_t* kPickCoordMark = L"\n选择坐标:";
inline constexpr const wchar_t* kEntrancePoint = L"\n输入插入点或[字体高度(H)]:";
inline constexpr const wchar_t* kReferencePoint = L"\n参照点:";
inline constexpr const wchar_t* kAddTxtPrompts[] = {kArithmetic, kSelectNumbers, kDragPosition,
                                                    kPickTotal};
inline constexpr const wchar_t* kMyScalePrompts[] = {kScaleFactor, kSelectToScale};
inline constexpr const wchar_t* kChgBgPrompts[] = {kMarkScaleOrHeight, kFontHeight,
                                                   kSelectMarksOrAll};
inline constexpr const wchar_t* kSjBgbyTxtPrompts[] = {kSelectPlainNumbers};
// Includes the coordinate mark prompt because U leads on to M_SetZbElev; the indoor list has no
// such prompt.
inline constexpr const wchar_t* kDimOutBgPrompts[] = {
    kOutdoorMarkPoint, kHeightSource, kFontHeight, kDecimals, kHeightValue, kPickCoordMark};
inline constexpr const wchar_t* kDimInBgPrompts[] = {kIndoorMarkPoint, kHeightSource, kFontHeight,
                                                     kDecimals, kHeightValue};

}  // namespace object
