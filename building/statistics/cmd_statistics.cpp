// M_TjAreaParm: the action of the area statistics window's last button, run in command context.
#include "building/statistics/dialogs/tj_area.h"
#include "building/statistics/index_drawing.h"
#include "building/statistics/site_values.h"
#include "building/statistics/statistics_commands.h"
#include "building/statistics/statistics_memory.h"
#include "plandb/helpers/grid_exchange/grid_exchange.h"

namespace building {

namespace {

// Ties a land button's action to the StatisticsMemory member it edits. The pointer to member lets
// one loop in enterValue serve all four land values. The prompt must hold exactly one %.2f, since
// a double's current value is shown there.
struct LandPrompt {
  TjAreaAction action;
  double StatisticsMemory::*value;
  const wchar_t* prompt;
};

constexpr LandPrompt kLandPrompts[] = {
    {TjAreaAction::kRoadLand, &StatisticsMemory::roadLand,
     L"\n输入道路用地面积或[点选(P)/选实体(O)/描边界(L)]<%.2f>:"},
    {TjAreaAction::kPublicLand, &StatisticsMemory::publicLand,
     L"\n输入公建用地面积或[点选(P)/选实体(O)/描边界(L)]<%.2f>:"},
    {TjAreaAction::kGreenLand, &StatisticsMemory::publicGreenLand,
     L"\n输入公共绿地面积或[点选(P)/选实体(O)/描边界(L)]<%.2f>:"},
    {TjAreaAction::kOtherLand, &StatisticsMemory::otherLand,
     L"\n输入其他用地面积或[点选(P)/选实体(O)/描边界(L)]<%.2f>:"},
};

// Asks the value of a value button: false for the other actions.
bool enterValue(TjAreaAction action) {
  StatisticsMemory& m = statisticsMemory();
  // The land values are looked up first because they go through enterLandArea. What the table does
  // not hold falls to the switch, which picks a real or a count prompt by the value's type.
  for (const LandPrompt& land : kLandPrompts)
    if (land.action == action) {
      enterLandArea(land.prompt, m.*land.value);
      return true;
    }
  switch (action) {
    case TjAreaAction::kPersons: enterReal(L"\n输入户均人数<%.1f>:", m.personsPerHousehold); break;
    case TjAreaAction::kOtherFloorArea:
      enterReal(L"\n输入其他建筑面积<%.2f>:", m.otherFloorArea);
      break;
    case TjAreaAction::kUndergroundParks:
      enterCount(L"\n输入地下停车位个数<%d>:", m.undergroundParks);
      break;
    case TjAreaAction::kGroundParks: enterCount(L"\n输入地面停车位个数<%d>:", m.groundParks); break;
    default: return false;
  }
  return true;
}

}  // namespace

// Runs in command context the action that the window stored before sending this command. The
// window may have been closed in between, so it is looked up again here and a null ends the
// command. Reading a file returns without refresh(), which would write the computed figures over
// columns 2 and up.
void M_TjAreaParm() {
  CTjArea* window = indicatorTable();
  if (!window) return;
  switch (window->m_action) {
    case TjAreaAction::kFileOut:
      plandb::GridFileOut(*window, window->grid(), kIndexTableTitle);
      return;
    case TjAreaAction::kFileIn: plandb::GridFileIn(*window, window->grid()); return;
    case TjAreaAction::kDrawTable:
      if (window->grid()) DrawIndexTable(*window->grid());
      return;
    default: break;
  }
  // True means the action belongs to a value button, not that a new value was entered, so the
  // table is also worked out again after an unchanged answer.
  if (enterValue(window->m_action)) window->refresh();
}

}  // namespace building
