// The module as the host sees it: its table, and its commands coming and going with it.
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
#include "rgix/commands.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/lines/parcel_panel/parcel_panel_memory.h"
#include "rgix/lines/rain/rain_memory.h"
#include "rgix/module_load.h"
#include "rgix/parcels/street_blocks/street_blocks_memory.h"
#include "rgix/sheets/boundary_lines/boundary_lines_memory.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"

namespace {

// The check gets the rows of commandTable(), which a later test shows to be the rows with a
// handler. A row still waiting for its handler therefore doesn't reach it.
TEST(RgixCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{rgix::kCommandGroup, rgix::commandTable()}};
  commandchecks::expectSoundTables(tables, {"rgix"});
}

TEST(RgixCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("rgix", rgix::commandTable());
}

// Spot checks pin the order of the full table: the first row, the last and six between. A row
// added early and another dropped late would keep the size at 258 but shift the names between
// them, which these cases are there to notice.
TEST(RgixCommandTable, TheWholeTableHoldsEveryNameInItsPlace) {
  const std::span<const PxaCommandRow> all = rgix::fullCommandTable();
  // This asserts rather than expects, because the loop below indexes up to all[257] and would read
  // past the end of a shorter table.
  ASSERT_EQ(all.size(), 258u);
  struct Case {
    size_t number;  // from 1, as the table counts
    const wchar_t* name;
  };
  // Numbers count from 1 and the span from 0, so 1 reads all[0] and 258 reads all[257]. The
  // comparison is exact, so the spelling and case of a name, as in chgLandPline, are part of what
  // is pinned.
  for (const Case& c : std::initializer_list<Case>{{1, L"outrgixf"},
                                                   {36, L"MultGridEidt"},
                                                   {112, L"ChgLandrgix"},
                                                   {139, L"chgLandPline"},
                                                   {184, L"ChgLandzScale"},
                                                   {229, L"PxaDir"},
                                                   {230, L"makePxaVort"},
                                                   {258, L"aaa1"}})
    EXPECT_STREQ(all[c.number - 1].name, c.name) << c.number;
  // Names are folded to upper case before they go into the set, so two rows that differ only in
  // case collide: PxaDir and PXADIR give one key, and the second insert returns false.
  std::set<std::wstring> names;
  for (const PxaCommandRow& row : all) {
    EXPECT_TRUE(names.insert(rxUpper(row.name)).second) << wideToUtf8(row.name);
    EXPECT_EQ(row.flags, 0) << wideToUtf8(row.name);
  }
  // The registered rows are those with a handler, in the table's order.
  std::vector<std::wstring> withHandlers, registered;
  // The expected list is filtered here from the full table rather than taken from the module, so a
  // row that commandTable() loses, adds or moves shows up in the comparison.
  for (const PxaCommandRow& row : all)
    if (row.handler) withHandlers.push_back(row.name);
  for (const PxaCommandRow& row : rgix::commandTable()) registered.push_back(row.name);
  EXPECT_EQ(registered, withHandlers);
}

// The names of the group's commands in the order the host holds them.
std::vector<std::wstring> groupNames() {
  std::vector<std::wstring> names;
  // The caller owns the iterator that the command stack hands out; the unique_ptr deletes it on
  // return.
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next())
    if (std::wstring(it->commandGroup()) == rgix::kCommandGroup)
      names.push_back(it->command()->globalName());
  return names;
}

// Every row is in the group while the module is loaded, and none once it is unloaded.
void expectGroup(bool loaded) {
  // Walks the registered rows in both states. When the module is unloaded a lookup must give null,
  // and the loop moves on before the checks that dereference the command.
  for (const PxaCommandRow& row : rgix::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    // A fatal assertion in a helper leaves only the helper: the remaining rows and the group check
    // are skipped, but the calling test goes on.
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    // The group name is written out here instead of using kCommandGroup, so a change to the
    // constant fails the test.
    EXPECT_STREQ(command->groupName(), L"RGIX_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), 0);
  }
  // Asked separately from the rows, since a group left behind empty would pass all the lookups
  // above.
  EXPECT_EQ(acedRegCmds->hasGroup(rgix::kCommandGroup), loaded);
}

// The second round shows that an unload leaves nothing behind that stops the next load or changes
// its order.
TEST(RgixModule, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"rgix", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    std::vector<std::wstring> inOrder;
    for (const PxaCommandRow& row : rgix::commandTable()) inOrder.push_back(row.name);
    // The lookups in expectGroup prove that the rows are present, but not their order or that the
    // group holds nothing more. Comparing whole lists covers both.
    EXPECT_EQ(groupNames(), inOrder);
    ASSERT_TRUE(acrxUnloadModule(L"rgix"));  // no dialog was ever opened
    expectGroup(false);
  }
  CapturedOutput out;
  // After the last unload the command line must refuse a name that was registered a moment ago.
  EXPECT_FALSE(pxaRunCommandLine(L"PxaDir"));
}

// A global, so that the hook lambda can count its calls without capturing anything.
int gWindowTextCalls = 0;

