// The main module as the host sees it: its table, the version gate, the splash before the
// commands, and its panels and commands going with it.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/registry.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "pxa/checks/drafting/drafting_dialogs.h"
#include "pxa/commands.h"
#include "pxa/core/plotting/dialogs/eps_plot_dlg.h"
#include "pxa/core/sheetview/dialogs/tu_zhi_view.h"
#include "pxa/module_load.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace {

// A registry file of the test's own naming the installation folder (the module's bitmaps).
class OwnRegistry {
 public:
  // The variable has to be set before the reload, which makes the test's own file the current
  // registry; only then is the folder written into it.
  OwnRegistry() {
    setenv("PXA_REGISTRY", nativePath(file_.path()).c_str(), 1);
    reloadRegistry();
    TestRegistry::set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  }
  // The reload after unsetting the variable keeps later tests off this file, which goes away with
  // the object.
  ~OwnRegistry() {
    unsetenv("PXA_REGISTRY");
    reloadRegistry();
  }

 private:
  TemporaryFile file_{L"", L"pxa-registry"};
};

std::vector<std::wstring> namesOf(std::span<const PxaCommandRow> rows) {
  std::vector<std::wstring> names;
  for (const PxaCommandRow& row : rows) names.push_back(row.name);
  return names;
}

// The names of the group's commands in the order the host holds them.
std::vector<std::wstring> groupNames() {
  std::vector<std::wstring> names;
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next())
    if (std::wstring(it->commandGroup()) == pxa::kCommandGroup)
      names.push_back(it->command()->globalName());
  return names;
}

// Hands the table to the shared checks under its group name, together with the readme folder's
// module name.
TEST(PxaCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{pxa::kCommandGroup, pxa::commandTable()}};
  commandchecks::expectSoundTables(tables, {"pxa"});
}

TEST(PxaCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("pxa", pxa::commandTable());
}

// The full table also holds rows without a handler, which are not registered. A few fixed
// positions, counted from 1, catch a row that was inserted, dropped or moved.
TEST(PxaCommandTable, TheWholeTableHoldsEveryNameInItsPlace) {
  const std::span<const PxaCommandRow> all = pxa::fullCommandTable();
  ASSERT_EQ(all.size(), 52u);
  struct Case {
    size_t number;  // from 1, as the table counts
    const wchar_t* name;
  };
  for (const Case& c : std::initializer_list<Case>{{1, L"ld"},
                                                   {4, L"pxa"},
                                                   {16, L"Killacad"},
                                                   {17, L"SavePxaF"},
                                                   {18, L"LoadPxaF"},
                                                   {20, L"RiZhao"},
                                                   {28, L"SetEntData"},
                                                   {44, L"TextDim"},
                                                   {48, L"SetBhatch"},
                                                   {50, L"llll"},
                                                   {51, L"mytitle"},
                                                   {52, L"pxaabout"}})
    EXPECT_STREQ(all[c.number - 1].name, c.name) << c.number;
  std::set<std::wstring> names;
  for (const PxaCommandRow& row : all) {
    // Names are compared in upper case, so two that differ only in case count as duplicates;
    // insert reports false for the second one.
    EXPECT_TRUE(names.insert(rxUpper(row.name)).second) << wideToUtf8(row.name);
    EXPECT_EQ(row.flags, 0) << wideToUtf8(row.name);
  }
  // Registered: the rows with a handler, in the table's order; the gate splits them at row 50.
  std::vector<std::wstring> withHandlers, split = namesOf(pxa::gatedCommands());
  for (const PxaCommandRow& row : all)
    if (row.handler) withHandlers.push_back(row.name);
  EXPECT_EQ(namesOf(pxa::commandTable()), withHandlers);
  // The gated and the always registered commands, joined in this order, must give exactly the rows
  // with handlers, with none lost, doubled or moved.
  for (const std::wstring& name : namesOf(pxa::alwaysCommands())) split.push_back(name);
  EXPECT_EQ(split, withHandlers);
  EXPECT_EQ(namesOf(pxa::alwaysCommands()), (std::vector<std::wstring>{L"mytitle", L"pxaabout"}));
}

// TearDown unloads the module after each test, even one that stopped at a failed assertion, so no
// command or panel is left for the next. It runs before the members are destroyed, while the
// drawing and the registry still exist.
class PxaModule : public ::testing::Test {
 protected:
  void SetUp() override { gEvents.clear(); }
  void TearDown() override { pxa::UnloadMainModule(); }

  static void noSplash() {}
  static void noWindowText() {}
  // The splash notes whether any command of the group existed while it stood.
  static void watchedSplash() {
    gEvents.push_back(acedRegCmds->hasGroup(pxa::kCommandGroup) ? L"splash after commands"
                                                                : L"splash before commands");
  }
  // Static because the splash function that writes to it is static and has no fixture object.
  // SetUp empties it so that notes from an earlier test do not count.
  static std::vector<std::wstring> gEvents;

  OwnRegistry registry;
  TestDrawing drawing;
};

std::vector<std::wstring> PxaModule::gEvents;

