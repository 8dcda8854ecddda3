// The module as the host sees it: its table with the rows that wait, loading behind the version
// check, a refused row reported, and unloading that closes the three modeless dialogs first.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "building/commands.h"
#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/editing/editing_memory.h"
#include "building/module_load.h"
#include "building/placement/dialogs/add_build.h"
#include "building/statistics/dialogs/tj_area.h"
#include "building/statistics/statistics_memory.h"
#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

TEST(BuildingCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  // The group name goes in with the table, since rows are registered and looked up under that
  // group.
  const PxaCommandTable tables[] = {{building::kCommandGroup, building::commandTable()}};
  commandchecks::expectSoundTables(tables, {"building"});
}

TEST(BuildingCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("building", building::commandTable());
}

// The 29 rows in their order, every one with its handler and registered.
TEST(BuildingCommandTable, TheWholeTableHoldsEveryNameInItsPlaceWithTheWaitingOnesMarked) {
  const std::vector<std::wstring> names = {
      L"M_AddBudParm", L"ChgBudType",   L"ChgFloor",     L"addbud",       L"tjarea",
      L"M_TjAreaParm", L"exptukuan",    L"mkpxatext",    L"mkpxaline",    L"MakePxaLine",
      L"MkWipeout",    L"TxtMask",      L"TukMask",      L"MyBlkOrder",   L"ContDim",
      L"ChgBlankflrs", L"ChgUnderflrs", L"ChgFlrhgts",   L"ChgBudElev",   L"ChgBudLnWid",
      L"ChgBudOffset", L"ChgBudTxthgt", L"ChgBudColor",  L"ChgBudShadow", L"BudList",
      L"ChgBugViewFlg", L"FromxgBuild", L"ChgMatName",   L"SetBudParm"};
  // Empty, so one row with a null handler is enough to fail the comparison below, which prints its
  // name. A row meant to wait has to be named here, in table order, and its help must begin with
  // "Waits:".
  const std::vector<std::wstring> waiting;
  const std::span<const PxaCommandRow> all = building::fullCommandTable();
  // An assertion rather than an expectation: the loop runs to all.size() and indexes names with
  // the same i, so a longer table would read past the end of names.
  ASSERT_EQ(all.size(), names.size());
  std::vector<std::wstring> withoutHandler, registered;
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].name, names[i]) << i + 1;
    EXPECT_EQ(all[i].flags, 0) << wideToUtf8(all[i].name);
    if (!all[i].handler) {
      withoutHandler.push_back(all[i].name);
      // rfind with start position 0 can match only at the very beginning, so 0 means the help
      // starts with the word and npos means it does not.
      EXPECT_EQ(std::wstring(all[i].help).rfind(L"Waits:", 0), 0u) << wideToUtf8(all[i].name);
    }
  }
  EXPECT_EQ(withoutHandler, waiting);
  for (const PxaCommandRow& row : building::commandTable()) registered.push_back(row.name);
  // The literal is kept apart from names, so a new command needs both its name in the list above
  // and this number changed.
  EXPECT_EQ(registered.size(), 29u);
}

// Compares the host's command registry with the module's table for one state. When loaded, each
// row must be found under the module's group with its own name; otherwise each lookup must give
// null. The group itself is asked for last, so a group left behind without commands is noticed
// too.
void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : building::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    // On a null command this leaves expectGroup before the pointer is used below, but the calling
    // test goes on.
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"WIPEOUT_CMD");
    EXPECT_STREQ(command->localName(), row.name);
  }
  // Rows without a handler must be unknown to the host in both states, so this loop does not look
  // at loaded.
  for (const PxaCommandRow& row : building::fullCommandTable()) {
    if (row.handler) continue;
    EXPECT_EQ(acedRegCmds->lookupCmd(row.name), nullptr) << wideToUtf8(row.name);
  }
  EXPECT_EQ(acedRegCmds->hasGroup(building::kCommandGroup), loaded);
}

TEST(BuildingModule, LoadsUnloadsAndLoadsAgain) {
  // The second round shows that the first unload left nothing behind that would stop the module
  // from loading again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"building", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"building"));  // no dialog was ever opened
    expectGroup(false);
  }
}

int gWindowTextCalls = 0;

TEST(BuildingModule, WithTheVersionCheckRefusedNoCommandIsKnownButTheWindowIsDressed) {
  // The counter is global, so it is set back in case the test runs more than once in a process.
  gWindowTextCalls = 0;
  building::LoadHooks hooks;
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    // Zero is the refusal: the commands must stay out, while the window text hook must still run
    // exactly once.
    return 0;
  };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  building::RegisterBuildingCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 1);
  for (const PxaCommandRow& row : building::fullCommandTable()) {
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
  }
  // Removing must also work when no command was added; the empty list gives it no dialogs to
  // close.
  building::RemoveBuildingCommands({});
  expectGroup(false);
}

void standIn() {}

