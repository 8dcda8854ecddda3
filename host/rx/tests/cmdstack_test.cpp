/*
 * Exercises the command registry behind acedRegCmds: adding commands, finding them by global or
 * local name, precedence between groups, iteration and removal. The registry is shared by the
 * whole process, so the tests keep to the groups T1_CMD and T2_CMD, and the fixture removes both
 * after each test. A test that used another group would leave its commands behind for the next
 * one.
 */
#include "host/rx/cmdstack.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

int gCalls = 0;
void countCall() { ++gCalls; }

class CommandStack : public ::testing::Test {
 protected:
  // A test may have made only one of the groups or removed one itself; removeGroup then just
  // reports eKeyNotFound, so the results are ignored.
  void TearDown() override {
    acedRegCmds->removeGroup(L"T1_CMD");
    acedRegCmds->removeGroup(L"T2_CMD");
  }
};

}  // namespace

TEST_F(CommandStack, AddsAndFindsCommandsWithoutRegardToCase) {
  ASSERT_EQ(
      acedRegCmds->addCommand(L"T1_CMD", L"LandCheck", L"地块检查", ACRX_CMD_MODAL, &countCall),
      Acad::eOk);
  // Whichever spelling finds the command, globalName gives back the one it was registered with.
  for (const wchar_t* name : {L"LandCheck", L"LANDCHECK", L"landcheck"}) {
    AcEdCommand* cmd = acedRegCmds->lookupGlobalCmd(name);
    ASSERT_NE(cmd, nullptr) << name;
    EXPECT_STREQ(cmd->globalName(), L"LandCheck");
  }
  // The local name is found by lookupLocalCmd and by lookupCmd, which tries both kinds, but not by
  // lookupGlobalCmd. A shortened name matches nothing.
  EXPECT_NE(acedRegCmds->lookupLocalCmd(L"地块检查"), nullptr);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"地块检查"), nullptr);
  EXPECT_NE(acedRegCmds->lookupCmd(L"地块检查"), nullptr);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"LandChec"), nullptr);
}

TEST_F(CommandStack, RefusesDuplicatesAndBadNames) {
  ASSERT_EQ(acedRegCmds->addCommand(L"T1_CMD", L"One", L"One", 0, &countCall), Acad::eOk);
  // The local name is new and the global one differs only in case, which is enough for a clash
  // inside one group.
  EXPECT_EQ(acedRegCmds->addCommand(L"T1_CMD", L"ONE", L"uno", 0, &countCall), Acad::eDuplicateKey);
  EXPECT_EQ(acedRegCmds->addCommand(L"T1_CMD", L"", L"", 0, &countCall), Acad::eInvalidInput);
  EXPECT_EQ(acedRegCmds->addCommand(L"T1_CMD", L"two words", L"x", 0, &countCall),
            Acad::eInvalidInput);
  EXPECT_EQ(acedRegCmds->addCommand(L"T1_CMD", L"NoFunction", L"NoFunction", 0, nullptr),
            Acad::eInvalidInput);
}

TEST_F(CommandStack, NewestGroupWinsAndRemovingAGroupUncoversTheOlder) {
  AcEdCommand* older = nullptr;
  AcEdCommand* newer = nullptr;
  ASSERT_EQ(acedRegCmds->addCommand(L"T1_CMD", L"Same", L"Same", 0, &countCall, nullptr, -1,
                                    nullptr, &older),
            Acad::eOk);
  // The same name is accepted here because duplicates are refused only within a group.
  ASSERT_EQ(acedRegCmds->addCommand(L"T2_CMD", L"Same", L"Same", ACRX_CMD_USEPICKSET, &countCall,
                                    nullptr, -1, nullptr, &newer),
            Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"same"), newer);
  EXPECT_EQ(newer->commandFlags(), ACRX_CMD_USEPICKSET);
  EXPECT_EQ(acedRegCmds->removeGroup(L"T2_CMD"), Acad::eOk);
  // The older command was hidden, not replaced, so its pointer is still the registered one.
  EXPECT_EQ(acedRegCmds->lookupCmd(L"same"), older);
  EXPECT_EQ(acedRegCmds->removeGroup(L"T2_CMD"), Acad::eKeyNotFound);
}

TEST_F(CommandStack, IteratesGroupsNewestFirstAndRemovesSingleCommands) {
  acedRegCmds->addCommand(L"T1_CMD", L"A1", L"A1", 0, &countCall);
  acedRegCmds->addCommand(L"T1_CMD", L"A2", L"A2", 0, &countCall);
  acedRegCmds->addCommand(L"T2_CMD", L"B1", L"B1", 0, &countCall);
  std::vector<std::wstring> seen;
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next()) {
    std::wstring group = it->commandGroup();
    // Other groups may be registered in the same process, so only those of this test are
    // collected.
    if (group == L"T1_CMD" || group == L"T2_CMD") seen.push_back(it->command()->globalName());
  }
  // Groups come newest first, but commands inside a group keep the order they were added in: B1,
  // then A1 and A2.
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"B1", L"A1", L"A2"}));
  EXPECT_EQ(acedRegCmds->removeCmd(L"T1_CMD", L"a1"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"A1"), nullptr);
  EXPECT_EQ(acedRegCmds->removeCmd(L"T1_CMD", L"A1"), Acad::eKeyNotFound);
  // A2 still keeps the group in being, and group names ignore case as well.
  EXPECT_TRUE(acedRegCmds->hasGroup(L"t1_cmd"));
}
