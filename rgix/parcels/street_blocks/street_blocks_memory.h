// What the street-block commands remember from the module's load to its unload: the dialog's
// values and the last answers of the attribute commands.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

// What the street-block dialog remembers between its runs: number, leading code, the ranges
// (minimum, maximum) and the colour (packed true colour).
struct StreetBlockDialogMemory {
  CString number = L"A-01";
  CString code = L"R2";
  double caseRate[2] = {0.5, 4};
  double budRate[2] = {20, 40};
  double grenRate[2] = {30, 50};
  int height[2] = {12, 100};
  double zBudArea[2] = {1, 10};
  double rBudArea[2] = {1, 10};
  unsigned color = 0xC2F0B7B7;
};

struct StreetBlocksMemory {
  StreetBlockDialogMemory dialog;
  // The last answers of LinkMLand and of ChgMLandView, ChgMLandPrm, ChgMLandPat, ChgMLandOpt.
  int linkMLandChoice = 0;
  int streetBlockViewChoice = 0, streetBlockPrmChoice = 0, streetBlockPatChoice = 0,
      streetBlockOptChoice = 0;
};

// The area's one instance, reset when the module unloads.
inline StreetBlocksMemory& streetBlocksMemory() { return remembered<StreetBlocksMemory>(); }

}  // namespace rgix
