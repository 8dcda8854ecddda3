// The handlers of the junction commands; their names and flags stand in object/commands.cpp.
#pragma once

#include "object/tools/curves/curves_commands.h"

namespace object {

void rdbk();
void rdbkmen();
void qfillet();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kJunctionPoint = L"\n输入交叉口交点或[中线断开(B)/环形交叉(H)]:";
inline constexpr const wchar_t* kIslandRadius = L"输入内圆半径";
inline constexpr const wchar_t* kRingLaneWidth = L"输入车道宽";
inline constexpr const wchar_t* kRingSidewalkWidth = L"输入人行道宽";
inline constexpr const wchar_t* kRingArcRadius = L"输入弯道圆弧半径";
inline constexpr const wchar_t* kRoundaboutPoint = L"\n输入交叉口交点:";
// Followed by the last radius: "<12.00>".
inline constexpr const wchar_t* kFilletRadius = L"\n输入圆角半径或[获取半径(G)]";
inline constexpr const wchar_t* kPickRadiusArc = L"\n选择需获取半径的圆弧:";
inline constexpr const wchar_t* kRdbkmenPrompts[] = {kJunctionPoint, kIslandRadius,
                                                     kRingLaneWidth, kRingSidewalkWidth,
                                                     kRingArcRadius, kRoundaboutPoint};
inline constexpr const wchar_t* kQfilletPrompts[] = {kFilletRadius, kPickRadiusArc, kFirstSegment,
                                                     kSecondSegment};

}  // namespace object
