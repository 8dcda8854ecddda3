// The view's command table: each id once, each reachable from the main menu or the map's menu,
// and each one the view carries out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

bool onAMenu(int id) {
  auto holds = [id](std::span<const MenuRow> rows) {
    return std::any_of(rows.begin(), rows.end(), [id](const MenuRow& row) { return row.id == id; });
  };
  return holds(mainMenuRows()) || holds(mapMenuRows());
}

TEST(CommandTable, EachCommandStandsOnceOnAMenuWithItsHandler) {
  std::set<int> seen;
  for (const CMapdeskView::CommandRow& command : CMapdeskView::commandTable()) {
    EXPECT_TRUE(seen.insert(command.id).second) << command.id << " stands twice";
    EXPECT_TRUE(onAMenu(command.id)) << command.id << " is on no menu";
    EXPECT_NE(command.handler, nullptr) << command.id;
  }
}

TEST(CommandTable, AnIdOfNoCommandIsNotCarriedOut) {
  CMapdeskView view;
  EXPECT_FALSE(view.OnCommand(0));
  EXPECT_FALSE(view.OnCommand(ID_APP_EXIT)) << "the frame's command, not the view's";
}

}  // namespace
