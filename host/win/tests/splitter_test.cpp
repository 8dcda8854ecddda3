// Splitter bars on static controls: the runner's "split" drags a bar, which stops where a side
// would fall below its minimum, and the panes on both sides follow it.
#include <array>

#include "host/win/controls_basic.h"
#include "host/win/dialog.h"
#include "host/win/splitter.h"
#include "host/win/tests/runner_fixture.h"

namespace {

// The first three are the panes, and the last two are the bars that the actions name, as in "split
// 1075 30".
constexpr int kLeft = 100, kRight = 101, kBelow = 102, kXBar = 1075, kYBar = 1076;

const DialogTemplate kTemplate{702,
                               L"分栏",
                               {{kLeft, ControlKind::Static, L"左"},
                                {kRight, ControlKind::Static, L"右"},
                                {kBelow, ControlKind::Static, L"下"},
                                {kXBar, ControlKind::Static},
                                {kYBar, ControlKind::Static},
                                {IDOK, ControlKind::Button, L"确定"}}};

class SplitDialog : public CDialog {
 public:
  SplitDialog() : CDialog(kTemplate) {}
  CxSplitterWnd xBar;
  CySplitterWnd yBar;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The five rectangles tile an area 300 wide and 200 high with bars 2 thick, and the expected
    // edges in the test are worked out from them.
    place(kLeft, {0, 0, 100, 150});
    place(kXBar, {100, 0, 102, 200});
    place(kRight, {102, 0, 300, 200});
    place(kYBar, {0, 150, 100, 152});
    place(kBelow, {0, 152, 100, 200});
    xBar.BindWithControl(this, kXBar);
    xBar.AttachAsLeftPane(kLeft);
    // The horizontal bar is itself a left pane of the vertical one, so its right edge moves along:
    // from 100 to 50 after the first drag.
    xBar.AttachAsLeftPane(kYBar);
    xBar.AttachAsLeftPane(kBelow);
    xBar.AttachAsRightPane(kRight);
    xBar.SetMinWidth(50, 50);
    yBar.BindWithControl(this, kYBar);
    // Only the two left-hand panes hang on this bar, so the right pane keeps its height of 200 in
    // every case.
    yBar.AttachAsAbovePane(kLeft);
    yBar.AttachAsBelowPane(kBelow);
    yBar.SetMinHeight(30, 30);
    return TRUE;
  }
  void place(int id, const CRect& r) { GetDlgItem(id)->MoveWindow(r); }
  CRect at(int id) {
    CRect r;
    GetDlgItem(id)->GetWindowRect(&r);
    return r;
  }
};

struct Edges {
  int left, top, right, bottom;
};
Edges edges(const CRect& r) { return {r.left, r.top, r.right, r.bottom}; }
bool operator==(const Edges& a, const Edges& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class SplitterTest : public RunnerTest {
 protected:
  SplitDialog dlg;
  // The order must match Case::expected, since the two are compared by index.
  std::vector<std::array<Edges, 4>> seen;  // left, right, below, horizontal bar
  void record() {
    actions.beforeAnswer = [&](size_t line) {
      if (line == 0) return;
      seen.push_back({edges(dlg.at(kLeft)), edges(dlg.at(kRight)), edges(dlg.at(kBelow)),
                      edges(dlg.at(kYBar))});
    };
  }
};

TEST_F(SplitterTest, BarsStopAtTheMinimumsAndThePanesFollow) {
  // The drags build on one another: 120 from the third is still the width during both drags of bar
  // 1076.
  play({L"split 1075 30", L"split 1075 290", L"split 1075 120", L"split 1076 190",
        L"split 1076 10", L"click ok"});
  record();
  dlg.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  // This must stop the test on a mismatch, because the loop below uses the index into seen for
  // cases as well.
  ASSERT_EQ(seen.size(), 5u);
  struct Case {
    const char* what;
    std::array<Edges, 4> expected;
  };
  const Case cases[] = {
      {"left side kept at 50",
       {{{0, 0, 50, 150}, {52, 0, 300, 200}, {0, 152, 50, 200}, {0, 150, 50, 152}}}},
      {"right side kept at 50: the bar at 300 - 50 - 2",
       {{{0, 0, 248, 150}, {250, 0, 300, 200}, {0, 152, 248, 200}, {0, 150, 248, 152}}}},
      {"between the minimums the bar goes where dragged",
       {{{0, 0, 120, 150}, {122, 0, 300, 200}, {0, 152, 120, 200}, {0, 150, 120, 152}}}},
      {"the panel below kept at 30 high: the bar at 200 - 30 - 2",
       {{{0, 0, 120, 168}, {122, 0, 300, 200}, {0, 170, 120, 200}, {0, 168, 120, 170}}}},
      {"the panel above kept at 30 high",
       {{{0, 0, 120, 30}, {122, 0, 300, 200}, {0, 32, 120, 200}, {0, 30, 120, 32}}}},
  };
  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t pane = 0; pane < 4; ++pane)
      EXPECT_TRUE(seen[i][pane] == cases[i].expected[pane]) << cases[i].what << ", pane " << pane;
}

TEST_F(SplitterTest, AnUnboundBarIsNoSplitter) {
  play({L"split 1075 120"});
  actions.beforeAnswer = [&](size_t line) {
    // OnInitDialog has bound the bar by now and the drag is not yet carried out, so the action
    // finds control 1075 without a splitter behind it.
    if (line == 0) dlg.xBar.Unbind();
  };
  dlg.DoModal();
  EXPECT_TRUE(runner.failed());
  EXPECT_NE(transcript().find("no splitter bar"), std::string::npos) << transcript();
}

}  // namespace
