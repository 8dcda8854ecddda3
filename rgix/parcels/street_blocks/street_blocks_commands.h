// The handlers of the street-block commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void AddMLandDlg();
void MakeMLandDlg();
void LinkMLand();
void ChgMLandView();
void ChgMLandPrm();
void ChgMLandPat();
void ChgMLandOpt();

}  // namespace rgix
