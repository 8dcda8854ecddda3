// The building edit commands.
#pragma once

#include "building/common/building_selection.h"

namespace building {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kBuildingTypePrompt =
    L"[0-住宅 1-商业 2-办公 3-文化 4-体育 5-医疗 6-学校]\n"
    L"[7-工业 8-仓储 9-站场 10-车库 11-市政 12-不算面积 13-其它]\n选择建筑类型";
// 0 and 101 are refused and 100 is taken; a refused answer leaves the buildings as they were.
inline constexpr const wchar_t* kFloorsPrompt = L"输入建筑层数";
inline constexpr const wchar_t* kPodiumFloorsPrompt = L"输入群房层数";
// Negative answers are refused, but there is no cap at 100 as for the floors: 300 is stored.
inline constexpr const wchar_t* kUndergroundFloorsPrompt = L"输入地下层数";
inline constexpr const wchar_t* kGradientKindPrompt =
    L"[0-直线形 1-圆柱形 2-反转圆柱形 3-球形 4-反转球形]\n"
    L"[5-半球形 6-反转半球形 7-曲线形 8-反转曲线形]\n输入颜色渐变类型";
inline constexpr const wchar_t* kElevationPrompt = L"输入标高";
// An answer of 0 is refused here and for the offset, but taken for the line width.
inline constexpr const wchar_t* kTextHeightPrompt = L"输入文字高度";
inline constexpr const wchar_t* kOffsetPrompt = L"输入内线偏移距离";
inline constexpr const wchar_t* kLineWidthPrompt = L"输入线宽";
// Asked and shown in degrees, stored in radians: 90 becomes pi / 2.
inline constexpr const wchar_t* kGradientAnglePrompt = L"输入颜色渐变角度";
inline constexpr const wchar_t* kShadowAnglePrompt = L"输入阴影角度";
inline constexpr const wchar_t* kShadowLengthPrompt = L"输入阴影长度参数";
// Each number in the brackets is the index into kColourMenu, so 2 runs editGradientAngle. The
// prompt and the table must change together.
inline constexpr const wchar_t* kColourMenuPrompt =
    L"选择修改[起始颜色(0)/终止颜色(1)/渐变角度(2)/渐变类型(3)]";
inline constexpr const wchar_t* kShadowMenuPrompt =
    L"选择修改[阴影颜色(0)/阴影角度(1)/阴影长度(2)]";
// The numbers pick entries 0 to 4 of kSwitchEdits through kSwitchMenu, so the two orders must stay
// the same.
inline constexpr const wchar_t* kSwitchMenuPrompt =
    L"选择修改是否[显示填充(0)/显示层数(1)/显示阴影(2)/显示内线(3)/为现状建筑(4)]";
// 0 and 1 are also the places in kMaterialKinds.
inline constexpr const wchar_t* kMaterialMenuPrompt = L"选择修改[墙面材质(0)/屋顶材质(1)]";
inline constexpr const wchar_t* kSelectRedLine = L"\n选择用地红线（闭合多段线）:";

// The value prompt offers the first selected building's value, so Enter gives that value to the
// whole selection.
inline constexpr const wchar_t* kChgBudTypePrompts[] = {kSelectBuildings, kBuildingTypePrompt};
inline constexpr const wchar_t* kChgFloorPrompts[] = {kSelectBuildings, kFloorsPrompt};
inline constexpr const wchar_t* kChgBlankflrsPrompts[] = {kSelectBuildings, kPodiumFloorsPrompt};
inline constexpr const wchar_t* kChgUnderflrsPrompts[] = {kSelectBuildings,
                                                          kUndergroundFloorsPrompt};
inline constexpr const wchar_t* kChgBudElevPrompts[] = {kSelectBuildings, kElevationPrompt};
inline constexpr const wchar_t* kChgBudLnWidPrompts[] = {kSelectBuildings, kLineWidthPrompt};
inline constexpr const wchar_t* kChgBudOffsetPrompts[] = {kSelectBuildings, kOffsetPrompt};
inline constexpr const wchar_t* kChgBudTxthgtPrompts[] = {kSelectBuildings, kTextHeightPrompt};
// A colour is picked in the colour dialog.
inline constexpr const wchar_t* kChgBudColorPrompts[] = {kColourMenuPrompt, kSelectBuildings,
                                                         kGradientAnglePrompt, kGradientKindPrompt};
// One run asks at most one of the last two, since each belongs to its own menu choice; choice 0
// opens the colour dialog instead.
inline constexpr const wchar_t* kChgBudShadowPrompts[] = {kShadowMenuPrompt, kSelectBuildings,
                                                          kShadowAnglePrompt, kShadowLengthPrompt};
// The switch asked then names the one chosen ("选择是否显示填充[否(0)/是(1)]").
inline constexpr const wchar_t* kChgBugViewFlgPrompts[] = {kSwitchMenuPrompt, kSelectBuildings};
inline constexpr const wchar_t* kChgMatNamePrompts[] = {kMaterialMenuPrompt, kSelectBuildings};
inline constexpr const wchar_t* kSelectBuildingsPrompts[] = {kSelectBuildings};
inline constexpr const wchar_t* kTjAreaPrompts[] = {kSelectRedLine};

// Values of the selected buildings.
void ChgBudType();
void ChgFloor();
void ChgBlankflrs();
void ChgUnderflrs();
void ChgBudElev();
void ChgBudLnWid();
void ChgBudOffset();
void ChgBudTxthgt();
// Menus of sub-commands, each with its remembered choice.
void ChgBudColor();
void ChgBudShadow();
void ChgBugViewFlg();
void ChgMatName();
// Dialogs and the indicator table.
void ChgFlrhgts();
void BudList();
void SetBudParm();
// Needs exactly one polyline, and changes the view by zooming to it before it looks for buildings.
void tjarea();

}  // namespace building
