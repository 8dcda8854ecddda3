/*
 * Checks the command tables of the host and the functions that add and remove groups of commands.
 * The first two tests go through the real tables; the others add small groups of their own, look
 * them up in the command stack and read the captured messages. The command stack is shared by all
 * tests, so each one removes the groups it added.
 */
#include <gtest/gtest.h>

#include "host/commands/commands.h"
#include "host/commands/tests/support/command_table_checks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"

namespace {

// The two handlers print different words, so the output tells whether a command ran and which one.
void firstHandler() { acutPrintf(L"\n[first]"); }
void secondHandler() { acutPrintf(L"\n[second]"); }

// The rules themselves are in expectSoundTables; this test hands it the host's own tables.
TEST(HostCommandTables, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  commandchecks::expectSoundTables(pxaHostCommandTables(), {"host", "examples"});
}

TEST(HostCommandTables, EveryTableIsAddedWhenTheHostStarts) {
  for (const PxaCommandTable& table : pxaHostCommandTables())
    for (const PxaCommandRow& row : table.rows) {
      // The handler is compared as well as the name, since a row of another table with the same
      // name would be found too.
      const PxaCommandRow* found = pxaFindHostCommand(row.name);
      ASSERT_NE(found, nullptr) << wideToUtf8(row.name);
      EXPECT_EQ(found->handler, row.handler);
    }
}

// Names are compared without regard to case, so twice collides with TWICE. LINE collides with a
// command of the host, and ONCE is free.
TEST(CommandRegistration, ANameTakenAlreadyIsRefusedWithAMessageAndTheFirstKept) {
  constexpr PxaCommandRow kFirst[] = {{L"TWICE", &firstHandler, ACRX_CMD_MODAL}};
  constexpr PxaCommandRow kAgain[] = {{L"twice", &secondHandler, ACRX_CMD_MODAL},
                                      {L"LINE", &secondHandler, ACRX_CMD_MODAL},
                                      {L"ONCE", &secondHandler, ACRX_CMD_MODAL}};
  CapturedOutput out;
  ASSERT_TRUE(pxaAddCommandGroup(L"FIRST_CMD", kFirst));
  // False means that at least one row was refused, not that the group was left out: ONCE is added.
  EXPECT_FALSE(pxaAddCommandGroup(L"SECOND_CMD", kAgain));
  // The check works the other way too: the host may not take a name that a group holds.
  EXPECT_FALSE(pxaAddHostCommands(kFirst));

  EXPECT_NE(out.text().find(
                L"Command twice of SECOND_CMD is not added: FIRST_CMD has that name already."),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_NE(
      out.text().find(L"Command LINE of SECOND_CMD is not added: the host has that name already."),
      std::wstring::npos);
  EXPECT_NE(
      out.text().find(L"Command TWICE of the host is not added: FIRST_CMD has that name already."),
      std::wstring::npos);
  // The first handler is still in place, so the refused row has not replaced it.
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TWICE")->functionAddr(), &firstHandler);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"ONCE")->functionAddr(), &secondHandler);  // the rest go in
  EXPECT_EQ(pxaFindHostCommand(L"TWICE"), nullptr);

  pxaRemoveCommandGroup(L"FIRST_CMD");
  pxaRemoveCommandGroup(L"SECOND_CMD");
  // Removing a group takes its names out of the command stack, which leaves them free for later
  // tests.
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TWICE"), nullptr);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"ONCE"), nullptr);
}

// The two rows each lack one thing, the first its name and the second its handler.
TEST(CommandRegistration, RowsWithoutANameOrHandlerAreRefused) {
  constexpr PxaCommandRow kBad[] = {{L"", &firstHandler, ACRX_CMD_MODAL},
                                    {L"NOHANDLER", nullptr, ACRX_CMD_MODAL}};
  CapturedOutput out;
  EXPECT_FALSE(pxaAddCommandGroup(L"BAD_CMD", kBad));
  EXPECT_EQ(acedRegCmds->lookupCmd(L"NOHANDLER"), nullptr);
  EXPECT_NE(out.text().find(L"A command of BAD_CMD without a name or handler is not added."),
            std::wstring::npos);
  pxaRemoveCommandGroup(L"BAD_CMD");
}

// A name the command stack refuses (here one with a blank) is reported with its group, and the
// rows after it are still added.
TEST(CommandRegistration, ARowTheCommandStackRefusesIsReportedAndTheRestAdded) {
  // The row with the blank stands first, so finding AFTERWARDS shows that a refusal does not stop
  // the loop.
  constexpr PxaCommandRow kRows[] = {{L"TWO WORDS", &firstHandler, ACRX_CMD_MODAL},
                                     {L"AFTERWARDS", &firstHandler, ACRX_CMD_MODAL}};
  CapturedOutput out;
  EXPECT_FALSE(pxaAddCommandGroup(L"REFUSED_CMD", kRows));
  EXPECT_NE(out.text().find(L"Command TWO WORDS of REFUSED_CMD is not added: the host refused it"),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_NE(acedRegCmds->lookupCmd(L"AFTERWARDS"), nullptr);
  pxaRemoveCommandGroup(L"REFUSED_CMD");
}

// The command is run once before the removal; without that, its failure afterwards would prove
// nothing.
TEST(CommandRegistration, AGroupRemovedRunsNoMore) {
  constexpr PxaCommandRow kRows[] = {{L"GONESOON", &firstHandler, ACRX_CMD_MODAL}};
  ASSERT_TRUE(pxaAddCommandGroup(L"GONE_CMD", kRows));
  {
    CapturedOutput out;
    EXPECT_TRUE(pxaRunCommandLine(L"GONESOON"));
    EXPECT_NE(out.text().find(L"[first]"), std::wstring::npos);
  }
  pxaRemoveCommandGroup(L"GONE_CMD");
  // A fresh capture begins here, so the [first] printed by the earlier run cannot be found in it.
  CapturedOutput out;
  EXPECT_FALSE(pxaRunCommandLine(L"GONESOON"));
  EXPECT_EQ(out.text().find(L"[first]"), std::wstring::npos);
}

}  // namespace
