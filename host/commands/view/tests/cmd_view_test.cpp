/*
 * Drives the zoom, pan, regen, redraw and SHADEMODE commands through the command line with
 * scripted answers, then checks the view or the system variable they leave. The fixture swaps a
 * known view in for the shared one and puts the old one back, so each test starts from centre
 * (0,0), height 100 and 400 x 300 pixels.
 */
#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/view.h"
#include "host/rx/print.h"

namespace {

class ViewCommands : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    saved_ = pxaCurrentView();
    pxaCurrentView() = PxaView(0, 0, 100, 400, 300);
  }
  void TearDown() override {
    pxaCurrentView() = saved_;
    SelectionDrawing::TearDown();
  }
  PxaView saved_;
};

// The cases run in order on one view, each from where the last one left it, so a row cannot be
// moved or dropped alone. At 400 x 300 pixels a window needs the larger of its height and 3/4 of
// its width: the segment's 40 x 20 gives 30, and 30 x 1.06 is 31.8; (0,0) to (8,4) gives 6.
TEST_F(ViewCommands, ZoomAndPanSetTheView) {
  addSegment(10, 10, 50, 30);
  struct Case {
    const wchar_t* command;
    std::initializer_list<std::wstring> answers;
    double centreX, centreY, height;
  } cases[] = {
      {L"ZOOM", {L"E"}, 30, 20, 31.8},  // the extents and a margin of 3% each side
      {L"ZOOM", {L"2x"}, 30, 20, 15.9},
      {L"ZOOM", {L"0,0", L"8,4"}, 4, 2, 6},
      {L"ZOOM", {L"W", L"0,0", L"4,30"}, 2, 15, 30},
      {L"PAN", {L"0,0", L"2,5"}, 0, 10, 30},
      {L"ZOOM", {L"bad"}, 0, 10, 30},
      {L"ZOOM", {L"P"}, 4, 2, 6},  // the view before the last window; PAN and a bad answer add none
      {L"ZOOM", {L"C", L"10,10", L"20"}, 10, 10, 20},
      {L"ZOOM", {L"Center", L"0,0", L"2x"}, 0, 0, 10},
      {L"ZOOM", {L"S", L"0.5x"}, 0, 0, 20},
      {L"ZOOM", {L"O", L"all", L""}, 30, 20, 31.8},
      {L"ZOOM", {L""}, 30, 20, 31.8},  // Enter ends
      {L"ZOOM", {L"Previous"}, 0, 0, 20},
      {L"ZOOM", {L"2xp"}, 0, 0, 10},
      {L"ZOOM", {L"A"}, 30, 20, 31.8},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    ScriptedAnswers answers(c.answers);
    pxaRunCommandLine(c.command);
    const PxaView& v = pxaCurrentView();
    EXPECT_NEAR(v.centreX(), c.centreX, 1e-9) << c.command << " " << *c.answers.begin();
    EXPECT_NEAR(v.centreY(), c.centreY, 1e-9) << c.command << " " << *c.answers.begin();
    EXPECT_NEAR(v.height(), c.height, 1e-9) << c.command << " " << *c.answers.begin();
  }
}

TEST_F(ViewCommands, RegenAndRedrawLeaveTheViewAsItIs) {
  CapturedOutput out;
  ASSERT_TRUE(pxaRunCommandLine(L"REGEN"));
  ASSERT_TRUE(pxaRunCommandLine(L"REDRAW"));
  EXPECT_NE(out.text().find(L"Regenerating model."), std::wstring::npos);
  EXPECT_NEAR(pxaCurrentView().height(), 100, 1e-9);
}

TEST_F(ViewCommands, ShademodeKeepsTheChosenMode) {
  CapturedOutput out;
  struct Case {
    const wchar_t* answer;
    const wchar_t* mode;
  };
  // The empty answer comes after Flat, so it shows that Enter takes 2D and does not keep the mode
  // in force.
  for (const Case& c : std::initializer_list<Case>{
           {L"h", L"\"Hidden\""}, {L"2d", L"\"2D\""}, {L"flat", L"\"Flat\""}, {L"", L"\"2D\""}}) {
    ScriptedAnswers answers{c.answer};
    ASSERT_TRUE(pxaRunCommandLine(L"SHADEMODE"));
    EXPECT_EQ(pxaFormatSysVar(L"SHADEMODE"), c.mode) << c.answer;
  }
}

}  // namespace
