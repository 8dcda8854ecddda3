// The handlers of the shadow-band and shrub-clump commands; their names stand in text/commands.cpp.
#pragma once

#include "plandb/helpers/outlines.h"
#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own. DrawShadow's
// point and trace choices go on with the enabler's outline questions.
inline constexpr const wchar_t* kShadowChoice =
    L"选择[阴影角度(0)/阴影长度(1)/点选(2)/选实体(3)/描边(4)]";
inline constexpr const wchar_t* kShadowAngle = L"输入阴影角度";
inline constexpr const wchar_t* kShadowLength = L"输入阴影长度";
inline constexpr const wchar_t* kClumpStart = L"\n输入起点或[长度(L)/角度(A)/填充(H)]:";
inline constexpr const wchar_t* kClumpArcLength = L"输入长度值";
inline constexpr const wchar_t* kClumpArcAngle = L"输入角度值";
inline constexpr const wchar_t* kClumpFillStyle = L"选择填充式样[无(0)/竹(1)/灌木(2)/草地(3)]";
inline constexpr const wchar_t* kDrawShadowPrompts[] = {kShadowChoice,          kShadowAngle,
                                                        kShadowLength,          kPointInsideBoundary,
                                                        kSelectClosedPolylines, kTraceFirstPoint};
inline constexpr const wchar_t* kMyCloudPrompts[] = {kClumpStart, kClumpArcLength, kClumpArcAngle,
                                                     kClumpFillStyle};

void DrawShadow();
void myCloud();

}  // namespace text
