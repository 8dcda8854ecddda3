/*
 * Checks commands started from code with acedCommand and acedCmd, where the items of the argument
 * list answer the command's prompts in order. The test commands write what they received to
 * gTaken, and the prompts and echoes are read from the captured output. When the list runs out,
 * the command stays waiting at its prompt and a later call goes on with it; when answers are left
 * over, the next one is taken as a command name. Other tests cover pauses for the user,
 * cancelling, failure and output with CMDECHO off.
 */
#include "host/ed/command.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/entsel.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// What the test commands were answered, one text per prompt.
std::vector<std::wstring> gTaken;

// Three decimals make computed values comparable as text: pi / 2 becomes "1.571".
std::wstring fixed(double v) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%.3f", v);
  return text;
}

// Asks one prompt of each kind.
void probeCommand() {
  wchar_t text[256];
  ads_point p;
  double real = 0;
  int whole = 0;
  ads_name ent;
  // A prompt that does not return RTNORM adds nothing, so an empty answer shortens the list in
  // gTaken instead of leaving a gap. The 1 lets the text contain spaces.
  if (acedGetString(1, L"\nText: ", text) == RTNORM) gTaken.push_back(text);
  if (acedGetPoint(nullptr, L"\nPoint: ", p) == RTNORM)
    gTaken.push_back(fixed(p[0]) + L" " + fixed(p[1]) + L" " + fixed(p[2]));
  if (acedGetReal(L"\nReal: ", &real) == RTNORM) gTaken.push_back(fixed(real));
  if (acedGetInt(L"\nInt: ", &whole) == RTNORM) gTaken.push_back(std::to_wstring(whole));
  if (acedGetAngle(nullptr, L"\nAngle: ", &real) == RTNORM) gTaken.push_back(fixed(real));
  if (acedEntSel(L"\nEntity: ", ent, p) == RTNORM) gTaken.push_back(L"entity");
  SelectionSetGuard ss;
  if (pxaSelectObjects(ss.name()) == RTNORM) {
    Adesk::Int32 n = 0;
    acedSSLength(ss.name(), &n);
    gTaken.push_back(std::to_wstring(n) + L" selected");
  }
}

// Takes points until Enter, as SOLID and LINE do; says how many when it ends.
void collectCommand() {
  int count = 0;
  // The count rises after a point has been accepted, so the prompt that ends the loop is not
  // counted. RTCAN is reported apart from Enter to let the tests tell the two endings apart.
  for (ads_point p;; ++count) {
    int rc = acedGetPoint(nullptr, L"\nNext point: ", p);
    if (rc == RTCAN) {
      gTaken.push_back(L"cancelled after " + std::to_wstring(count));
      return;
    }
    if (rc != RTNORM) break;
  }
  gTaken.push_back(std::to_wstring(count) + L" points");
}

// Starts COLLECT and leaves it asking.
void outerCommand() {
  ads_point p{1, 1, 0};
  // One point is given, so ARGCOLLECT is at its second prompt when this call returns. RTNONE ends
  // the list as 0 does.
  gTaken.push_back(acedCommand(RTSTR, L"ARGCOLLECT", RTPOINT, p, RTNONE) == RTNORM ? L"started"
                                                                                   : L"failed");
  gTaken.push_back(pxaCommandIsWaiting() ? L"waiting" : L"not waiting");
}

void failingCommand() { pxaFailCommand(); }

constexpr PxaCommandRow kArgumentCommands[] = {
    {L"ARGPROBE", &probeCommand, ACRX_CMD_MODAL},
    {L"ARGCOLLECT", &collectCommand, ACRX_CMD_MODAL},
    {L"ARGOUTER", &outerCommand, ACRX_CMD_MODAL},
    {L"ARGFAIL", &failingCommand, ACRX_CMD_MODAL},
};

// A command left waiting would carry over into the next test, so TearDown cancels it before the
// drawing is torn down. That cancel may still write to gTaken, which SetUp clears.
class HostCommandsFromCode : public SelectionDrawing {
 protected:
  static void SetUpTestSuite() { pxaAddHostCommands(kArgumentCommands); }
  static void TearDownTestSuite() { pxaRemoveHostCommands(kArgumentCommands); }
  void SetUp() override {
    SelectionDrawing::SetUp();
    gTaken.clear();
  }
  void TearDown() override {
    pxaCancelWaitingCommand();
    pxaResetSysVars();
    SelectionDrawing::TearDown();
  }
  CapturedOutput out;
};

