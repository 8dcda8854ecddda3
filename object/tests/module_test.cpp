// The module as the host sees it: its table, and its commands coming and going with it.
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "object/commands.h"
#include "object/module_load.h"
#include "object/road/cross_sections/cross_sections_memory.h"
#include "object/road/road_layers/road_layers_memory.h"

namespace {

// Every row of MYOBJECT_CMD in its order of registration, waiting rows included.
const std::vector<std::wstring> kAllCommands = {
    L"chgwid",      L"chgclr",     L"brkpt",       L"wedline",     L"dwgview",    L"myscale",
    L"addtxt",      L"mkunblk",    L"cvtunblk",    L"CpyEnt",      L"PstEnt",     L"SelEnt",
    L"EaseEnt",     L"selpln",     L"selhtch",     L"seltxt",      L"qtrim",      L"dwOrder",
    L"zoomx",       L"zoomd",      L"zoomz",       L"zoomp",       L"zoome",      L"qfillet",
    L"hideent",     L"showall",    L"hideall",     L"showent",     L"undelall",   L"savedel",
    L"diminbg",     L"dimoutbg",   L"chgbg",       L"setxd",       L"myofst",     L"mkcloud",
    L"mkZYL",       L"multree",    L"minter",      L"delmuline",   L"mylist",     L"LnJoin",
    L"rdofst",      L"setwid",     L"rdbk",        L"htchins",     L"htchdel",    L"mydim",
    L"inscrk",      L"rdsect",     L"txtlntp",     L"listlt",      L"chglsc",     L"shplt",
    L"mktlx",       L"linkline",   L"addline",     L"setrdparm",   L"lkpln",      L"mtsld",
    L"setydcolr",   L"rdbkmen",    L"hanjie",      L"rdlink",      L"rdzb",       L"rdwidm",
    L"rdwid",       L"delxdata",   L"rdarc",       L"rdarcm",      L"cvtrp",      L"rdpodu",
    L"chgdimhgt",   L"addxdata",   L"roadnm",      L"laydim",      L"setzmj",     L"areatj",
    L"viewarea",    L"setbudtyp",  L"offsetbud",   L"singtodub",   L"explodatt",  L"att2txt",
    L"schoolmj",    L"cvthline",   L"cvtsolid",    L"addhtchtxt",  L"resetlaycr", L"allrdpodu",
    L"tuokuan",     L"dimrdsect",  L"mkrdsect",    L"sectline",    L"gwpark",     L"waterdlg",
    L"hgrass",      L"trimfenc",   L"geisuiln",    L"yushuiln",    L"wushuiln",   L"yuwuln",
    L"powerln",     L"telln",      L"ranqiln",     L"reliln",      L"tjtukuai",   L"parkln",
    L"mkgrnln",     L"rdgrnbk",    L"cvtblack",    L"unblack",     L"pxazb",      L"chgzb",
    L"CalBG",       L"DimAllBg",   L"mkArrow",     L"SeverDlg",    L"ClientDlg",  L"SaveClip",
    L"LoadClip",    L"SjBgbyTxt",  L"DimArcRad",   L"CodeScale",   L"MirArrow",   L"CutObjOut",
    L"DrawYDHX",    L"DrawGHJX",   L"DrawXZJX",    L"DrawDKX",     L"DrawGLDYX",  L"MkArcTang",
    L"CalAnyGH",    L"HgtToLsd",   L"DimPodu",     L"DimPSDir",    L"MkBudShdw",  L"AllRdToPl",
    L"PowerOther",  L"DrainOther", L"ChangeDim",   L"TongjiGSLen", L"ChgPoduDim", L"SetRdCutPm",
    L"MakeHHCurve", L"MultiPxaZb", L"SelEntbyPln",
};

// The rows that wait for the handlers of later work, in table order: registered only once they
// have one.
const std::vector<std::wstring> kWaiting = {};

// Keeps the rows' order and any repeats, so comparing the result with a list of names checks order
// and count as well as membership.
std::vector<std::wstring> namesOf(std::span<const PxaCommandRow> rows) {
  std::vector<std::wstring> names;
  for (const PxaCommandRow& row : rows) names.push_back(row.name);
  return names;
}

// The table goes in paired with its group name, in an array of one, because the shared check takes
// a list of tables.
TEST(ObjectCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{object::kCommandGroup, object::commandTable()}};
  commandchecks::expectSoundTables(tables, {"object"});
}

TEST(ObjectCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("object", object::commandTable());
}