// A name another group holds already is reported with the module's group, and the rest are
// registered.
TEST(BuildingModule, ARowTheHostRefusesIsReportedAndTheOthersAreStillAdded) {
  // The clashing name has to be taken before the module registers, because the first group to add
  // a name keeps it.
  constexpr PxaCommandRow kOther[] = {{L"ChgFloor", &standIn, 0}};
  ASSERT_TRUE(pxaAddCommandGroup(L"OTHER_CMD", kOther));
  CapturedOutput out;
  building::RegisterBuildingCommands();
  EXPECT_NE(out.text().find(L"Command ChgFloor of WIPEOUT_CMD is not added: OTHER_CMD has that "
                            L"name already."),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"ChgFloor")->groupName(), L"OTHER_CMD");
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"ChgBudType")->groupName(), L"WIPEOUT_CMD");
  building::RemoveBuildingCommands();
  // A ChgFloor left in this group would make expectGroup(false) fail in a later test of the same
  // process.
  pxaRemoveCommandGroup(L"OTHER_CMD");
}

// Global because the closers are plain function addresses, which cannot carry a list of their own.
std::vector<std::wstring> gClosed;

// Notes whether the group was still there, then runs the module's own close operation N.
template <int N>
void closeAndNote() {
  // The note is made before the close, so it tells the state in which the close starts: N = 0
  // gives "0 with the group" while the group is still registered. N is a template argument so that
  // each index has its own function address.
  gClosed.push_back(std::to_wstring(N) +
                    (acedRegCmds->hasGroup(L"WIPEOUT_CMD") ? L" with the group" : L" without"));
  building::dialogClosers()[N].close();
}

class BuildingUnload : public RunnerTest {
 protected:
  TestDrawing drawing;
};

// The three dialogs open, then the module unloads: they close in the order placement,
// indicator table, styled line, while the group is still there; a fresh load's values return.
TEST_F(BuildingUnload, ClosesThePlacementIndicatorAndStyledLineDialogsInOrderBeforeTheGroupGoes) {
  std::vector<std::wstring> built;
  for (const building::DialogCloser& closer : building::dialogClosers())
    built.push_back(closer.dialog);
  // closeAndNote picks the module's closers by index, so 0, 1 and 2 stand for these dialogs only
  // while this order holds.
  EXPECT_EQ(built, (std::vector<std::wstring>{L"CAddBuild", L"CTjArea", L"CMkPxaline"}));

  building::RegisterBuildingCommands();
  building::ShowAddBuild();
  building::OpenTjArea({}, 100, 0, 3);
  building::M_ShowMkPxalineDlg();
  // Without all three open here, the check after the unload that none is left would prove nothing.
  ASSERT_TRUE(building::placementDialog() && building::indicatorTable() &&
              building::styledLineDialog());
  // Any value other than the fresh 0 would do; the last line of the test expects the unload to
  // have put 0 back.
  building::editingMemory().colourChoice = 7;
  const building::DialogCloser closers[] = {{L"CAddBuild", &closeAndNote<0>},
                                            {L"CTjArea", &closeAndNote<1>},
                                            {L"CMkPxaline", &closeAndNote<2>}};
  gClosed.clear();
  building::RemoveBuildingCommands(closers);
  EXPECT_EQ(gClosed, (std::vector<std::wstring>{L"0 with the group", L"1 with the group",
                                                L"2 with the group"}));
  // False only if all three pointers are null.
  EXPECT_FALSE(building::placementDialog() || building::indicatorTable() ||
               building::styledLineDialog());
  std::vector<CString> closes;
  for (const CString& line : runner.transcript())
    if (line.Find(L"close ") == 0) closes.push_back(line.Left(9));
  EXPECT_EQ(closes, (std::vector<CString>{L"close 101", L"close 104", L"close 109"}));
  expectGroup(false);
  EXPECT_EQ(building::editingMemory().colourChoice, 0);
}

// The unload forgets the open statistics window and the values entered; after a reload the next
// opening makes a fresh window.
TEST_F(BuildingUnload, AStatisticsWindowOpenAtUnloadIsForgottenAndTheNextOneIsFresh) {
  building::RegisterBuildingCommands();
  building::OpenTjArea({}, 100, 0, 3);
  const building::CTjArea* first = building::indicatorTable();
  ASSERT_NE(first, nullptr);
  // Differs from the fresh 0, so the check after the unload can tell a reset from a value that
  // stayed.
  building::statisticsMemory().roadLand = 40;
  building::RemoveBuildingCommands();
  EXPECT_EQ(building::indicatorTable(), nullptr);
  expectGroup(false);
  EXPECT_EQ(building::statisticsMemory().roadLand, 0);

  building::RegisterBuildingCommands();
  // The site area is 250 here and 100 in the first opening, so a window that outlived the unload
  // would show the wrong figure below.
  building::OpenTjArea({}, 250, 0, 0);
  ASSERT_NE(building::indicatorTable(), nullptr);
  EXPECT_EQ(building::indicatorTable()->m_siteArea, 250);
  building::RemoveBuildingCommands();
}

}  // namespace
