// The review window: column sets by mode, the status text, resizing and the result by button.
#include "vexo/checks/review/dialogs/view_rgix.h"

#include <array>

#include "host/win/tests/runner_fixture.h"
#include "vexo/checks/review/tests/review_fixture.h"

namespace {

using vexo::dialogs::CViewRgix;

// Members are declared in the order they depend on each other, so the installed runner is
// withdrawn before the runner and its actions are destroyed.
class ReviewWindow : public reviewtest::Review {
 protected:
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};

  // The cast is unchecked and holds only while kList names a report list control.
  static const ReportState& list(const CViewRgix& view) {
    return *static_cast<const ReportState*>(view.control(CViewRgix::kList));
  }
};

// Mode 55 is expected to give the same 8 columns as mode 7.
TEST_F(ReviewWindow, ColumnSetsByModeWithWidthsFromTheTextOne) {
  struct Case {
    int mode;
    size_t columns;
    const wchar_t* first;
    int firstChars;
  };
  for (const Case& c : std::initializer_list<Case>{{1, 7, L"序号", 4},
                                                   {3, 10, L"序号", 4},
                                                   {16, 13, L"地块编码", 10},
                                                   {101, 10, L"地块编码", 8},
                                                   {7, 8, L"序号", 4},
                                                   {55, 8, L"序号", 4}}) {
    CViewRgix view;
    view.m_mode = c.mode;
    size_t columns = 0;
    CString first, caption;
    int width = 0;
    // Must come before the script and the callback are set, as it wipes both. It also drops the
    // previous round's callback, which refers to variables that no longer exist.
    actions = InspectingActions();
    actions.lines = {L"click cancel"};
    // The controls are read while the window is up, just before the scripted click, and copied out
    // for the checks after DoModal.
    actions.beforeAnswer = [&](size_t) {
      columns = list(view).columns.size();
      first = list(view).columns[0].heading;
      width = list(view).columns[0].width;
      view.GetWindowText(caption);
    };
    EXPECT_EQ(view.DoModal(), IDCANCEL);
    EXPECT_EQ(columns, c.columns) << c.mode;
    EXPECT_EQ(first, c.first);
    // Four characters give 4 * 6 + 15 = 39 pixels, and ten give 75.
    EXPECT_EQ(width, c.firstChars * 6 + 15);  // "1" is 6 pixels wide in the headless list
    // No caption was set on the window, so this is its default title.
    EXPECT_EQ(caption, L"指标审查");
    EXPECT_TRUE(view.m_result.IsEmpty());
  }
}

TEST_F(ReviewWindow, TheBalanceWithItsStatusResizedAndItsFindings) {
  // With m_population at 0.1, counted in ten thousands, 1000 people share these areas: 20 m² of
  // housing and 2 m² of green each. Housing takes 20000 of 22000 m², the 90.91 % that is reported
  // as too high.
  indexBlock({{L"用地性质", L"R21"}, {L"用地面积", L"20000"}});
  indexBlock({{L"用地性质", L"G1"}, {L"用地面积", L"2000"}});
  CViewRgix view;
  view.m_mode = 1;
  view.m_caption = L"规划用地平衡表";
  view.m_population = 0.1;
  CString status, caption;
  CRect close, ok, statusPlace;
  size_t rows = 0;
  actions.lines = {L"choose 1000 #2", L"size 600 400", L"click ok"};
  // The index is that of the script line about to be played. At 2 the choice and the resizing are
  // done and the window is still open, so the controls show their final state.
  actions.beforeAnswer = [&](size_t i) {
    if (i == 0) view.GetWindowText(caption);
    if (i != 2) return;
    rows = list(view).rows.size();
    status = view.control(CViewRgix::kStatus)->text;
    close = view.control(IDCANCEL)->placement;
    ok = view.control(IDOK)->placement;
    statusPlace = view.control(CViewRgix::kStatus)->placement;
  };
  EXPECT_EQ(view.DoModal(), IDOK);
  EXPECT_EQ(caption, L"规划用地平衡表");
  EXPECT_EQ(rows, 9u);  // 总用地, 城市建设用地, the empty row, R, R2, R21, G, G1, 总计
  CString expected;
  expected.Format(L"2/%d", static_cast<int>(rows));
  // The status reads chosen row / row count, here 2/9.
  EXPECT_EQ(status, expected);
  EXPECT_EQ(view.m_item, 2);
  using Box = std::array<int, 4>;
  auto box = [](const CRect& r) { return Box{r.left, r.top, r.right, r.bottom}; };
  // In a window of 600 by 400, Close ends 4 short of the right and bottom edges. Both buttons keep
  // a size of 51 by 21, and the status text stops 4 before OK.
  EXPECT_EQ(box(close), (Box{545, 375, 596, 396}));
  EXPECT_EQ(box(ok), (Box{477, 375, 528, 396}));
  EXPECT_EQ(box(statusPlace), (Box{4, 378, 473, 393}));
  // R: 20 m² a person passes, 90.91 % of the built-up land does not; G and G1 per person.
  EXPECT_EQ(view.m_result,
            L"\n\u3000\u30001) 居住用地比例偏高。"
            L"\n\u3000\u30002) 人均绿地指标偏低。"
            L"\n\u3000\u30003) 人均公共绿地指标偏低。"
            L"\n\u3000\u30004) 居住、工业、道路广场和绿地四大类用地总和占总用地比例超标。");
}

}  // namespace
