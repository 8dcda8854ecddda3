// The handler of the terrain section; its name and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts DxSect asks, in order.
inline constexpr const wchar_t* kSectionStart = L"\n输入起点或[选曲线(O)]:";
inline constexpr const wchar_t* kPickSectionCurve = L"\n选择曲线:";
inline constexpr const wchar_t* kSectionStep = L"输入步长";
inline constexpr const wchar_t* kSectionZFactor = L"沿Z方向放大倍数";
inline constexpr const wchar_t* kSectionInsertion = L"\n插入点:";
inline constexpr const wchar_t* kDxSectPrompts[] = {
    kSectionStart, kPickSectionCurve, kEndPoint, kSectionStep, kSectionZFactor, kSectionInsertion};

void DxSect();

}  // namespace text
