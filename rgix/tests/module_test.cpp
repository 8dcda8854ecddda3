// The module as the host sees it: its table, and its commands coming and going with it.
#include <gtest/gtest.h>

#include "host/commands/tests/support/command_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "rgix/commands.h"

namespace {

TEST(RgixCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{rgix::kCommandGroup, rgix::commandTable()}};
  commandchecks::expectSoundTables(tables, {"rgix"});
}

// Every row is in the group while the module is loaded, and none once it is unloaded.
void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : rgix::commandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"RGIX_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), 0);
  }
}

TEST(RgixModule, LoadsUnloadsAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxLoadModule(L"rgix", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    ASSERT_TRUE(acrxUnloadModule(L"rgix"));
    expectGroup(false);
  }
  CapturedOutput out;
  EXPECT_FALSE(pxaRunCommandLine(L"PxaDir"));
}

}  // namespace
