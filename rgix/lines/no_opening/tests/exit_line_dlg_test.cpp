// The no-opening line panel: one at a time, its value captions from ExitLine.dat, its actions
// posted as ExitLineParm, and its parameter dialog re-read after OK.
#include "rgix/lines/no_opening/dialogs/exit_line_dlg.h"

#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/lines/no_opening/no_opening_commands.h"
#include "rgix/lines/no_opening/tests/noopening_fixture.h"

namespace {

using noopeningtest::exitLineBytes;
using noopeningtest::kDefaults;
using rgix::CExitLineDlg;

class ExitLinePanel : public noopeningtest::ExitLineTest {
 protected:
  TestDrawing drawing;
  // The panel outlives the call that shows it, so it is destroyed after each test; otherwise a
  // test that expects no panel yet could meet the one left here.
  ~ExitLinePanel() override { rgix::M_DestroyExitLineDlg(); }

  CExitLineDlg* panel() { return rgix::M_ExitLineDlg(); }
  std::vector<CString> captions() {
    std::vector<CString> all;
    // Captions are gathered in the order of kValueButtons, which the tests match against the order
    // of the values in ExitLine.dat.
    for (int id : CExitLineDlg::kValueButtons) {
      CString text;
      panel()->GetDlgItemText(id, text);
      all.push_back(text);
    }
    return all;
  }
  // Plays the action on the panel and runs the command it sent.
  void press(const wchar_t* action) {
    ASSERT_TRUE(runner.play(*panel(), action)) << transcript();
    // The click only posts the command line, so ExitLineParm is called by hand below. The literal
    // is split in two because a hex escape takes every hex digit after it: unsplit, the E would
    // become part of the second escape.
    EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1b"
                                                              L"ExitLineParm"});
    rgix::ExitLineParm();
  }
};

TEST_F(ExitLinePanel, ShowingTwiceLeavesOnePanelWithTheFiledDistancesAsCaptions) {
  // The changed entries are the first, the sixth and the last; the 0 must show as "0" and not as
  // an empty caption.
  std::vector<double> values = kDefaults;
  values[0] = 135.5;
  values[5] = 0;
  values[15] = 10.25;
  install(exitLineBytes(values, 1));
  rgix::MakeNoOutLn();
  CExitLineDlg* first = panel();
  ASSERT_NE(first, nullptr);
  rgix::MakeNoOutLn();
  EXPECT_EQ(panel(), first);
  int opened = 0;
  for (const CString& line : runner.transcript()) opened += line == L"open 1173 \"绘制禁止开口线\"";
  EXPECT_EQ(opened, 1) << transcript();
  const std::vector<CString> expected = {L"135.5", L"135", L"100", L"100",  L"135", L"0",
                                         L"100",   L"70",  L"70",  L"70",   L"70",  L"70",
                                         L"70",    L"70",  L"70",  L"10.25"};
  EXPECT_EQ(captions(), expected);
  EXPECT_EQ(first->m_arcMode, 1);
}

TEST_F(ExitLinePanel, WithoutAFileTheCaptionsStayEmptyUntilTheParametersAreConfirmed) {
  rgix::MakeNoOutLn();
  EXPECT_EQ(panel()->m_distances.length(), 0);
  EXPECT_EQ(captions(), std::vector<CString>(16));
  // The answers are queued before the press because the parameter dialog runs inside ExitLineParm.
  // Control 263 holds the value at index 1, hence captions()[1] below.
  play({L"set 263 120.5", L"click ok"});
  press(L"click 357");
  EXPECT_EQ(captions()[1], L"120.5");
  EXPECT_EQ(panel()->m_distances.length(), 16);
  EXPECT_EQ(panel()->m_arcMode, 0);
  // 16 doubles of 8 bytes and a 4-byte mode make 132.
  EXPECT_EQ(filed().size(), 132u);
}

TEST_F(ExitLinePanel, ActionButtonsPostExitLineParmAndItIsSilentWithoutAPanel) {
  rgix::MakeNoOutLn();
  const struct {
    const wchar_t* action;
    int number;
  } cases[] = {{L"click 358", 1}, {L"click 359", 2}, {L"click 360", 3}, {L"click 357", 0}};
  // 357 comes last so that its 0 has to replace the 3 left by the click before it.
  for (const auto& c : cases) {
    ASSERT_TRUE(runner.play(*panel(), c.action));
    EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1b"
                                                              L"ExitLineParm"});
    EXPECT_EQ(panel()->m_action, c.number);
  }
  rgix::M_DestroyExitLineDlg();
  EXPECT_EQ(panel(), nullptr);
  CapturedOutput printed;
  rgix::ExitLineParm();
  EXPECT_EQ(printed.text(), L"");
}

TEST_F(ExitLinePanel, EmptyValueButtonsSendNothing) {
  rgix::MakeNoOutLn();
  ASSERT_TRUE(runner.play(*panel(), L"click 1160"));
  EXPECT_TRUE(pxaTakePostedLines().empty());
}

}  // namespace
