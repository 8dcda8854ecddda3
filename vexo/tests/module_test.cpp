// The module as the host sees it: its table with the rows that wait, loading behind the version
// check, a refused row reported, unloading, and the module's resources made current by a scope.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/bitmap.h"
#include "plandb/helpers/tests/test_registry.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/commands.h"
#include "vexo/common/module_resources.h"
#include "vexo/module_load.h"

namespace {

TEST(VexoCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{vexo::kCommandGroup, vexo::commandTable()}};
  commandchecks::expectSoundTables(tables, {"vexo"});
}

TEST(VexoCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("vexo", vexo::commandTable());
}

// The 47 rows in their order, imgpath with the pickfirst flag; the rows of the areas still to
// come have no handler and are not registered.
TEST(VexoCommandTable, TheWholeTableHoldsEveryNameInItsPlaceWithTheWaitingOnesMarked) {
  const std::vector<std::wstring> names = {
      L"mypurge",   L"tukuan",    L"hzbw",       L"tuqian",     L"vexo",     L"inall",
      L"mktuli",    L"chgucs",    L"imgpath",    L"instimg",    L"loadimg",  L"unldimg",
      L"copyimg",   L"clipimg",   L"adjimg",     L"adjimg3p",   L"mnudlg",   L"tfcs",
      L"tfgrid",    L"tfxzbg",    L"tfsjbg",     L"tfcal",      L"tftj",     L"tfchgtxt",
      L"tfgetnum",  L"tfinxz",    L"tfinsj",     L"tfoutxz",    L"tfoutsj",  L"tfxzbgs",
      L"tfsjbgs",   L"autogetxz", L"autogetsj",  L"insfmg",     L"InsScale", L"mkSlide",
      L"mkhtch",    L"ntfgrid",   L"ntf",        L"ChgTfXzBg",  L"ChgTfSjBg", L"MakeTFMesh",
      L"mkblkIcon", L"AuditChk",  L"LeastSqu",   L"checkTufang", L"gggg"};
  const std::vector<std::wstring> waiting = {};
  const std::span<const PxaCommandRow> all = vexo::fullCommandTable();
  ASSERT_EQ(all.size(), names.size());
  std::vector<std::wstring> withoutHandler, registered;
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].name, names[i]) << i + 1;
    EXPECT_EQ(all[i].flags, names[i] == L"imgpath" ? ACRX_CMD_USEPICKSET : 0)
        << wideToUtf8(all[i].name);
    if (!all[i].handler) withoutHandler.push_back(all[i].name);
  }
  EXPECT_EQ(withoutHandler, waiting);
  for (const PxaCommandRow& row : vexo::commandTable()) registered.push_back(row.name);
  EXPECT_EQ(registered.size(), names.size() - waiting.size());
}

void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : vexo::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"VEXO_CMD");
    EXPECT_STREQ(command->localName(), row.name);
  }
  for (const PxaCommandRow& row : vexo::fullCommandTable()) {
    if (row.handler) continue;
    EXPECT_EQ(acedRegCmds->lookupCmd(row.name), nullptr) << wideToUtf8(row.name);
  }
  EXPECT_EQ(acedRegCmds->hasGroup(vexo::kCommandGroup), loaded);
}

// Loading twice over, and what the earthwork remembers back to a fresh load's values.
TEST(VexoModule, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"vexo", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"vexo"));
    expectGroup(false);
  }
  vexo::earthworkMemory().calculationMode = 1;
  vexo::earthworkMemory().sampleSpacing = 4;
  vexo::UnregisterVexoCommands();
  EXPECT_EQ(vexo::earthworkMemory().calculationMode, 0);
  EXPECT_EQ(vexo::earthworkMemory().sampleSpacing, 1.0);
}

int gWindowTextCalls = 0;

TEST(VexoModule, WithTheVersionCheckRefusedNoCommandIsKnownButTheWindowIsDressed) {
  gWindowTextCalls = 0;
  vexo::LoadHooks hooks;
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  {
    CapturedOutput out;
    vexo::RegisterVexoCommands(hooks);
    EXPECT_EQ(out.text(), L"");  // nothing is printed
  }
  EXPECT_EQ(gWindowTextCalls, 1);
  for (const PxaCommandRow& row : vexo::fullCommandTable()) {
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name)) << wideToUtf8(row.name);
  }
  expectGroup(false);
  vexo::UnregisterVexoCommands();  // also without a group
  expectGroup(false);
}

void standIn() {}

// A name another group holds already is reported with the module's group, and the later rows are
// still registered.
TEST(VexoModule, ARowTheHostRefusesIsReportedAndTheOthersAreStillAdded) {
  constexpr PxaCommandRow kOther[] = {{L"tfgrid", &standIn, 0}};
  ASSERT_TRUE(pxaAddCommandGroup(L"OTHER_CMD", kOther));
  CapturedOutput out;
  vexo::RegisterVexoCommands();
  EXPECT_NE(out.text().find(L"Command tfgrid of VEXO_CMD is not added: OTHER_CMD has that "
                            L"name already."),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"tfgrid")->groupName(), L"OTHER_CMD");
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"tfcs")->groupName(), L"VEXO_CMD");
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"ChgTfSjBg")->groupName(), L"VEXO_CMD");
  vexo::UnregisterVexoCommands();
  pxaRemoveCommandGroup(L"OTHER_CMD");
}

int gClosed = 0;

TEST(VexoModule, UnloadingClosesTheCheckWindowBeforeTheGroupGoes) {
  vexo::RegisterVexoCommands();
  gClosed = 0;
  vexo::UnregisterVexoCommands([] {
    gClosed = acedRegCmds->hasGroup(L"VEXO_CMD") ? 1 : -1;
    return 1;
  });
  EXPECT_EQ(gClosed, 1);
  expectGroup(false);
}

// A handler's scope makes the module's folder current and puts back whatever was current before,
// another module's folder included, also when the handler leaves early.
TEST(VexoResources, TheScopeRestoresThePreviousResourcesOnEveryExit) {
  // The program's own registry names the installation; nothing has asked for it before.
  TestRegistry::set(L"pxadir", L"/installation");
  const CString before = pxaResourceFolder();
  {
    PxaResourceScope other(L"/installation/image/building/");
    try {
      vexo::CModuleResourceScope scope;
      EXPECT_EQ(pxaResourceFolder(), CString(L"/installation/image/vexo/"));
      throw std::runtime_error("the handler leaves early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pxaResourceFolder(), CString(L"/installation/image/building/"));
  }
  EXPECT_EQ(pxaResourceFolder(), before);
  TestRegistry::remove(L"pxadir");
}

}  // namespace
