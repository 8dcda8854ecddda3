/*
 * Checks how scripted lines become acedGrRead events, how temporary vectors join and leave their
 * list, when acedUsrBrk reports a break and what the progress meter prints. ScriptedAnswers queues
 * lines that the calls consume in order, so an expected value depends on how many lines the
 * earlier calls used up. The vector list outlives a test, so the tests that draw share a fixture
 * that clears it before and after.
 */
#include "host/ed/grread.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"

namespace {

struct Event {
  int type;
  int key;  // for key events
  double x, y;
};

TEST(GrRead, ScriptedLinesBecomePointsKeysAndEnter) {
  CapturedOutput out;
  // A one-character line is that key alone, with no Enter after it; an empty line is Enter (13); a
  // longer line is split into characters and closed by Enter. Four lines thus give the six events
  // below, and "*cancel*" is left for the calls after the loop.
  ScriptedAnswers answers{L"3,4", L"q", L"", L"ab", L"*cancel*"};
  for (const Event& e : std::initializer_list<Event>{
           {PXA_GRREAD_POINT, 0, 3, 4},
           {PXA_GRREAD_KEY, L'q', 0, 0},
           {PXA_GRREAD_KEY, 13, 0, 0},
           {PXA_GRREAD_KEY, L'a', 0, 0},  // typed text: each character, then Enter
           {PXA_GRREAD_KEY, L'b', 0, 0},
           {PXA_GRREAD_KEY, 13, 0, 0},
       }) {
    int type = 0;
    resbuf rb{};
    ASSERT_EQ(acedGrRead(1, &type, &rb), RTNORM);
    EXPECT_EQ(type, e.type);
    if (e.type == PXA_GRREAD_POINT) {
      ASSERT_EQ(rb.restype, RTPOINT);
      EXPECT_EQ(rb.resval.rpoint[0], e.x);
      EXPECT_EQ(rb.resval.rpoint[1], e.y);
    } else {
      ASSERT_EQ(rb.restype, RTSHORT);
      EXPECT_EQ(rb.resval.rint, e.key);
    }
  }
  int type = 0;
  resbuf rb{};
  EXPECT_EQ(acedGrRead(0, &type, &rb), RTCAN);
  EXPECT_EQ(acedGrRead(0, &type, &rb), RTCAN);  // input ran out
  // The input is empty by now, which alone would give RTCAN, so RTERROR shows that the null type
  // pointer is refused first.
  EXPECT_EQ(acedGrRead(0, nullptr, &rb), RTERROR);
}

TEST(GrRead, CursorMotionIsADragEventOnlyWhenTracking) {
  CapturedOutput out;
  // The loop the system's pickers run: follow the cursor until a pick.
  ScriptedAnswers answers{L">1,2", L">-1,1.5", L"> 9", L">5,5", L"x", L"7,8"};
  struct Seen {
    int type;
    double x, y;
  };
  std::vector<Seen> seen;
  for (;;) {
    int type = 0;
    resbuf rb{};
    ASSERT_EQ(acedGrRead(1, &type, &rb), RTNORM);
    // resval is a union: a key event fills rint and the others fill rpoint, so the type decides
    // which member may be read.
    seen.push_back({type, type == PXA_GRREAD_KEY ? rb.resval.rint : rb.resval.rpoint[0],
                    type == PXA_GRREAD_KEY ? 0 : rb.resval.rpoint[1]});
    if (type == PXA_GRREAD_POINT) break;
  }
  ASSERT_EQ(seen.size(), 5u);  // the damaged motion "> 9" is reported and passed over
  struct Expected {
    int type;
    double x, y;
  };
  const Expected expected[] = {{PXA_GRREAD_DRAG, 1, 2},
                               {PXA_GRREAD_DRAG, -1, 1.5},
                               {PXA_GRREAD_DRAG, 5, 5},
                               {PXA_GRREAD_KEY, L'x', 0},
                               {PXA_GRREAD_POINT, 7, 8}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].type, expected[i].type) << i;
    EXPECT_EQ(seen[i].x, expected[i].x) << i;
    EXPECT_EQ(seen[i].y, expected[i].y) << i;
  }
  EXPECT_NE(out.text().find(L"Invalid cursor motion \"> 9\"."), std::wstring::npos);

  // With the tracking bit clear, both motion lines are consumed without an event, and the first
  // call already returns the point 6,7.
  ScriptedAnswers untracked{L">1,2", L">3,4", L"6,7"};
  int type = 0;
  resbuf rb{};
  ASSERT_EQ(acedGrRead(0, &type, &rb), RTNORM);
  EXPECT_EQ(type, PXA_GRREAD_POINT);
  EXPECT_EQ(rb.resval.rpoint[0], 6);
}

