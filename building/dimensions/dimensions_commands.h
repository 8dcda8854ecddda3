// The handler of the continuous dimension; its name and flags stand in building/commands.cpp.
#pragma once

namespace building {

// The prompts the command asks, in order. Its row names none: it asks nothing until the system
// library's dimension block is found.
inline constexpr const wchar_t* kFirstPoint = L"\n第一点:";
inline constexpr const wchar_t* kSecondPoint = L"\n第二点:";
inline constexpr const wchar_t* kDimensionLinePlace = L"\n输入尺寸线位置<不偏移>:";
inline constexpr const wchar_t* kNextPoint = L"\n下一点[回退(U)/精度(D)]:";
inline constexpr const wchar_t* kDecimals = L"输入小数点后位数";

void ContDim();

}  // namespace building