// The second round shows that unloading leaves nothing behind that would hinder another load. In
// each round the host must hold the table's commands in the table's order, and the group must be
// gone afterwards.
TEST_F(PxaModule, LoadsUnloadsAndLoadsAgainAsTheHostDoes) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"pxa", false)) << wideToUtf8(acrxLastLoadError());
    EXPECT_EQ(groupNames(), namesOf(pxa::commandTable()));
    for (const PxaCommandRow& row : pxa::commandTable()) {
      const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
      ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
      EXPECT_STREQ(command->groupName(), L"PXA_CMD");
    }
    ASSERT_TRUE(acrxUnloadModule(L"pxa"));
    EXPECT_FALSE(acedRegCmds->hasGroup(pxa::kCommandGroup));
  }
}

// Registers through hooks instead of the host's loader, so the splash can be replaced by one that
// looks at the command group at the moment it is called. The commands must be missing then and
// complete once registration returns.
TEST_F(PxaModule, TheSplashStandsBeforeAnyCommandExists) {
  pxa::LoadHooks hooks;
  hooks.showSplash = &watchedSplash;
  hooks.setWindowText = &noWindowText;
  pxa::RegisterMainCommands(hooks);
  EXPECT_EQ(gEvents, std::vector<std::wstring>{L"splash before commands"});
  EXPECT_EQ(groupNames(), namesOf(pxa::commandTable()));
}

// The hook receives the two version numbers and refuses by returning 0. The gated commands are
// then not registered, and only the two always available ones remain.
TEST_F(PxaModule, ARefusedVersionLeavesOnlyTheTitleAndTheAboutBox) {
  pxa::LoadHooks hooks;
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  hooks.showSplash = &noSplash;
  hooks.setWindowText = &noWindowText;
  pxa::RegisterMainCommands(hooks);
  EXPECT_EQ(groupNames(), (std::vector<std::wstring>{L"mytitle", L"pxaabout"}));
  CapturedOutput out;
  // A gated command is unknown to the command line, not merely disabled.
  EXPECT_FALSE(pxaRunCommandLine(L"ld"));
  EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(out.text());
}

// Another group takes the name Killacad first, so the host turns down the module's command of that
// name. The refusal must be reported with command and group, and the remaining commands must still
// be registered in order.
TEST_F(PxaModule, ACommandTheHostRefusesIsReportedWithItsGroup) {
  const PxaCommandRow taken[] = {{L"Killacad", [] {}, 0, L"taken"}};
  ASSERT_TRUE(pxaAddCommandGroup(L"OTHER_CMD", taken));
  pxa::LoadHooks hooks;
  hooks.showSplash = &noSplash;
  hooks.setWindowText = &noWindowText;
  CapturedOutput out;
  pxa::RegisterMainCommands(hooks);
  // Removed before the checks, so the foreign group does not outlive the test if one of them
  // fails.
  pxaRemoveCommandGroup(L"OTHER_CMD");
  EXPECT_NE(out.text().find(L"Command Killacad of PXA_CMD is not added"), std::wstring::npos)
      << wideToUtf8(out.text());
  std::vector<std::wstring> others = namesOf(pxa::commandTable());
  std::erase(others, L"Killacad");
  EXPECT_EQ(groupNames(), others);
}

// Opens the four dialogs that have closers and expects a single unload to close them and remove
// the command group.
TEST_F(PxaModule, UnloadingClosesThePanelsAndWindowsThatStandOpen) {
  pxa::LoadHooks hooks;
  hooks.showSplash = &noSplash;
  hooks.setWindowText = &noWindowText;
  pxa::RegisterMainCommands(hooks);
  pxa::ShowRizhaoDlg();
  pxa::ShowSetEntDataDlg();
  pxa::ShowTuZhiView();
  pxa::ShowEpsPlotDlg();
  // Without these checks a dialog that never opened would pass the null tests after the unload.
  ASSERT_NE(pxa::rizhaoDialog(), nullptr);
  ASSERT_NE(pxa::setEntDataDialog(), nullptr);
  ASSERT_NE(pxa::tuZhiView(), nullptr);
  ASSERT_NE(pxa::epsPlotDialog(), nullptr);
  pxa::UnloadMainModule();
  EXPECT_EQ(pxa::rizhaoDialog(), nullptr);
  EXPECT_EQ(pxa::setEntDataDialog(), nullptr);
  EXPECT_EQ(pxa::tuZhiView(), nullptr);
  EXPECT_EQ(pxa::epsPlotDialog(), nullptr);
  EXPECT_FALSE(acedRegCmds->hasGroup(pxa::kCommandGroup));
  // A second unload finds nothing open and nothing to remove.
  pxa::UnloadMainModule();
  // The list of closers is compared by name and order, so a dialog added to it has to be added to
  // this test as well.
  std::vector<std::wstring> closers;
  for (const pxa::DialogCloser& closer : pxa::dialogClosers()) closers.push_back(closer.dialog);
  EXPECT_EQ(closers,
            (std::vector<std::wstring>{L"CRizhao", L"CSetEntData", L"CTuZhiView", L"CEpsPlotDlg"}));
}

}  // namespace
