// What the area statistics remember from the module's load to its unload: the window, and the
// values the planner entered, which every window the module opens in that time takes up.
#pragma once

#include "building/module_state.h"
#include "building/statistics/dialogs/tj_area.h"
#include "plandb/helpers/kept_dialog.h"

namespace building {

struct StatisticsMemory {
  plandb::KeptDialog<CTjArea> window;
  double roadLand = 0;         // 道路用地, square metres
  double publicLand = 0;       // 公建用地
  double publicGreenLand = 0;  // 公共绿地
  double otherLand = 0;        // 其他用地
  double otherFloorArea = 0;   // 其他建筑面积
  double personsPerHousehold = 3.5;
  int undergroundParks = 0;  // counted again from the buildings by each new window
  int groundParks = 0;       // set by every opening
};

inline StatisticsMemory& statisticsMemory() { return remembered<StatisticsMemory>(); }

}  // namespace building
