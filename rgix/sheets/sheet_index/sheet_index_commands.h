// The handlers of the sheet index blocks and the small sheet drawing commands; their names and
// flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/lines/roads/road_jig.h"

namespace rgix {

void tuzevalu();
void updatuze();
void TuZeKzb();
void UpdatKzb();
void addarea();
void FillTfBiao();
void DrwSmallRd();

// The prompts the commands ask, in order; each command's row names its own. A base area prompt
// is followed by the last area.
inline constexpr const wchar_t* kPickSheetIndexBlock = L"\n选择图则指标块:";
inline constexpr const wchar_t* kSheetParcelNumber = L"输入地块编号";
inline constexpr const wchar_t* kBaseAreaOrPick = L"\n输入基底面积或[点选(P)/描边界(L)/选实体(O)]";
inline constexpr const wchar_t* kTotalFill = L"输入填方总量";
inline constexpr const wchar_t* kTotalCut = L"输入挖方总量";
inline constexpr const wchar_t* kLooseSoilFactor = L"输入松土系数(%)";
inline constexpr const wchar_t* kNumberSheetIndexPrompts[] = {kPickSheetIndexBlock,
                                                              kSheetParcelNumber};
inline constexpr const wchar_t* kAddareaPrompts[] = {kBaseAreaOrPick};
inline constexpr const wchar_t* kFillTfBiaoPrompts[] = {kTotalFill, kTotalCut, kLooseSoilFactor};
inline constexpr const wchar_t* kDrwSmallRdPrompts[] = {kRoadStartPoint, kRoadNextPoint};

}  // namespace rgix
