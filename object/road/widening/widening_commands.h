// The handlers of the widening and corner form commands; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void cvtrp();
void tuokuan();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kWidenMode = L"选择[参数设置(0)/自动(1)/人工(2)]";
inline constexpr const wchar_t* kTaperLength = L"输入缓冲段长度";
inline constexpr const wchar_t* kSectionLength = L"输入直线段长度";
inline constexpr const wchar_t* kWidenWidth = L"输入拓宽的宽度";
inline constexpr const wchar_t* kSelectJunctionArcs = L"\n选择交叉口圆弧<退出>:";
inline constexpr const wchar_t* kPickCornerArc = L"\n选择圆弧段:";
inline constexpr const wchar_t* kPickFirstSide = L"\n选择跟圆弧一端相连的线段:";
inline constexpr const wchar_t* kPickSecondSide = L"\n选择跟圆弧另一端相连的线段:";
inline constexpr const wchar_t* kCornerDirection = L"选择[圆角转方角(0)/方角转圆角(1)]";
inline constexpr const wchar_t* kSquareCornerMethod = L"选择方角处理方式[按半径值(0)/按路缘石(1)]";
inline constexpr const wchar_t* kTuokuanPrompts[] = {
    kWidenMode,          kTaperLength,   kSectionLength, kWidenWidth,
    kSelectJunctionArcs, kPickCornerArc, kPickFirstSide, kPickSecondSide};
inline constexpr const wchar_t* kCvtrpPrompts[] = {kCornerDirection, kSquareCornerMethod};

}  // namespace object