class TemporaryVectors : public ::testing::Test {
 protected:
  void SetUp() override { pxaClearTemporaryVectors(); }
  void TearDown() override { pxaClearTemporaryVectors(); }
};

TEST_F(TemporaryVectors, ContrastInkDrawnTwiceTakesTheVectorAway) {
  ads_point a{0, 0, 0}, b{10, 0, 0}, c{10, 5, 0};
  ASSERT_EQ(acedGrDraw(a, b, -1, 0), RTNORM);
  ASSERT_EQ(acedGrDraw(a, c, 1, 1), RTNORM);
  ASSERT_EQ(pxaTemporaryVectors().size(), 2u);
  EXPECT_TRUE(pxaTemporaryVectors()[1].highlighted);
  // Colour -1 over an equal vector removes the stored one instead of adding another, so the a-c
  // vector moves from index 1 to index 0.
  ASSERT_EQ(acedGrDraw(b, a, -1, 0), RTNORM);  // the same vector, either way round
  ASSERT_EQ(pxaTemporaryVectors().size(), 1u);
  EXPECT_EQ(pxaTemporaryVectors()[0].to, AcGePoint3d(10, 5, 0));
  ASSERT_EQ(acedGrDraw(a, c, 1, 0), RTNORM);  // a colour of its own draws over, never erases
  EXPECT_EQ(pxaTemporaryVectors().size(), 2u);
  EXPECT_EQ(acedRedraw(nullptr, 0), RTNORM);
  EXPECT_TRUE(pxaTemporaryVectors().empty());
}

TEST_F(TemporaryVectors, BackgroundColourTakesAwayTheVectorsItCoversAndLeavesNothing) {
  ads_point a{0, 0, 0}, b{10, 0, 0}, mid{4, 0, 0}, c{10, 5, 0}, far{20, 0, 0};
  ASSERT_EQ(acedGrDraw(a, b, 1, 0), RTNORM);    // under the background vector
  ASSERT_EQ(acedGrDraw(mid, b, 3, 1), RTNORM);  // a part of it, highlighted
  ASSERT_EQ(acedGrDraw(a, c, 1, 0), RTNORM);    // crosses it only at a
  ASSERT_EQ(acedGrDraw(b, far, 1, 0), RTNORM);  // goes on beyond it
  // Colour 0 from (10,0) to (0,0) removes the stored vectors that lie wholly within it: a-b and
  // the piece from x = 4 to 10. The other two share just an end point with it and stay in their
  // order. The background vector itself is not stored, so 4 - 2 = 2 remain.
  ASSERT_EQ(acedGrDraw(b, a, 0, 0), RTNORM);
  const auto& left = pxaTemporaryVectors();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].to, AcGePoint3d(10, 5, 0));
  EXPECT_EQ(left[1].to, AcGePoint3d(20, 0, 0));
}

TEST(GrRead, TheRightButtonLineIsEventEleven) {
  CapturedOutput out;
  ScriptedAnswers answers{L">1,1", L"*right*"};
  int type = 0;
  resbuf rb{};
  ASSERT_EQ(acedGrRead(1, &type, &rb), RTNORM);
  EXPECT_EQ(type, PXA_GRREAD_DRAG);
  ASSERT_EQ(acedGrRead(1, &type, &rb), RTNORM);
  EXPECT_EQ(type, PXA_GRREAD_RIGHT);
  EXPECT_EQ(type, 11);
  EXPECT_EQ(rb.restype, RTSHORT);
}

