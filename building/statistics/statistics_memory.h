// What the indicator table remembers from the module's load to its unload.
#pragma once

#include "building/module_state.h"

namespace building {

struct StatisticsMemory {
  int groundParks = 0;  // ground parking spaces, handed over by the table's openers
};

inline StatisticsMemory& statisticsMemory() { return remembered<StatisticsMemory>(); }

}  // namespace building
