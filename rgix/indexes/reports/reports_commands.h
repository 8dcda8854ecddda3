// The handlers of the table output area: the parcel field tables and the land-use balance.
#pragma once

#include <vector>

#include "host/base/cstring.h"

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

}  // namespace rgix
