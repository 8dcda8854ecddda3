// Handlers of the area lists.
#pragma once

#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

// Prints the gross and net areas of the chosen parcels per land-use code.
void LandArea();
// Prints the floor areas of the chosen parcels per land-use code.
void LandBudAreaOut();
// Draws or writes the list of existing units of the chosen parcels.
void LandXZGrid();

// The prompts the commands ask, in order: the parcels (Enter takes all), and for the list of
// units where it goes and, drawn, where.
inline constexpr const wchar_t* kChooseUnitListOutput = L"选择[图中绘制(0)/文件输出(1)]";
inline constexpr const wchar_t* kLandXZGridPrompts[] = {kPickLandsOrAll, kChooseUnitListOutput,
                                                        kInsertionPoint};

}  // namespace rgix
