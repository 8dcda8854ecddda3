// The module as the host sees it: its table, its commands coming and going with it, and what it
// remembers put back when it unloads.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "pipeline/commands.h"
#include "pipeline/module_load.h"
#include "pipeline/networks/pipe_draw_parms.h"
#include "pipeline/rain/rain_parm_set.h"

namespace {

TEST(PipelineCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{pipeline::kCommandGroup, pipeline::commandTable()}};
  commandchecks::expectSoundTables(tables, {"pipeline"});
}

TEST(PipelineCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("pipeline", pipeline::commandTable());
}

// No row waits: every one has its handler and registers.
TEST(PipelineCommandTable, TheWholeTableHoldsEveryNameInItsPlaceAndEveryRowRegisters) {
  const std::span<const PxaCommandRow> all = pipeline::fullCommandTable();
  // A fatal check, because the cases below index the table directly: number 122 reads all[121],
  // which exists only if the size holds.
  ASSERT_EQ(all.size(), 122u);
  struct Case {
    size_t number;  // from 1
    const wchar_t* name;
  };
  for (const Case& c : std::initializer_list<Case>{{1, L"MakeDrainLine"},
                                                   {5, L"ViewDrainSect"},
                                                   {13, L"ChgDrainHgt"},
                                                   {28, L"ChgRainArea"},
                                                   {35, L"SupwtFixFlux"},
                                                   {48, L"RainCalc"},
                                                   {49, L"SetRainParm"},
                                                   {69, L"ChgRainType"},
                                                   {70, L"MakePowerLine"},
                                                   {86, L"ChgDlLoop"},
                                                   {91, L"ChgDlIsOld"},
                                                   {103, L"ChgDxHoles"},
                                                   {108, L"ChgDxIsOld"},
                                                   {109, L"ChgPipeMat"},
                                                   {122, L"Pipeditch"}})
    EXPECT_STREQ(all[c.number - 1].name, c.name) << c.number;
  std::set<std::wstring> names;
  std::vector<std::wstring> every, registered;
  for (const PxaCommandRow& row : all) {
    // Names are folded to upper case before insertion, so two rows that differ only in case
    // collide and insert reports false in second.
    EXPECT_TRUE(names.insert(rxUpper(row.name)).second) << wideToUtf8(row.name);
    EXPECT_EQ(row.flags, 0) << wideToUtf8(row.name);
    EXPECT_NE(row.handler, nullptr) << wideToUtf8(row.name);
    every.push_back(row.name);
  }
  for (const PxaCommandRow& row : pipeline::commandTable()) registered.push_back(row.name);
  // Comparing vectors rather than sets also pins the order: a row left out of commandTable, or
  // moved within it, fails here.
  EXPECT_EQ(registered, every);
}

// Looks up every row of the full table in the host's registry. With loaded false each name must be
// absent; with it true each row that has a handler must be found under the module's group, with
// equal global and local names. A failed ASSERT leaves only this helper, so the caller carries on.
void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : pipeline::fullCommandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded || !row.handler) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"PIPELINE_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), 0);
  }
  EXPECT_EQ(acedRegCmds->hasGroup(pipeline::kCommandGroup), loaded);
}

TEST(PipelineModule, LoadsUnloadsAndLoadsAgain) {
  // The second round shows that the first unload left nothing behind that would stop the names
  // from being registered again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"pipeline", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"pipeline"));
    expectGroup(false);
  }
}

TEST(PipelineModule, WithTheVersionGateFailingNoNameIsACommand) {
  pipeline::LoadHooks hooks;
  // Returning 0 is the refusal; the expectations inside also check which two version numbers the
  // module hands to the gate.
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  pipeline::RegisterPipelineCommands(hooks);
  for (const PxaCommandRow& row : pipeline::fullCommandTable()) {
    // A fresh capture for each name, so the message found belongs to this command and not to an
    // earlier one.
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
    EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(row.name);
  }
  // Unloading follows a registration that was refused, so it has to cope with a group that never
  // went in.
  pipeline::UnloadPipelineCommands();
  expectGroup(false);
}

// A handler that only has to be non-null; the test using it looks its command up and does not run
// it.
void standIn() {}

TEST(PipelineModule, ANameTakenAlreadyIsToldWithTheGroupAndTheOthersStillGoIn) {
  const PxaCommandRow taken[] = {{L"SetRainParm", &standIn, 0}};
  // The other group must go in first: it then owns SetRainParm when the module tries to register
  // the same name.
  ASSERT_TRUE(pxaAddCommandGroup(L"OTHER_CMD", taken));
  {
    CapturedOutput out;
    pipeline::RegisterPipelineCommands();
    EXPECT_NE(out.text().find(L"SetRainParm of PIPELINE_CMD is not added"), std::wstring::npos)
        << wideToUtf8(out.text());
  }
  // The first owner keeps the name, while ChgPipeMat, which nobody else holds, shows that one
  // clash does not stop the remaining rows.
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"SetRainParm")->groupName(), L"OTHER_CMD");
  ASSERT_NE(acedRegCmds->lookupCmd(L"ChgPipeMat"), nullptr);
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"ChgPipeMat")->groupName(), L"PIPELINE_CMD");
  pipeline::UnloadPipelineCommands();
  // The registry is shared by the tests in this process, and unloading the module does not take
  // this group out. Left in, it would still hold SetRainParm and make the load test's group check
  // fail.
  pxaRemoveCommandGroup(L"OTHER_CMD");
}

TEST(PipelineModule, UnloadPutsEveryRememberedAnswerBackToItsDefault) {
  pipeline::RegisterPipelineCommands();
  // The values set here differ from the defaults expected below, for example w 0.5 against 0.8 and
  // routeMode[0] 2 against 1, so a reset that skipped one of them would show.
  pipeline::rainParmSet().city = L"北京";
  pipeline::rainParmSet().w = 0.5;
  pipeline::networksMemory().parms[1].name = L"支管";
  pipeline::networksMemory().parms[3].maxLength = 40;
  pipeline::networksMemory().routeMode[0] = 2;
  pipeline::UnloadPipelineCommands();
  const pipeline::RainParmSet& rain = pipeline::rainParmSet();
  EXPECT_EQ(rain.city, L"澄州");
  EXPECT_EQ(rain.province, L"澄南");
  EXPECT_EQ(rain.w, 0.8);
  // Fields this test did not change, such as a, roughness and txtLinetype, are checked too, so a
  // reset that blanks the records instead of restoring their defaults also fails.
  EXPECT_EQ(rain.a, 2150.5);
  const pipeline::NetworksMemory& kept = pipeline::networksMemory();
  EXPECT_EQ(kept.parms[1].name, L"雨水管");
  EXPECT_EQ(kept.parms[3].maxLength, 0);
  EXPECT_EQ(kept.parms[3].roughness, 110.0);
  EXPECT_EQ(kept.parms[3].txtLinetype, L"J");
  EXPECT_EQ(kept.routeMode[0], 1);
}

}  // namespace