// Works on the full table, which also holds rows without a handler; the registered table is then
// compared with what this test filters out of it.
TEST(ObjectCommandTable, TheWholeTableHoldsEveryNameInItsPlaceWithItsFlags) {
  const std::span<const PxaCommandRow> all = object::fullCommandTable();
  EXPECT_EQ(namesOf(all), kAllCommands);
  // Names are folded to upper case before they go into the set, so two rows that differ only in
  // case, such as mydim and MyDim, collide: the second insert returns false and the row is
  // reported.
  std::set<std::wstring> names;
  for (const PxaCommandRow& row : all) {
    EXPECT_TRUE(names.insert(rxUpper(row.name)).second) << wideToUtf8(row.name);
    // Two rows alone carry the pickfirst flag; each other row must be plain modal. The comparison
    // is exact, so an additional flag on a row fails too.
    const bool pickfirst =
        row.name == std::wstring(L"CpyEnt") || row.name == std::wstring(L"mylist");
    EXPECT_EQ(row.flags, pickfirst ? ACRX_CMD_USEPICKSET : ACRX_CMD_MODAL) << wideToUtf8(row.name);
  }
  // Registered: the rows with a handler, in the table's order; the rest wait.
  std::vector<std::wstring> added, waiting;
  // The conditional picks which vector receives the name, so both lists keep the table's order and
  // each row lands in exactly one of them.
  for (const PxaCommandRow& row : all) (row.handler ? added : waiting).push_back(row.name);
  EXPECT_EQ(namesOf(object::commandTable()), added);
  EXPECT_EQ(waiting, kWaiting);
  // With the waiting list empty, all 147 rows must have a handler. A row added to the table needs
  // its name in the list above and this total raised.
  EXPECT_EQ(added.size() + kWaiting.size(), 147u);
}

// Checks the registry against the table in either state. It returns void because the ASSERT below
// needs that; a failed ASSERT leaves only this helper, and the calling test goes on.
void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : object::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      // Unloaded, the lookup must give null, so the row ends here before the pointer is used.
      continue;
    }
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"MYOBJECT_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), row.flags);
  }
  // Asked apart from the commands, since a group could remain registered with none of its commands
  // left in it.
  EXPECT_EQ(acedRegCmds->hasGroup(object::kCommandGroup), loaded);
}

// The second round shows that unloading leaves nothing behind that would stop a new load or keep
// commands from registering again.
TEST(ObjectModule, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"object", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"object"));
    expectGroup(false);
  }
}

// At namespace scope, so that the hooks' lambdas can count without captures. The values outlive a
// test, hence the reset at its start.
int gWindowTextCalls = 0;
int gProfileCalls = 0;

TEST(ObjectModule, WithTheVersionGateFailingNoCommandIsKnownButProfileAndWindowAreSet) {
  gWindowTextCalls = 0;
  gProfileCalls = 0;
  object::LoadHooks hooks;
  hooks.setDefaultProfiles = [] {
    // The window counter must still be 0 when the profile hook runs, which pins the order: profile
    // first, window text second.
    EXPECT_EQ(gWindowTextCalls, 0) << "the profile before the window";
    ++gProfileCalls;
    return 0;
  };
  // Returning 0 refuses the version and nonzero accepts it, as the two registrations in this test
  // show.
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  object::M_RegisterObjectCommands(hooks);
  EXPECT_EQ(gProfileCalls, 1);
  EXPECT_EQ(gWindowTextCalls, 1);
  EXPECT_FALSE(acedRegCmds->hasGroup(object::kCommandGroup));
  for (const PxaCommandRow& row : object::commandTable()) {
    // A new capture for each command, so the message found belongs to this name and not to an
    // earlier one.
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
    EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(row.name);
  }
  // Unloading must also work after a refused registration, when there is no group to remove.
  object::M_UnloadObject();
  hooks.checkVersion = [](double, double) { return 1; };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  // Back to 0 before the second registration, or the order check inside the profile hook would see
  // 1 and fail. The profile counter is not reset, so it reaches 2.
  gWindowTextCalls = 0;
  object::M_RegisterObjectCommands(hooks);
  EXPECT_EQ(gProfileCalls, 2);
  EXPECT_EQ(gWindowTextCalls, 1);
  expectGroup(true);
  object::M_UnloadObject();
  expectGroup(false);
}

// The values are changed after registration and read after unloading, so they can only return to
// their defaults through the unload.
TEST(ObjectModule, UnloadForgetsTheRoadLayersAndTheLastForm) {
  object::M_RegisterObjectCommands();
  object::roadLayers().centre = L"道路中线";
  object::crossSectionsMemory().activeKind = 0;
  object::crossSectionsMemory().widths[0][2] = 14;
  object::M_UnloadObject();
  EXPECT_EQ(object::roadLayers().centre, L"");
  // The default kind is 2, not zero, so the memory has to be rebuilt with its initial values;
  // merely clearing it would fail here and on the types entry below, which this test never
  // changes.
  EXPECT_EQ(object::crossSectionsMemory().activeKind, 2);
  EXPECT_EQ(object::crossSectionsMemory().widths[0][2], 0);
  EXPECT_EQ(object::crossSectionsMemory().types[3], 4);
}

}  // namespace
