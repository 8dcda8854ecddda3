// The main frame's bars: docking where allowed, sizes from the bar's layout, showing, the status
// text, and bars leaving the frame.
#include "host/win/control_bars.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A bar 30 pixels a button, laid out in a row or a column.
class ButtonRow : public CControlBar {
 public:
  CSize CalcDynamicLayout(int, DWORD mode) override {
    return mode & LM_HORZ ? CSize{30 * 4, 24} : CSize{30, 24 * 4};
  }
};

TEST(ControlBars, DockOnlyWhereAllowedAndTakeTheirLayoutsSize) {
  CFrameWnd frame;
  ButtonRow bar;
  ASSERT_TRUE(bar.createBar(&frame, L"Row", WS_CHILD, 7));
  EXPECT_FALSE(bar.IsVisible());
  EXPECT_EQ(frame.findBar(L"Row"), &bar);
  const CRect rect{10, 0, 500, 24};
  frame.DockControlBar(&bar, CBRS_ALIGN_TOP, &rect);
  EXPECT_TRUE(bar.IsFloating());  // docking not enabled yet
  bar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
  frame.DockControlBar(&bar, CBRS_ALIGN_TOP, &rect);
  CRect r;
  bar.GetWindowRect(&r);
  EXPECT_EQ(bar.GetBarStyle(), DWORD(CBRS_ALIGN_TOP));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.Width(), 120);
  frame.DockControlBar(&bar, CBRS_ALIGN_RIGHT, &rect);
  EXPECT_EQ(bar.GetBarStyle(), DWORD(CBRS_ALIGN_TOP));
  frame.DockControlBar(&bar, CBRS_ALIGN_LEFT, &rect);
  bar.GetWindowRect(&r);
  EXPECT_EQ(r.Height(), 96);
  frame.ShowControlBar(&bar, TRUE, FALSE);
  EXPECT_TRUE(bar.IsVisible());
  bar.DestroyWindow();
  EXPECT_EQ(frame.findBar(L"Row"), nullptr);
  EXPECT_TRUE(frame.controlBars().empty());
}

TEST(ControlBars, TheStatusTextIsShownAndRestored) {
  CFrameWnd frame;
  frame.SetMessageText(L"帮助: PXAHLP");
  EXPECT_EQ(frame.statusText(), L"帮助: PXAHLP");
  frame.restoreStatusBar();
  EXPECT_EQ(frame.statusText(), L"");
}

TEST(ControlBars, AFrameGoingFirstLeavesItsBarsSafe) {
  ButtonRow bar;
  {
    CFrameWnd frame;
    bar.createBar(&frame, L"Row", WS_CHILD | WS_VISIBLE, 7);
  }
  EXPECT_EQ(bar.GetDockingFrame(), nullptr);
  EXPECT_TRUE(bar.DestroyWindow());
}

// What the window is told: a bar joining, each change of its place or visibility, its going.
TEST(ControlBars, TheWatcherIsToldOfEveryChangeOfABar) {
  CFrameWnd frame;
  std::vector<std::pair<CControlBar*, BarChange>> told;
  frame.setBarWatcher([&told](CControlBar& bar, BarChange change) {
    told.push_back({&bar, change});
  });
  ButtonRow bar;
  bar.createBar(&frame, L"Row", WS_CHILD, 7);
  bar.EnableDocking(CBRS_ALIGN_ANY);
  frame.DockControlBar(&bar, CBRS_ALIGN_LEFT, nullptr);
  frame.ShowControlBar(&bar, TRUE, FALSE);
  frame.FloatControlBar(&bar, {10, 10});
  frame.dropDownMenu(bar, {2, 0});
  bar.DestroyWindow();
  using C = BarChange;
  const std::vector<std::pair<CControlBar*, BarChange>> expected{
      {&bar, C::kAdded},   {&bar, C::kChanged}, {&bar, C::kChanged}, {&bar, C::kChanged},
      {&bar, C::kChanged}, {&bar, C::kChanged}, {&bar, C::kRemoved}};
  EXPECT_EQ(told, expected);  // the drop-down closed before the bar went
  EXPECT_EQ(frame.droppedMenuBar(), nullptr);
}

// A dockable bar's own context entries: hiding it, and keeping it from docking and back.
TEST(ControlBars, TheContextEntriesHideAndUndockTheBar) {
  CFrameWnd frame;
  CAdUiDockControlBar bar;
  ASSERT_TRUE(bar.Create(&frame, L"Dock", 0, WS_CHILD | WS_VISIBLE, CRect{0, 0, 90, 200}));
  bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  frame.DockControlBar(&bar, CBRS_ALIGN_RIGHT, nullptr);
  CMenu menu;
  bar.contextMenu(menu);
  EXPECT_EQ(menu.GetMenuState(ID_BAR_ALLOW_DOCKING, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  bar.contextCommand(ID_BAR_ALLOW_DOCKING);
  EXPECT_TRUE(bar.IsFloating());
  EXPECT_EQ(bar.allowedSides(), 0u);
  frame.DockControlBar(&bar, CBRS_ALIGN_LEFT, nullptr);
  EXPECT_TRUE(bar.IsFloating()) << "it may not dock now";
  CMenu undocked;
  bar.contextMenu(undocked);
  EXPECT_EQ(undocked.GetMenuState(ID_BAR_ALLOW_DOCKING, MF_BYCOMMAND) & MF_CHECKED, 0u);
  bar.contextCommand(ID_BAR_ALLOW_DOCKING);
  EXPECT_EQ(bar.allowedSides(), DWORD(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
  frame.DockControlBar(&bar, CBRS_ALIGN_LEFT, nullptr);
  EXPECT_EQ(bar.GetBarStyle(), DWORD(CBRS_ALIGN_LEFT));
  bar.contextCommand(ID_BAR_HIDE);
  EXPECT_FALSE(bar.IsVisible());
}

TEST(ControlBars, TheScreenSizeIsSettable) {
  pxaSetScreenSize(800, 600);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
  pxaSetScreenSize(1920, 1080);
}

}  // namespace
