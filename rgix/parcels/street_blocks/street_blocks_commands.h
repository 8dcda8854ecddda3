// The handlers of the street-block commands; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"

namespace rgix {

void AddMLandDlg();
void MakeMLandDlg();
void LinkMLand();
void ChgMLandView();
void ChgMLandPrm();
void ChgMLandPat();
void ChgMLandOpt();

// The prompts the commands ask, in order; each command's row names its own. The palette asks in
// its buttons.
inline constexpr const wchar_t* kPickStreetBlocks = L"\n选择街区地块对象:";
inline constexpr const wchar_t* kChooseStreetBlockView =
    L"选择显示[色块(0)/边界(1)/图案(2)/指标块(3)]";
inline constexpr const wchar_t* kChooseStreetBlockRange =
    L"选择修改[容积率(0)/建筑密度(1)/绿地率(2)/总建面(3)/居住建面(4)/建筑限高(5)]";
inline constexpr const wchar_t* kChooseStreetBlockPattern =
    L"选择修改[图案名称(0)/图案角度(1)/图案比例(2)]";
inline constexpr const wchar_t* kChooseStreetBlockOption =
    L"选择修改[地块编号(0)/主导性质(1)/指标块比例(2)]";
inline constexpr const wchar_t* kChooseLinkMode = L"选择[人工(0)/自动(1)]";
inline constexpr const wchar_t* kLeastFloorAreaRatio = L"输入最小容积率";
inline constexpr const wchar_t* kMostFloorAreaRatio = L"输入最大容积率";
inline constexpr const wchar_t* kLeastCoverage = L"输入最小建筑密度";
inline constexpr const wchar_t* kMostCoverage = L"输入最大建筑密度";
inline constexpr const wchar_t* kLeastGreenRatio = L"输入最小绿地率";
inline constexpr const wchar_t* kMostGreenRatio = L"输入最大绿地率";
inline constexpr const wchar_t* kLeastFloorArea = L"输入最小总建筑面积";
inline constexpr const wchar_t* kMostFloorArea = L"输入最大总建筑面积";
inline constexpr const wchar_t* kLeastHousingArea = L"输入最小总居住建筑面积";
inline constexpr const wchar_t* kMostHousingArea = L"输入最大总居住建筑面积";
inline constexpr const wchar_t* kLeastHeightLimit = L"输入最小建筑限高";
inline constexpr const wchar_t* kMostHeightLimit = L"输入最大建筑限高";
inline constexpr const wchar_t* kStreetBlockPatternScale = L"输入图案比例";
inline constexpr const wchar_t* kStreetBlockPatternAngle = L"输入图案角度";
inline constexpr const wchar_t* kStreetBlockIndexScale = L"输入指标块比例";
inline constexpr const wchar_t* kShowStreetBlockPattern = L"选择是否显示图案[否(0)/是(1)]";
inline constexpr const wchar_t* kShowStreetBlockFill = L"选择是否显示色块[否(0)/是(1)]";
inline constexpr const wchar_t* kShowStreetBlockOutline = L"选择是否显示边界[否(0)/是(1)]";
inline constexpr const wchar_t* kShowStreetBlockIndex = L"选择是否显示指标块[否(0)/是(1)]";
inline constexpr const wchar_t* kChgMLandViewPrompts[] = {
    kChooseStreetBlockView,  kPickStreetBlocks,       kShowStreetBlockFill,
    kShowStreetBlockOutline, kShowStreetBlockPattern, kShowStreetBlockIndex};
inline constexpr const wchar_t* kChgMLandPrmPrompts[] = {
    kChooseStreetBlockRange, kPickStreetBlocks, kLeastFloorAreaRatio, kMostFloorAreaRatio,
    kLeastCoverage,          kMostCoverage,     kLeastGreenRatio,     kMostGreenRatio,
    kLeastFloorArea,         kMostFloorArea,    kLeastHousingArea,    kMostHousingArea,
    kLeastHeightLimit,       kMostHeightLimit};
inline constexpr const wchar_t* kChgMLandPatPrompts[] = {
    kChooseStreetBlockPattern, kPickStreetBlocks, kStreetBlockPatternAngle,
    kStreetBlockPatternScale};
// The number and the main use are typed in a dialog headed by the field's caption.
inline constexpr const wchar_t* kChgMLandOptPrompts[] = {kChooseStreetBlockOption,
                                                         kPickStreetBlocks, kStreetBlockIndexScale};
// By hand: one street block, then its parcels; automatically every street block and parcel.
inline constexpr const wchar_t* kLinkMLandPrompts[] = {kChooseLinkMode, kPickStreetBlocks,
                                                       kPickLands};

}  // namespace rgix
