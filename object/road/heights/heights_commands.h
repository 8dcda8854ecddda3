// The handlers of the height commands; their names and flags stand in object/commands.cpp.
#pragma once

#include "object/road/slopes/slopes_commands.h"

namespace object {

void CalBG();
void DimAllBg();
void CalAnyGH();
void HgtToLsd();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kStartPoint = L"\n输入起点:";
inline constexpr const wchar_t* kStartHeight = L"输入起点标高";
inline constexpr const wchar_t* kEndOrSlope = L"\n输入终点或[通过坡度求标高(P)]:";
inline constexpr const wchar_t* kEndHeight = L"输入终点标高";
inline constexpr const wchar_t* kPointToMark = L"\n输入计算点位置:";
inline constexpr const wchar_t* kHeightBasis = L"选择依据[现状标高(0)/设计标高(1)]";
inline constexpr const wchar_t* kQueryOrMark = L"选择[仅查询(0)/标注(1)]";
inline constexpr const wchar_t* kQueryPoint = L"\n输入查询位置:";
inline constexpr const wchar_t* kHeightConversion =
    L"选择[标高转高程点(0)/高程点转标高(1)/数字转标高(2)]";
inline constexpr const wchar_t* kSelectNumberTexts = L"\n选择数字:";
inline constexpr const wchar_t* kCalBGPrompts[] = {kStartPoint,   kStartHeight, kEndOrSlope,
                                                   kSlopePercent, kEndHeight,   kPointToMark};
inline constexpr const wchar_t* kDimAllBgPrompts[] = {kHeightBasis};
inline constexpr const wchar_t* kCalAnyGHPrompts[] = {kQueryOrMark, kQueryPoint};
inline constexpr const wchar_t* kHgtToLsdPrompts[] = {kHeightConversion, kSelectNumberTexts};

}  // namespace object
