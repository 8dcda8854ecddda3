// The handlers of the coordinate mark commands; their names and flags stand in
// object/commands.cpp.
#pragma once

#include "object/tools/shared_helpers/shared_prompts.h"

namespace object {

// Options typed at the point prompt change the settings kept in CoordinatesMemory; the height goes
// to the drawing's text size instead.
void pxazb();
// Changes one setting per run, on the marks selected afterwards.
void chgzb();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kCoordPoint =
    L"\n输入坐标点或[精度(P)/字高(H)/角度(D)/建筑坐标(A)/交点(C)/符号(F)/刷新(U)]:";
// The answers equal the values of CoordMarkSettings::survey.
inline constexpr const wchar_t* kCoordKind = L"选择[建筑坐标(0)/测量坐标(1)]";
inline constexpr const wchar_t* kCoordFollow = L"选择[坐标值固定(0)/坐标值自动刷新(1)]";
// The answer is a menu number, not the character: separatorOfAnswer turns 3 into 58, the colon.
inline constexpr const wchar_t* kCoordSeparator = L"选择[无(0)/空格(1)/等于号(2)/冒号(3)]";
inline constexpr const wchar_t* kCoordAngle = L"输入旋转角度";
inline constexpr const wchar_t* kMarkAnyPoint = L"\n不是交点,也标注吗[是(Y)/否(N)]<N>:";
inline constexpr const wchar_t* kCoordLabelPoint = L"\n输入位置点:";
inline constexpr const wchar_t* kCoordChange =
    L"\n修改[字高(0)/字型(1)/单位(2)/精度(3)/建筑坐标(4)/符号(5)/刷新(6)/十字(7)]";
inline constexpr const wchar_t* kCoordUnit = L"选择单位[米(0)/毫米(1)]";
// Answer 2 brings a fixed value up to date once and leaves the mark fixed.
inline constexpr const wchar_t* kCoordRefresh =
    L"选择[坐标值固定(0)/坐标值自动刷新(1)/固定值刷新(2)]";
inline constexpr const wchar_t* kCoordCross = L"选择[隐藏十字(0)/显示十字(1)]";
// An empty answer takes all the marks.
inline constexpr const wchar_t* kSelectCoordsOrAll = L"\n选择坐标<全选>:";
// kDecimals and kFontHeight come from the shared prompts header.
inline constexpr const wchar_t* kPxazbPrompts[] = {kCoordPoint,     kDecimals,    kFontHeight,
                                                   kCoordAngle,     kCoordKind,   kMarkAnyPoint,
                                                   kCoordSeparator, kCoordFollow, kCoordLabelPoint};
inline constexpr const wchar_t* kChgzbPrompts[] = {kCoordChange,  kFontHeight, kCoordUnit,
                                                   kDecimals,     kCoordKind,  kCoordSeparator,
                                                   kCoordRefresh, kCoordCross, kSelectCoordsOrAll};

}  // namespace object