TEST_F(HostCommandsFromCode, EachArgumentTypeAnswersItsPrompt) {
  AcDbObjectId a = addSegment(0, 0, 1, 0), b = addSegment(0, 5, 1, 5);
  ads_name ent;
  ASSERT_EQ(acdbGetAdsName(ent, a), Acad::eOk);
  SelectionSetGuard both;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, both.name()), RTNORM);
  // p2 has a z of 9 but is passed as RTPOINT, so the command gets z 0.000. p3 goes as RT3DPOINT
  // and keeps its 3.
  ads_point p2{1.5, 2, 9}, p3{1, 2, 3};
  // The selection prompt goes on asking after it has been given a set, so the last empty string is
  // needed to end it.
  ASSERT_EQ(
      acedCommand(RTSTR, L"ARGPROBE", RTSTR, L"两个 词", RTPOINT, p2, RTREAL, 0.1, RTSHORT, 7,
                  RTANG, std::numbers::pi / 2, RTENAME, ent, RTPICKS, both.name(), RTSTR, L"", 0),
      RTNORM);
  EXPECT_EQ(gTaken, (std::vector<std::wstring>{L"两个 词", L"1.500 2.000 0.000", L"0.100", L"7",
                                               L"1.571", L"entity", L"2 selected"}));
  EXPECT_FALSE(pxaCommandIsWaiting());
  (void)b;

  gTaken.clear();
  // The two empty strings answer the entity and selection prompts, which then add nothing: seven
  // prompts leave five texts.
  ASSERT_EQ(acedCommand(RTSTR, L"ARGPROBE", RTSTR, L"x", RT3DPOINT, p3, RTREAL, 1.0, RTLONG, 12,
                        RTORINT, 0.0, RTSTR, L"", RTSTR, L"", RTNONE),
            RTNORM);
  EXPECT_EQ(gTaken,
            (std::vector<std::wstring>{L"x", L"1.000 2.000 3.000", L"1.000", L"12", L"0.000"}));
}

TEST_F(HostCommandsFromCode, ACommandAskingForMoreStaysActiveForTheNextCall) {
  ads_point p{0, 0, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTPOINT, p, RTPOINT, p, 0), RTNORM);
  EXPECT_TRUE(pxaCommandIsWaiting());
  EXPECT_TRUE(gTaken.empty());
  ASSERT_EQ(acedCommand(RTPOINT, p, 0), RTNORM);
  // A null list gives no answers and no Enter, so the count is unchanged.
  ASSERT_EQ(acedCmd(nullptr), RTNORM);  // no answers: it goes on waiting
  EXPECT_TRUE(pxaCommandIsWaiting());
  ASSERT_EQ(acedCommand(RTSTR, L"", 0), RTNORM);
  EXPECT_FALSE(pxaCommandIsWaiting());
  EXPECT_EQ(gTaken, std::vector<std::wstring>{L"3 points"});
  // Two points from the first call and one from the second give three echoed prompts; the fourth
  // is ended by the empty string. The prompt left waiting between calls is not printed again.
  EXPECT_EQ(out.text(), L"\nNext point: 0,0\nNext point: 0,0\nNext point: 0,0\nNext point: ");
}

TEST_F(HostCommandsFromCode, AnswersLeftWhenACommandEndsStartTheNextOne) {
  ads_point p{0, 0, 0};
  // The first empty string ends ARGCOLLECT after one point. The next item is then read as a
  // command name, and the last empty string ends that run with no points.
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTPOINT, p, RTSTR, L"", RTSTR, L"_ARGCOLLECT", RTSTR,
                        L"", 0),
            RTNORM);
  EXPECT_EQ(gTaken, (std::vector<std::wstring>{L"1 points", L"0 points"}));
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTSTR, L"", RTSTR, L"NOSUCHCOMMAND", 0), RTERROR);
  EXPECT_NE(out.text().find(L"Unknown command \"NOSUCHCOMMAND\"."), std::wstring::npos);
  EXPECT_EQ(acedCommand(RTSTR, L"ARGFAIL", 0), RTERROR);
  // An item that cannot be an answer fails the call, and the command it had started is not left
  // waiting.
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTLB, 0), RTERROR);  // no answer of that type
  EXPECT_FALSE(pxaCommandIsWaiting());
}

TEST_F(HostCommandsFromCode, AWaitingCommandIsCancelledWhenItsCallerEnds) {
  // ARGOUTER ends with ARGCOLLECT still asking after 1,1, so that one is cancelled. The user's own
  // ARGCOLLECT then starts afresh and the empty answer ends it with 0 points.
  ScriptedAnswers user{L"ARGOUTER", L"ARGCOLLECT", L""};
  PxaLoopResult result = pxaRunCommandLoop(true);
  EXPECT_EQ(result.errors, 0);
  EXPECT_EQ(gTaken,
            (std::vector<std::wstring>{L"started", L"waiting", L"cancelled after 1", L"0 points"}));
  EXPECT_NE(out.text().find(L"\nNext point: 1,1\nNext point: *Cancel*"), std::wstring::npos);
}

