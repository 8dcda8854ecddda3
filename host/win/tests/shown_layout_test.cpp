// The layout in a dialog's description: the rectangle a handler moved a control to, the one a
// grid was created over, and the text format of each grid row.
#include "host/win/shown_layout.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"

namespace {

// Compares the lines that describeDialog gives for a dialog with the exact text expected. Each
// test creates a dialog window, adds a grid as its child, changes positions or cell formats, and
// then looks for whole lines. As the match is exact, a line without a position or format also
// proves that none was printed. When a check fails, the full description is shown as the message.
bool described(const CDialog& dialog, const wchar_t* line) {
  for (const CString& l : describeDialog(dialog))
    if (l == line) return true;
  return false;
}
std::string description(const CDialog& dialog) {
  std::string all;
  for (const CString& l : describeDialog(dialog)) all += wideToUtf8(l.str()) + "\n";
  return all;
}

TEST(ShownLayout, MovedControlsAndTheGridShowTheirRectangles) {
  CDialog dialog(DialogTemplate{
      5, L"表", {{1, ControlKind::Button, L"确定"}, {2, ControlKind::Button, L"取消"}}});
  ASSERT_TRUE(dialog.createWindow());
  // The rectangle holds edges, while the description shows position and size: 60 - 10 and 34 - 20
  // give 50x14.
  dialog.GetDlgItem(1)->MoveWindow(CRect{10, 20, 60, 34});
  CGridCtrl grid;
  ASSERT_TRUE(grid.Create(CRect{7, 7, 107, 57}, &dialog, 100));
  CRect at;
  grid.GetWindowRect(&at);
  EXPECT_EQ(std::vector<int>({at.left, at.top, at.right, at.bottom}),
            std::vector<int>({7, 7, 107, 57}));
  EXPECT_TRUE(described(dialog, L"    1 button \"确定\" at 10,20 50x14")) << description(dialog);
  EXPECT_TRUE(described(dialog, L"    2 button \"取消\"")) << description(dialog);  // never moved
  EXPECT_TRUE(described(dialog, L"  100 grid 0x0, fixed 0,0 at 7,7 100x50")) << description(dialog);
  dialog.DestroyWindow();
}

TEST(ShownLayout, GridCellsKeepAndShowTheirFormat) {
  CDialog dialog(DialogTemplate{5, L"表", {}});
  ASSERT_TRUE(dialog.createWindow());
  CGridCtrl grid;
  ASSERT_TRUE(grid.Create(CRect{}, &dialog, 100));
  grid.SetRowCount(3);
  grid.SetColumnCount(2);
  const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
  for (int c = 0; c < 2; ++c) {
    grid.SetItemText(0, c, c ? L"管径" : L"管段");
    grid.SetItemFormat(0, c, centred);
    grid.SetItemText(1, c, L"1");
    // The two cells of this row differ, so its line names both formats, parted by a semicolon; the
    // heading row has one format throughout and names it once.
    grid.SetItemFormat(1, c, c ? DT_RIGHT : DT_LEFT);
  }
  EXPECT_EQ(grid.GetItemFormat(0, 1), centred);
  EXPECT_TRUE(
      described(dialog, L"      0: 管段 | 管径  {centre, middle, single line, end ellipsis}"))
      << description(dialog);
  EXPECT_TRUE(described(dialog, L"      1: 1 | 1  {left; right}")) << description(dialog);
  EXPECT_TRUE(described(dialog, L"      2:  | ")) << description(dialog);  // never formatted
  dialog.DestroyWindow();
}

}  // namespace
