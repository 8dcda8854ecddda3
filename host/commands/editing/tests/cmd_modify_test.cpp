/*
 * Drives the editing commands through scripted prompts and through acedCmd, and checks positions,
 * erased flags and messages. The fixture adds nothing to its base; the tests share its drawing, in
 * which one command's result is the next one's input. Selections carry over too, since P takes up
 * the previous one. The scripted answers are kept in small scopes so that one command's queue is
 * gone before the next is filled.
 */
#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class EditingCommands : public SelectionDrawing {};

TEST_F(EditingCommands, ASessionMovesRotatesScalesCopiesAndErases) {
  AcDbObjectId a = addSegment(1, 1, 2, 1);
  AcDbObjectId b = addSegment(30, 0, 31, 0);
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"w 0,0 10,10", L"", L"0,0", L"5,5"};
    ASSERT_TRUE(pxaRunCommandLine(L"MOVE"));
    EXPECT_EQ(answers.remaining(), 0u);
  }
  expectNear(startOf(a), 6, 6);
  expectNear(startOf(b), 30, 0);
  {
    ScriptedAnswers answers{L"c 29,-1 40,1", L"", L"30,0", L"90"};
    ASSERT_TRUE(pxaRunCommandLine(L"ROTATE"));
  }
  expectNear(startOf(b), 30, 0);
  {
    Opened<TestSegment> s(b, AcDb::kForRead);
    // A quarter turn about the start point (30, 0) takes the end from (31, 0) to (30, 1).
    expectNear(s->b, 30, 1);
  }
  {
    // R gives the factor as a reference length and a new length: 3 / 1 = 3, so the end at distance
    // 1 from the base point goes to (30, 3).
    ScriptedAnswers answers{L"c 29,-1 31,2", L"", L"30,0", L"R", L"1", L"3"};
    ASSERT_TRUE(pxaRunCommandLine(L"_.SCALE"));
    EXPECT_EQ(answers.remaining(), 0u);
  }
  {
    Opened<TestSegment> s(b, AcDb::kForRead);
    expectNear(s->b, 30, 3);
  }
  {
    // The first segment now starts at (6, 6). Moved by (0, -100), its copy starts at (6, -94),
    // inside the window searched at the end.
    ScriptedAnswers answers{L"w 5,5 8,8", L"", L"0,0", L"0,-100", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"COPY"));
  }
  {
    // P stands for the objects COPY was given, not for what it made: the source is erased and the
    // copy remains.
    ScriptedAnswers answers{L"P", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"ERASE"));
  }
  EXPECT_TRUE(a.isErased());
  EXPECT_FALSE(b.isErased());
  SelectionSetGuard ss;
  ads_point lo{0, -100, 0}, hi{10, -90, 0};
  ASSERT_EQ(acedSSGet(L"W", lo, hi, nullptr, ss.name()), RTNORM);  // the copy
  EXPECT_NE(out.text().find(L"Specify base point: "), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Specify scale factor or [Copy/Reference]: "), std::wstring::npos);
}

}  // namespace

#include "host/ed/command.h"

namespace {

TEST_F(EditingCommands, AcedCmdAnswersWithAListAndRefusesLeftovers) {
  AcDbObjectId a = addSegment(1, 1, 2, 1);
  SelectionSetGuard ss;
  ads_name ent;
  ASSERT_EQ(acdbGetAdsName(ent, a), Acad::eOk);
  ASSERT_EQ(acedSSAdd(ent, nullptr, ss.name()), RTNORM);
  ads_point base{0, 0, 0}, to{3, 4, 0};
  CapturedOutput out;
  // The selection set answers the object prompt and the empty string ends it; the two points then
  // move (1, 1) by (3, 4) to (4, 5).
  ResbufChain move(
      acutBuildList(RTSTR, L"MOVE", RTPICKS, ss.name(), RTSTR, L"", RTPOINT, base, RTPOINT, to, 0));
  EXPECT_EQ(acedCmd(move.get()), RTNORM);
  expectNear(startOf(a), 4, 5);
  // ERASE is finished before junk is reached. The leftover makes the call return RTERROR, but the
  // erase is not taken back.
  ResbufChain extra(acutBuildList(RTSTR, L"ERASE", RTENAME, ent, RTSTR, L"", RTSTR, L"junk", 0));
  EXPECT_EQ(acedCmd(extra.get()), RTERROR);
  EXPECT_TRUE(a.isErased());
}

// A copy that cannot be added is said and fails the command; what was there stays.
TEST_F(EditingCommands, ACopyThatCannotBeAddedFailsTheCommandAndKeepsTheSource) {
  addSegment(1, 1, 5, 1);
  auto* pline = new AcDbPolyline(3);
  for (unsigned i = 0; i < 3; ++i) pline->addVertexAt(i, AcGePoint2d(i * 4.0, 10));
  AcDbObjectId plineId;
  {
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(plineId, pline), Acad::eOk);
    pline->close();
  }
  // Plain aggregate initialization keeps the arrays behind the answers alive as long as cases. A
  // constructor that took the list would not, and the loop would read dead storage.
  struct Case {
    const wchar_t* command;
    std::initializer_list<std::wstring> answers;
  };
  const Case cases[] = {
      {L"COPY", {L"w -1,-1 20,20", L"", L"0,0", L"100,0", L""}},
      {L"MIRROR", {L"w -1,-1 20,20", L"", L"0,0", L"0,10", L""}},
      {L"EXPLODE", {L"w -1,-1 20,20", L""}},
  };
  for (const Case& c : cases) {
    // A fresh capture for each command, so that the message of an earlier one cannot satisfy the
    // check.
    CapturedOutput out;
    {
      // Model space held open for read: nothing can be added to it.
      Opened<AcDbBlockTableRecord> busy(db->modelSpaceId(), AcDb::kForRead);
      ScriptedAnswers answers(c.answers);
      EXPECT_FALSE(pxaRunCommandLine(c.command)) << c.command;
    }
    EXPECT_NE(
        out.text().find(L"Cannot add to the drawing: the object is open for reading elsewhere."),
        std::wstring::npos)
        << out.text();
    // The segment and the polyline are all there is: no copy slipped in, and EXPLODE did not erase
    // a source whose pieces it could not add.
    EXPECT_EQ(all(L"*").length(), 2) << c.command;
    EXPECT_FALSE(plineId.isErased()) << c.command;
  }
}

}  // namespace

namespace {

TEST_F(EditingCommands, SelectMakesThePreviousSelectionThatTheNextCommandTakes) {
  AcDbObjectId a = addSegment(1, 1, 2, 1);
  AcDbObjectId b = addSegment(30, 0, 31, 0);
  {
    ScriptedAnswers answers{L"w 0,0 10,10", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"SELECT"));
    EXPECT_EQ(answers.remaining(), 0u);
  }
  // SELECT changes nothing in the drawing; its effect shows only when the next command answers P.
  ScriptedAnswers answers{L"P", L""};
  ASSERT_TRUE(pxaRunCommandLine(L"ERASE"));
  EXPECT_TRUE(a.isErased());
  EXPECT_FALSE(b.isErased());
}

}  // namespace