TEST_F(HostCommandsFromCode, PauseTakesTheUsersAnswer) {
  ads_point p{0, 0, 0};
  ScriptedAnswers user{L">2,2", L"5,5", L"*cancel*"};  // the cursor moving answers no pause
  // The pause passes over the cursor motion and takes 5,5 from the user; 0,0 comes from the list,
  // which makes two points.
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTSTR, PAUSE, RTPOINT, p, RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(gTaken, std::vector<std::wstring>{L"2 points"});
  EXPECT_NE(out.text().find(L"\nNext point: 5,5\nNext point: 0,0"), std::wstring::npos);
  // The user's cancel at a pause comes back to the caller as RTCAN, and no answers of the user are
  // left over.
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTSTR, PAUSE, 0), RTCAN);
  EXPECT_FALSE(pxaCommandIsWaiting());
  EXPECT_EQ(user.remaining(), 0u);
}

TEST_F(HostCommandsFromCode, WhatACancelledOrFailedCommandLeavesIsNotRunAsCommands) {
  ScriptedAnswers user{L"*cancel*"};
  // Were the rest of the list run after the cancel, the second ARGCOLLECT would add "0 points".
  // The same goes for the list after ARGFAIL.
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTSTR, PAUSE, RTSTR, L"ARGCOLLECT", RTSTR, L"", 0),
            RTCAN);
  EXPECT_EQ(acedCommand(RTSTR, L"ARGFAIL", RTSTR, L"ARGCOLLECT", RTSTR, L"", 0), RTERROR);
  EXPECT_EQ(gTaken, std::vector<std::wstring>{L"cancelled after 0"});
  EXPECT_FALSE(pxaCommandIsWaiting());
}

TEST_F(HostCommandsFromCode, WithoutCommandEchoOnlyPausesAreShown) {
  resbuf off{};
  off.restype = RTSHORT;
  off.resval.rint = 0;
  ASSERT_EQ(acedSetVar(L"CMDECHO", &off), RTNORM);
  ads_point p{0, 0, 0};
  ScriptedAnswers user{L"5,5"};
  // Three points are taken, but only the second prompt is shown because it is the one the user
  // answers. The fourth prompt, left waiting, stays unseen.
  EXPECT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTPOINT, p, RTSTR, PAUSE, RTPOINT, p, 0), RTNORM);
  EXPECT_EQ(out.text(), L"\nNext point: 5,5");
  acutPrintf(L"\n%s", L"after");  // the caller's own output is not held back
  // Cancelling with the echo off prints nothing, not even the cancel notice.
  pxaCancelWaitingCommand();
  EXPECT_EQ(out.text(), L"\nNext point: 5,5\nafter");
  EXPECT_EQ(gTaken, std::vector<std::wstring>{L"cancelled after 3"});
}

TEST_F(HostCommandsFromCode, TheHostsLineCommandGoesOnAcrossCalls) {
  // Opens the model space afresh for a count and lets go of it on return, before LINE has to write
  // there.
  auto count = [&] {
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    return space->entityIds().size();
  };
  ads_point p0{0, 0, 0}, p1{10, 0, 0}, p2{10, 10, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"_.LINE", RTPOINT, p0, RTPOINT, p1, 0), RTNORM);
  EXPECT_TRUE(pxaCommandIsWaiting());
  // No line is in the model space while the command waits; once it has ended, three points have
  // made two lines.
  EXPECT_EQ(count(), 0u);
  ASSERT_EQ(acedCommand(RT3DPOINT, p2, RTSTR, L"", 0), RTNORM);
  EXPECT_FALSE(pxaCommandIsWaiting());
  EXPECT_EQ(count(), 2u);
}

TEST_F(HostCommandsFromCode, ExplicitCancelEndsTheWaitingCommand) {
  ads_point p{0, 0, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"ARGCOLLECT", RTPOINT, p, 0), RTNORM);
  pxaCancelWaitingCommand();
  EXPECT_FALSE(pxaCommandIsWaiting());
  EXPECT_EQ(gTaken, std::vector<std::wstring>{L"cancelled after 1"});
  // acedCmd takes the same types and values as acedCommand, built into a list that the chain
  // object holds until the test ends.
  ResbufChain list(acutBuildList(RTSTR, L"ARGCOLLECT", RTSTR, L"", 0));
  EXPECT_EQ(acedCmd(list.get()), RTNORM);
}

}  // namespace
