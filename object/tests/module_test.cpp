// The module as the host sees it: its table, and its commands coming and going with it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "object/commands.h"
#include "object/module_load.h"
#include "object/road/cross_sections/cross_sections_memory.h"
#include "object/road/road_layers/road_layers_memory.h"

namespace {

// The road commands of MYOBJECT_CMD in their order of registration.
const std::vector<std::wstring> kRoadCommands = {
    L"rdofst",      L"setwid",    L"rdzb",      L"MultiPxaZb", L"rdsect",     L"mkrdsect",
    L"rdwid",       L"rdwidm",    L"sectline",  L"dimrdsect",  L"setrdparm",  L"SetRdCutPm",
    L"rdbk",        L"rdbkmen",   L"qfillet",   L"minter",     L"hanjie",     L"rdlink",
    L"linkline",    L"rdpodu",    L"allrdpodu", L"chgdimhgt",  L"ChgPoduDim", L"DimPodu",
    L"CalBG",       L"DimAllBg",  L"CalAnyGH",  L"HgtToLsd",   L"roadnm",     L"rdarc",
    L"rdarcm",      L"DimArcRad", L"MirArrow",  L"DimPSDir",   L"AllRdToPl",  L"addline",
    L"MakeHHCurve", L"MkArcTang", L"cvtrp",     L"tuokuan",    L"gwpark",     L"rdgrnbk",
    L"mkgrnln"};

TEST(ObjectCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{object::kCommandGroup, object::commandTable()}};
  commandchecks::expectSoundTables(tables, {"object"});
}

TEST(ObjectCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("object", object::commandTable());
}

TEST(ObjectCommandTable, EveryRowIsAModalRoadCommandInTheRoadCommandsOrder) {
  size_t next = 0;
  for (const PxaCommandRow& row : object::commandTable()) {
    EXPECT_EQ(row.flags, 0) << wideToUtf8(row.name);
    size_t at = next;
    while (at < kRoadCommands.size() && kRoadCommands[at] != row.name) ++at;
    ASSERT_LT(at, kRoadCommands.size())
        << wideToUtf8(row.name) << " is not a road command, or stands out of order";
    next = at + 1;
  }
  EXPECT_EQ(object::commandTable().size(), kRoadCommands.size()) << "every road command";
}

void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : object::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"MYOBJECT_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), 0);
  }
  EXPECT_EQ(acedRegCmds->hasGroup(object::kCommandGroup), loaded);
}

TEST(ObjectModule, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"object", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"object"));
    expectGroup(false);
  }
}

int gWindowTextCalls = 0;

TEST(ObjectModule, WithTheVersionGateFailingNoCommandIsKnownButTheWindowIsDressed) {
  gWindowTextCalls = 0;
  object::LoadHooks hooks;
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  object::M_RegisterObjectCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 1);
  for (const PxaCommandRow& row : object::commandTable()) {
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
    EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(row.name);
  }
  object::M_UnloadObject();
  hooks.checkVersion = [](double, double) { return 1; };
  object::M_RegisterObjectCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 2);
  expectGroup(true);
  object::M_UnloadObject();
  expectGroup(false);
}

TEST(ObjectModule, UnloadForgetsTheRoadLayersAndTheLastForm) {
  object::M_RegisterObjectCommands();
  object::roadLayers().centre = L"道路中线";
  object::crossSectionsMemory().activeKind = 0;
  object::crossSectionsMemory().widths[0][2] = 14;
  object::M_UnloadObject();
  EXPECT_EQ(object::roadLayers().centre, L"");
  EXPECT_EQ(object::crossSectionsMemory().activeKind, 2);
  EXPECT_EQ(object::crossSectionsMemory().widths[0][2], 0);
  EXPECT_EQ(object::crossSectionsMemory().types[3], 4);
}

}  // namespace
