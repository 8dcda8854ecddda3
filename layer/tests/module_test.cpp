// The module as the host sees it: its table, its commands and snap class coming and going.
#include <gtest/gtest.h>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/ed/message_filter.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/rx/rxclass.h"
#include "host/win/control_bars.h"
#include "layer/commands.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

TEST(LayerCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{layer::kCommandGroup, layer::commandTable()}};
  commandchecks::expectSoundTables(tables, {"layer"});
}

TEST(LayerCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("layer", layer::commandTable());
}

// The whole table is spelled out, so a command added, moved or renamed needs the same change here.
// The comparison is exact in upper and lower case, as in M_View3dParm against view3d.
TEST(LayerCommandTable, RowsStandInTableOrder) {
  std::vector<std::wstring> names;
  for (const PxaCommandRow& row : layer::commandTable()) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{
                       L"setlay",     L"offlay",   L"frzlay",     L"chglay",     L"dellay",
                       L"onelay",     L"chbyclr",  L"getobjclr",  L"alllayon",   L"alllayoff",
                       L"alllayfz",   L"alllayth", L"resetvar",   L"cmpvar",     L"laydlg",
                       L"ctc",        L"slidin",   L"cszbcvt",    L"entinfo",    L"M_View3dParm",
                       L"view3d",     L"showdock", L"tavron",     L"blkaddent",  L"blkdelent",
                       L"delshort",   L"allz0",    L"arxchk",     L"boundbox",   L"merglay",
                       L"layerorder", L"ListBlk",  L"mklaydlg",   L"FileDlgBar", L"SetYDlayOff",
                       L"Ld1",        L"uld1",     L"AddPxaMenu", L"blkMovEnt",  L"blkOutEnt",
                       L"TavronView", L"LayerOut"}));
}

// Checks the whole command table in one of two states: each row registered under the group
// LAYER_CMD with its own name as global and local name, or no row registered at all. The names
// come from the table, so a new command is covered without a change here.
void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : layer::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    // A failed ASSERT leaves this helper only, not the calling test; it keeps the lines below from
    // using a null command.
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"LAYER_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), 0);
  }
}

// A global, because the hook is a plain function and cannot carry state of its own. It stays empty
// as long as no abort is reported.
std::wstring gAbort;
void noteAbort(const wchar_t* message) { gAbort = message; }

// The snap class stays registered across an unload; loading again takes it, with no abort.
TEST(LayerModule, LoadsUnloadsAndLoadsAgainWithItsSnapClass) {
  // The earlier hook is kept and put back after the rounds, so later tests do not report into
  // gAbort.
  const AcRxAbortHook previous = acrxSetAbortHook(&noteAbort);
  // The second round is the one that meets a snap class registered already.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"layer", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    AcRxClass* snap = acrxFindClass(L"AsdkThirdOsnapInfo");
    ASSERT_NE(snap, nullptr);
    EXPECT_STREQ(snap->parentName(), L"AcDbCustomOsnapInfo");
    ASSERT_TRUE(acrxUnloadModule(L"layer"));
    expectGroup(false);
  }
  acrxSetAbortHook(previous);
  EXPECT_EQ(gAbort, L"");
}

// A name taken already is reported with its group; the other rows still go in.
TEST(LayerModule, ARefusedCommandIsReportedAndTheRestAreAdded) {
  // The other group takes cmpvar before the module loads, with a handler that does nothing, so the
  // module's own row is the one refused.
  const PxaCommandRow taken[] = {{L"cmpvar", [] {}, 0}};
  ASSERT_TRUE(pxaAddCommandGroup(L"OTHER_CMD", taken));
  CapturedOutput out;
  ASSERT_TRUE(acrxLoadModule(L"layer", false));
  EXPECT_NE(out.text().find(L"Command cmpvar of LAYER_CMD is not added"), std::wstring::npos)
      << wideToUtf8(out.text());
  // In the table resetvar stands just before cmpvar and mklaydlg after it, so finding both shows
  // that the loading went on past the refused row.
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"resetvar")->groupName(), L"LAYER_CMD");
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"mklaydlg")->groupName(), L"LAYER_CMD");
  // The first owner keeps the name: the refused row must not replace it.
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"cmpvar")->groupName(), L"OTHER_CMD");
  ASSERT_TRUE(acrxUnloadModule(L"layer"));
  // Unloading the layer module does not concern this group, so the test removes what it added.
  pxaRemoveCommandGroup(L"OTHER_CMD");
}

// Both bars and the key filter come with the module and go with it, load after load.
TEST(LayerModule, BarsAndTheKeyFilterComeAndGoWithTheModule) {
  // The registry is moved to a temporary file, which keeps the test away from real settings yet
  // lasts over both rounds, as the remembered bar state must.
  TemporaryFile file{L"", L"layer-registry"};
  setenv("PXA_REGISTRY", nativePath(file.path()).c_str(), 1);
  // Reloaded after the environment variable changes, so that the values set next belong to the
  // temporary file; the same pair of steps at the end leads back to the usual registry.
  reloadRegistry();
  TestRegistry::set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
  CFrameWnd* frame = acedGetAcadFrame();
  bool known = false;
  // The F12 press of one round sets the start of the next. In round 0 the bar starts hidden and
  // F12 shows it; in round 1 it starts shown and F12 hides it.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"layer", false));
    ASSERT_NE(frame->findBar(L"屏幕菜单"), nullptr);
    ASSERT_NE(frame->findBar(L"Tavron"), nullptr);
    // Hidden at the first load; the second shows it as F12 left it.
    EXPECT_EQ(frame->findBar(L"屏幕菜单")->IsVisible(), round == 1);
    EXPECT_TRUE(pxaPressKey(L"F12", known));
    EXPECT_EQ(frame->findBar(L"屏幕菜单")->IsVisible(), round == 0);
    ASSERT_TRUE(acrxUnloadModule(L"layer"));
    // The whole list must be empty, so a bar other than the two looked up above would be noticed
    // as well.
    EXPECT_TRUE(frame->controlBars().empty());
    // With the module gone its key filter is gone too, so nobody takes F12 any more.
    EXPECT_FALSE(pxaPressKey(L"F12", known));
    EXPECT_EQ(acedRegCmds->lookupCmd(L"showdock"), nullptr);
  }
  unsetenv("PXA_REGISTRY");
  reloadRegistry();
}

}  // namespace
