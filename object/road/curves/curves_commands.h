// The handlers of the curve commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void MakeHHCurve();
void MkArcTang();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSelectTwoLines = L"\n选择两相交直线或多段线:";
inline constexpr const wchar_t* kCurveRadius = L"输入半径";
// Followed by the default length: "<70.00>:".
inline constexpr const wchar_t* kTransitionLength = L"\n输入缓和曲线长或[设计速度(V)]";
inline constexpr const wchar_t* kDesignSpeed = L"输入设计车速";
inline constexpr const wchar_t* kCurveLabelPoint = L"\n插入点:";
inline constexpr const wchar_t* kSelectArcsOrAllRoads = L"\n选择圆弧<全部道路中线>:";
inline constexpr const wchar_t* kMakeHHCurvePrompts[] = {
    kSelectTwoLines, kCurveRadius, kTransitionLength, kDesignSpeed, kCurveLabelPoint};
inline constexpr const wchar_t* kMkArcTangPrompts[] = {kSelectArcsOrAllRoads};

}  // namespace object
