// The handlers of the Boolean tools; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kBooleanKind = L"选择[并集(0)/交集(1)/差集(2)]";
inline constexpr const wchar_t* kPickClosedCurve1 = L"\n 选择闭合曲线1: ";
inline constexpr const wchar_t* kPickClosedCurve2 = L"\n 选择闭合曲线2: ";
inline constexpr const wchar_t* kSelectImageEntities = L"\n选择图像实体:";
inline constexpr const wchar_t* kClipFirstPoint = L"\n输入第一点或[选线(P)]:";
inline constexpr const wchar_t* kClipSecondPoint = L"\n输入第二点:";
inline constexpr const wchar_t* kPickClipBoundary = L"\n选择闭合剪裁边界线: ";
inline constexpr const wchar_t* kPlineBoolPrompts[] = {kBooleanKind, kPickClosedCurve1,
                                                       kPickClosedCurve2};
inline constexpr const wchar_t* kHtchBoolPrompts[] = {kSelectHatchEntities, kClipFirstPoint,
                                                      kClipSecondPoint, kPickClipBoundary};
inline constexpr const wchar_t* kImgBoolPrompts[] = {kSelectImageEntities, kClipFirstPoint,
                                                     kClipSecondPoint, kPickClipBoundary};

void plinebool();
void htchbool();
void imgBool();

}  // namespace text