TEST_F(TemporaryVectors, VectorListsTakeColoursAndTheMatrix) {
  ads_point p0{0, 0, 0}, p1{1, 0, 0}, p2{0, 1, 0};
  ResbufChain list(acutBuildList(RTSHORT, 3, RTPOINT, p0, RTPOINT, p1, RTSHORT, -2, RT3DPOINT, p1,
                                 RT3DPOINT, p2, 0));
  // Doubles x and y, then shifts by (5,6): p1 (1,0) lands at (2+5, 6) = (7,6) and p2 (0,1) at (5,
  // 2+6) = (5,8).
  ads_matrix shift = {{2, 0, 0, 5}, {0, 2, 0, 6}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ASSERT_EQ(acedGrVecs(list.get(), shift), RTNORM);
  const auto& v = pxaTemporaryVectors();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].color, 3);
  EXPECT_FALSE(v[0].highlighted);
  EXPECT_EQ(v[0].from, AcGePoint3d(5, 6, 0));
  EXPECT_EQ(v[0].to, AcGePoint3d(7, 6, 0));
  EXPECT_EQ(v[1].color, 2);
  EXPECT_TRUE(v[1].highlighted);
  EXPECT_EQ(v[1].to, AcGePoint3d(5, 8, 0));

  ResbufChain odd(acutBuildList(RTPOINT, p0, RTPOINT, p1, RTPOINT, p2, 0));
  EXPECT_EQ(acedGrVecs(odd.get(), nullptr), RTERROR);
  ASSERT_TRUE(pxaRunCommandLine(L"REDRAW"));
  EXPECT_TRUE(pxaTemporaryVectors().empty());
}

TEST(UserBreak, AnEscapeWaitingInTheInputBreaksOnce) {
  CapturedOutput out;
  ScriptedAnswers answers{L"1,1", L"*cancel*", L"2,2"};
  EXPECT_EQ(acedUsrBrk(), 0);  // a point waits: it stays for its prompt
  EXPECT_EQ(answers.remaining(), 3u);
  std::wstring line;
  ASSERT_EQ(pxaReadAnswer(nullptr, line), RTNORM);
  // Reading the point brought the cancel line to the front. This call consumes it, so the next one
  // finds "2,2" waiting and reports no break.
  EXPECT_EQ(acedUsrBrk(), 1);
  EXPECT_EQ(acedUsrBrk(), 0);
  ASSERT_EQ(pxaReadAnswer(nullptr, line), RTNORM);
  EXPECT_EQ(line, L"2,2");
  EXPECT_EQ(acedUsrBrk(), 0);  // nothing left
}

TEST(UserBreak, ScriptFilesBreakOnEscapeLinesPastComments) {
  CapturedOutput out;
  auto script = ScriptInput::fromText(L"; a comment\n\x1b\nNEXT\n", L"break.scr");
  pxaPushInput(std::move(script));
  // The search for a break skips the comment line and uses up the escape line, leaving NEXT as the
  // next answer.
  EXPECT_EQ(acedUsrBrk(), 1);
  std::wstring line;
  EXPECT_EQ(pxaReadAnswer(nullptr, line), RTNORM);
  EXPECT_EQ(line, L"NEXT");
  pxaPopInput();
}

TEST(StatusBar, TheMeterShowsItsLabelAndEachTenthOnce) {
  CapturedOutput out;
  ASSERT_EQ(acedSetStatusBarProgressMeter(L"正在处理", 0, 20), 0);
  EXPECT_TRUE(pxaStatusBarMeter().shown);
  // The range is 20, so a tenth is 2 units. Position 2 prints 10%, 3 (15%) prints nothing, 7 (35%)
  // prints 20% and 30%, the second 7 adds nothing, and 25 is held to 20 and prints the rest.
  for (int pos : {0, 1, 2, 3, 7, 7, 25}) EXPECT_EQ(acedSetStatusBarProgressMeterPos(pos), 0);
  EXPECT_EQ(pxaStatusBarMeter().position, 20);
  EXPECT_EQ(out.text(), L"\n正在处理 10% 20% 30% 40% 50% 60% 70% 80% 90% 100%");
  acedRestoreStatusBar();
  EXPECT_FALSE(pxaStatusBarMeter().shown);
  // Once the status bar is restored there is no meter to move, and a range from 5 to 5 has no
  // length, so both calls answer -1.
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(3), -1);
  EXPECT_EQ(acedSetStatusBarProgressMeter(L"x", 5, 5), -1);
}

}  // namespace