TEST(RgixModule, WithTheVersionGateFailingNoCommandIsKnownButTheWindowIsDressed) {
  // Set back here because the global outlives one run of the test, and the counts of 1 and 2 below
  // start from zero.
  gWindowTextCalls = 0;
  rgix::LoadHooks hooks;
  // The gate gets the module's and the enabler's version, both 6.0 here. Returning 0 refuses the
  // commands, and the 1 returned further down admits them.
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  rgix::M_RegisterRgixCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 1);
  // Goes over the full table, so rows without a handler are tried as well as those that the gate
  // held back.
  for (const PxaCommandRow& row : rgix::fullCommandTable()) {
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
    // The message is checked besides the result, to tell an unknown name from a command that was
    // found and then failed.
    EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(row.name);
  }
  // Unloads with an empty list of closers after a registration that added no commands; no group
  // may be there afterwards.
  rgix::M_UnloadRgix({});
  EXPECT_FALSE(acedRegCmds->hasGroup(rgix::kCommandGroup));

  // Only the version hook is replaced. The window hook stays in place, so the second registration
  // takes its count from 1 to 2.
  hooks.checkVersion = [](double, double) { return 1; };
  rgix::M_RegisterRgixCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 2);
  expectGroup(true);
  rgix::M_UnloadRgix({});
  expectGroup(false);
}

std::vector<std::wstring> gClosed;

// A stand-in close operation that notes its dialog and whether the group was still there.
template <int N>
void closeStandIn() {
  gClosed.push_back(std::to_wstring(N) +
                    (acedRegCmds->lookupCmd(L"PxaDir") ? L" with the group" : L" without"));
}

TEST(RgixModule, UnloadClosesTheDialogsInOrderBeforeTheGroupGoes) {
  std::vector<std::wstring> built;  // the modeless dialogs built so far, in their order
  for (const rgix::DialogCloser& closer : rgix::dialogClosers()) built.push_back(closer.dialog);
  EXPECT_EQ(built, (std::vector<std::wstring>{L"CAddMlandDlg", L"CYDHatch", L"CExitLineDlg",
                                              L"CBackLineDlg", L"CStreetLineDlg",
                                              L"CPlotTuzeDlg", L"CSetHideObjDlg", L"CYdZareaDlg",
                                              L"CSetHtchAttDlg", L"CLandCheckDlg"}));
  const rgix::DialogCloser closers[] = {
      {L"CAddMlandDlg", &closeStandIn<1>},   {L"CYDHatch", &closeStandIn<2>},
      {L"CExitLineDlg", &closeStandIn<3>},   {L"CBackLineDlg", &closeStandIn<4>},
      {L"CStreetLineDlg", &closeStandIn<5>}, {L"CPlotTuzeDlg", &closeStandIn<6>},
      {L"CSetHideObjDlg", &closeStandIn<7>}, {L"CYdZareaDlg", &closeStandIn<8>},
      {L"CSetHtchAttDlg", &closeStandIn<9>}, {L"CLandCheckDlg", &closeStandIn<10>},
  };
  gClosed.clear();
  rgix::M_RegisterRgixCommands();
  // Moves a remembered value off its default, so that finding A-01 after the unload proves a reset
  // and not just an untouched field.
  rgix::streetBlocksMemory().dialog.number = L"B-07";
  rgix::M_UnloadRgix(closers);
  std::vector<std::wstring> expected;
  for (int n = 1; n <= 10; ++n) expected.push_back(std::to_wstring(n) + L" with the group");
  EXPECT_EQ(gClosed, expected);
  expectGroup(false);
  EXPECT_EQ(rgix::streetBlocksMemory().dialog.number, L"A-01");  // a fresh load's values again
}

// Nothing is loaded here, so these values must come from the areas' own defaults. The test relies
// on earlier tests leaving the memories reset, as an unload does.
TEST(RgixModule, ModuleWideValuesExistFromTheStart) {
  EXPECT_EQ(rgix::streetBlocksMemory().dialog.code, L"R2");
  EXPECT_EQ(rgix::parcelPanelMemory().parcelDrawingCode, L"R2");
  EXPECT_EQ(rgix::boundaryLinesMemory().defaultNumberText, L"1");
  const std::vector<CString>& captions = rgix::attributeCaptions();
  // The size is asserted before the indexing, since captions[32] is the last of 33 entries; the
  // province and label lists below are guarded in the same way.
  ASSERT_EQ(captions.size(), 33u);
  EXPECT_EQ(captions[0], L"地块编码");
  EXPECT_EQ(captions[24], L"自行车位参数");
  EXPECT_EQ(captions[32], L"其它");
  const rgix::RainMemory& rain = rgix::rainMemory();
  ASSERT_EQ(rain.provinceNames.size(), 31u);
  EXPECT_EQ(rain.provinceNames[18], L"澄南");
  EXPECT_EQ(rain.provinceNames[25], L"内蒙");
  const std::vector<CString>& labels = rgix::sheetIndexMemory().sequenceLabels;
  ASSERT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels[10], L"序号B");
  EXPECT_TRUE(rain.rainNames.empty() && rain.rainValues.empty());
  EXPECT_EQ(rgix::sheetToolsMemory().clipWindow.length(), 0);
}

}  // namespace
