// What the statistics commands remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct StatisticsMemory {
  // The last level ExcelOutPHB was asked for: 0 major, 1 medium, 2 small classes, 3 plain.
  int balanceLevel = 2;
};

// The area's one instance, reset when the module unloads.
inline StatisticsMemory& statisticsMemory() { return remembered<StatisticsMemory>(); }

}  // namespace rgix
