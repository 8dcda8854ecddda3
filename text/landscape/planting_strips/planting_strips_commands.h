// The handlers of the hedge and gravel-path commands; their names stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"
#include "text/landscape/common/piece_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kHedgeStart = L"\n输入起点或[绿篱宽度(W)/选曲线(O)]:";
inline constexpr const wchar_t* kHedgeNextPoint = L"\n输入下一点或[圆弧(A)]:";
inline constexpr const wchar_t* kHedgeArcPoint = L"\n输入第二点:";
inline constexpr const wchar_t* kHedgeWidth = L"输入绿篱宽度";
inline constexpr const wchar_t* kGravelStart =
    L"\n指定起点或[碎石路宽度(W)/填充图案(H)/选曲线生成(O)]:";
inline constexpr const wchar_t* kGravelWidth = L"输入碎石路宽度";
inline constexpr const wchar_t* kGravelPattern =
    L"选择图案[卵石(0)/卵石(1)/卵石(2)/片石(3)/片石(4)]";
inline constexpr const wchar_t* kMkLvLiPrompts[] = {kHedgeStart, kHedgeNextPoint, kHedgeArcPoint,
                                                    kHedgeWidth, kSelectCurveEntities};
inline constexpr const wchar_t* kStoneRoadPrompts[] = {kGravelStart,   kNextPointOrArc,
                                                       kSecondPoint,   kGravelWidth,
                                                       kGravelPattern, kSelectCurveEntities};

void mkLvLi();
void StoneRoad();

}  // namespace text
