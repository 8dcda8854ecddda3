// The handlers of the parcel pattern, hole, preset and utility commands; their names and flags
// stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

void ChgLandPat();
void LandAddInPln();
void ShowPxaLand();
void ChkPlnInt();
void SetLandName();
void aaa1();

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kChoosePatternChange =
    L"选择修改[图案名称(0)/图案比例(1)/图案角度(2)/图案缩放(3)/重置缺省图案(4)]";
inline constexpr const wchar_t* kNewPatternScale = L"输入新的图案比例";
inline constexpr const wchar_t* kNewPatternAngle = L"输入新的图案角度";
inline constexpr const wchar_t* kPatternScaling = L"输入缩放比例";
inline constexpr const wchar_t* kChooseHoleChange = L"选择[添加内部边界(0)/删除内部边界(1)]";
inline constexpr const wchar_t* kChooseHoleOutline =
    L"选择[点选(0)/选实体(1)/描边界(2)/按次选线(3)]";
inline constexpr const wchar_t* kChooseDisplayPreset =
    L"选择显示[色块及代码(0)/指标(1)/色块及指标(2)/图案及代码(3)]";
inline constexpr const wchar_t* kChooseCodeKnockOut = L"选择是否显示代码挖空[否(0)/是(1)]";
inline constexpr const wchar_t* kChgLandPatPrompts[] = {
    kPickLands, kChoosePatternChange, kNewPatternScale, kNewPatternAngle, kPatternScaling};
inline constexpr const wchar_t* kLandAddInPlnPrompts[] = {kChooseHoleChange, kChooseHoleOutline,
                                                          kPickLands};
inline constexpr const wchar_t* kShowPxaLandPrompts[] = {kChooseDisplayPreset, kChooseCodeKnockOut,
                                                         kChooseCodeCircle, kPickLands};
inline constexpr const wchar_t* kChkPlnIntPrompts[] = {kPickPolylines};
inline constexpr const wchar_t* kSetLandNamePrompts[] = {kPickLands, kPickTexts};

}  // namespace rgix
