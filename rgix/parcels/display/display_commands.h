// The handlers of the parcel display commands; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

// Declares the parcel display commands as functions without arguments or results, together with
// the texts they ask with. The single prompts are named constants, and the arrays below gather
// them in asking order for the switch commands. The switch table in display_switches.cpp uses the
// same constants, so a changed text reaches both places.
void ShowLandSolid();
void ShowLandCode();
void ShowLandBorder();
void ShowLandCircle();
void ShowLandAir();
void ShowLandShare();
void ShowLandPat();
void ShowLandLink();
void ChgLandOldFlg();
void ShowLandRgix();
void ShowLandName();
void ChgLandMulColor();
void ChgLandColor();
void ResetLandColor();
void ChgLandTxtSty();

// The prompts the commands ask, in order; each command's row names its own. A display switch asks
// for parcels (Enter takes all), then its new state.
inline constexpr const wchar_t* kShowFill = L"选择是否显示色块[否(0)/是(1)]";
// These questions take 0 or 1, and ShowLandFlag stores any other nonzero answer as 1.
inline constexpr const wchar_t* kShowCode = L"选择是否显示用地代码[否(0)/是(1)]";
inline constexpr const wchar_t* kShowOutline = L"选择是否显示地块边界[否(0)/是(1)]";
inline constexpr const wchar_t* kShowHollowCircle = L"选择是否显示代码空心圆圈[否(0)/是(1)]";
inline constexpr const wchar_t* kShowFacilities = L"选择是否显示公共服务设施块[否(0)/是(1)]";
inline constexpr const wchar_t* kShowPattern = L"选择是否显示填充图案[否(0)/是(1)]";
inline constexpr const wchar_t* kShowLeader = L"选择是否显示指标块引线[否(0)/是(1)]";
// Unlike its neighbours, this question sets the parcel's oldflg rather than a view flag.
inline constexpr const wchar_t* kMarkCurrentState = L"选择是否为现状用地[否(0)/是(1)]";
inline constexpr const wchar_t* kShowIndexBlock = L"选择是否显示指标块[否(0)/是(1)]";
inline constexpr const wchar_t* kShowUnitName = L"选择是否显示单位名称[否(0)/是(1)]";
// Asks for a point, not a number, and belongs to none of the arrays below.
inline constexpr const wchar_t* kLegendPoint = L"\n输入图例插入点:";
// An array's order is the order of the questions: the parcels first, then the new state.
inline constexpr const wchar_t* kShowLandSolidPrompts[] = {kPickLandsOrAll, kShowFill};
inline constexpr const wchar_t* kShowLandCodePrompts[] = {kPickLandsOrAll, kShowCode};
inline constexpr const wchar_t* kShowLandBorderPrompts[] = {kPickLandsOrAll, kShowOutline};
// Both prompts of this command are declared outside this header, and the second is also the
// question of switch 3.
inline constexpr const wchar_t* kShowLandCirclePrompts[] = {kPickLandsOrAll, kChooseCodeCircle};
inline constexpr const wchar_t* kShowLandAirPrompts[] = {kPickLandsOrAll, kShowHollowCircle};
inline constexpr const wchar_t* kShowLandSharePrompts[] = {kPickLandsOrAll, kShowFacilities};
inline constexpr const wchar_t* kShowLandPatPrompts[] = {kPickLandsOrAll, kShowPattern};
inline constexpr const wchar_t* kShowLandLinkPrompts[] = {kPickLandsOrAll, kShowLeader};
inline constexpr const wchar_t* kChgLandOldFlgPrompts[] = {kPickLandsOrAll, kMarkCurrentState};
inline constexpr const wchar_t* kShowLandRgixPrompts[] = {kPickLandsOrAll, kShowIndexBlock};
inline constexpr const wchar_t* kShowLandNamePrompts[] = {kPickLandsOrAll, kShowUnitName};

}  // namespace rgix
