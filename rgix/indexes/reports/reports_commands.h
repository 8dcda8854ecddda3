// The handlers of the table output area: the parcel field tables and the land-use balance.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/command_input.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

// Asks for the output mode (remembered across the field tables) and draws, writes or edits the
// field table of the label and file over the parcels of the categories (all without). 1 when a
// table was drawn or written.
int M_OutFieldTable(CString label, CString fileName, const std::vector<int>& categories);

// The balance statistics drawn from the template block of the summary (0) or the balance table
// (1): 1 when placed.
int M_DrawBalanceTable(int kind);
// The balance statistics written into the workbook of the main classes or the finer ones: 1
// when written.
int M_OutBalanceFile();

void BalanceTableOut();
void LandRgixOut();
void WaterRgixOut();
void PowerRgixOut();
void TelecRgixOut();
void GasRgixOut();
void LandSchoolOut();
void LandWelfareOut();
void LandComParkOut();
void LandPlazaOut();
void LandComTrafOut();
void LandExTrafOut();
void LandHospitalOut();
void LandGymOut();
void LandWaterOut();
void LandPowerOut();
void LandEnvirOut();
void LandProtectOut();
void LandHistoryOut();
void LandGreenOut();
void LandVillageOut();
void LandParkSpace();
void LandBikeSpace();
void LandPeople();
void LandTraffic();
void LandPrice();

// The prompts the commands ask, in order. A field table asks where it goes, then the parcels
// (Enter takes all) and, drawn, where; the balance what to make, then the parcels and, drawn, the
// place it is dragged to, or, written, which classes.
inline constexpr const wchar_t* kChooseFieldTableOutput =
    L"选择[图中绘制(0)/文件输出(1)/表头设置(2)]";
inline constexpr const wchar_t* kChooseBalanceOutput =
    L"选择[绘制用地汇总表(0)/绘制用地平衡表(1)/文件输出(2)]";
inline constexpr const wchar_t* kChooseBalanceClasses = L"选择[大类(0)/小类(1)]";
inline constexpr const wchar_t* kFieldTablePrompts[] = {kChooseFieldTableOutput, kPickLandsOrAll,
                                                        kInsertionPoint};
inline constexpr const wchar_t* kBalanceTableOutPrompts[] = {kChooseBalanceOutput, kPickLandsOrAll,
                                                             kDragPosition, kChooseBalanceClasses};

}  // namespace rgix
