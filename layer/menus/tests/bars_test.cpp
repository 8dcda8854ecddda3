// The screen menu and the main menu bar: pages, labels, geometry, docking, toggles and keys.
#include "host/ed/message_filter.h"
#include "host/rx/print.h"
#include "layer/menus/menus_memory.h"
#include "layer/menus/tests/menu_fixture.h"

namespace {

using layer::CMydockBar;

// Blank buttons are kept as empty strings, so an index into this list is also a button index on
// the bar.
std::vector<std::wstring> labels(CMydockBar& bar) {
  std::vector<std::wstring> list;
  for (CButtonST* b : bar.barButtons()) list.push_back(b->GetWindowText().str());
  return list;
}

// Operation 0 makes the bar when there is none and otherwise leaves it as it is, so a test may
// call this repeatedly. Registry values meant to shape the bar have to be set before the first
// call.
CMydockBar& screenMenu() {
  layer::ScreenMenuBarOp(0);
  return *layer::menusMemory().screenMenu;
}

// at() throws on an index past the last button, so a wrong number fails the test instead of
// reading stray memory.
CButtonST& button(CMydockBar& bar, int i) { return *bar.barButtons().at(size_t(i)); }

TEST_F(ShippedMenus, TheScreenMenuStartsHiddenOnItsFirstPage) {
  CMydockBar& bar = screenMenu();
  EXPECT_FALSE(bar.IsVisible());
  EXPECT_EQ(bar.GetWindowText(), L"屏幕菜单");
  EXPECT_EQ(bar.GetBarStyle(), DWORD(CBRS_ALIGN_RIGHT));
  std::vector<std::wstring> expected{L"主 菜 单", L"━━━━"};
  // Each two-character name is spread by two ideographic spaces to 2 + 4 + 2 = 8 width units, as
  // wide as a label of four wide characters.
  for (const wchar_t* name :
       {L"地形", L"道路", L"用地", L"指标", L"总图", L"绿化", L"管线", L"土方", L"渲染", L"竖向",
        L"数据", L"图则", L"图库", L"标注", L"图像", L"表格", L"工具", L"道施", L"水施", L"帮助"})
    expected.push_back(std::wstring(1, name[0]) + L"\u3000\u3000" + name[1]);
  // Two heading buttons and 20 popups fill 22 places; the resize adds ten empty labels for buttons
  // 22 to 31.
  expected.resize(32);
  EXPECT_EQ(labels(bar), expected);
  EXPECT_EQ(button(bar, 2).bitmapName(), L"107");  // a popup below the line
  EXPECT_EQ(button(bar, 0).bitmapName(), L"106");
  EXPECT_FALSE(button(bar, 1).IsWindowEnabled());
  // Button 22 is the first blank one. Button 21, 帮助, is the last popup and is live because this
  // module's own SHOWDOCK lies in it.
  EXPECT_FALSE(button(bar, 22).IsWindowEnabled());
  EXPECT_TRUE(button(bar, 21).IsWindowEnabled());
}

TEST_F(ShippedMenus, TheScreenMenuPagesDownAPopupAndBack) {
  // ORTHOPLINE is the command of 绘建筑物. Registering it before the bar is made gives button 4 its
  // status prompt and a command to send.
  OtherCommands terrain{L"ORTHOPLINE"};
  CMydockBar& bar = screenMenu();
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 2);  // 地形
  std::vector<std::wstring> page = labels(bar);
  EXPECT_EQ(page[0], L"主 菜 单");
  EXPECT_EQ(page[1], L"地\u3000\u3000形");
  EXPECT_EQ(page[2], L"━━━━");
  EXPECT_EQ(page[3], L"两点校正");
  EXPECT_EQ(button(bar, 1).bitmapName(), L"106");
  int separators = 0, popups = 0, items = 0;
  // Items start at 3, after the main button, the page's title and the line. A slot of zero or more
  // is a menu row and the SLOT_ constants are negative, so the loop ends at the first empty
  // button. Menu separators are rows too and are counted: 18 items are 4 separators, 3 popups and
  // 11 commands.
  for (int i = 3; i < 32 && bar.slots()[i] >= 0; ++i, ++items) {
    if (page[i] == L"────") {
      ++separators;
      EXPECT_FALSE(button(bar, i).IsWindowEnabled());
    }
    if (button(bar, i).bitmapName() == L"107") ++popups;
  }
  EXPECT_EQ(items, 18);
  EXPECT_EQ(popups, 3);  // 文件输入, 三维模型, 地表分析
  EXPECT_EQ(separators, 4);
  // The prompt is the row's help text, a colon and a space, then the command name.
  EXPECT_EQ(button(bar, 4).statusPrompt(), L"地形图：绘建筑物: ORTHOPLINE");

  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 10);  // 文件输入
  // Each level down adds one title to the heading, so the items of this page start at 4 instead of
  // 3. Titles that lead back carry bitmap 106, popups that lead down 107.
  page = labels(bar);
  EXPECT_EQ((std::vector<std::wstring>(page.begin(), page.begin() + 5)),
            (std::vector<std::wstring>{L"主 菜 单", L"地\u3000\u3000形", L"文件输入", L"━━━━",
                                       L"EXCL入点"}));
  EXPECT_EQ(button(bar, 2).bitmapName(), L"106");
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 1);  // back to 地形
  EXPECT_EQ(labels(bar)[3], L"两点校正");
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 4);  // 绘建筑物 runs, the page stays
  // The list holds exactly one line, which also shows that the paging above posted nothing to the
  // command line.
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1bORTHOPLINE"});
  EXPECT_EQ(labels(bar)[3], L"两点校正");
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE);
  // The first page has no title of its own, so its items start at 2.
  EXPECT_EQ(labels(bar)[2], L"地\u3000\u3000形");
}

// A button whose command no loaded module provides is disabled, and so is a popup's whose rows
// are all such; each comes alive once a module provides a command.
TEST_F(ShippedMenus, ButtonsOfCommandsNothingRunsAreDisabled) {
  // No other command group is registered here, so a live item can come from this module's commands
  // alone.
  CMydockBar& bar = screenMenu();
  EXPECT_FALSE(button(bar, 2).IsWindowEnabled());  // 地形: the terrain module is not loaded
  EXPECT_TRUE(button(bar, 21).IsWindowEnabled());  // 帮助 holds SHOWDOCK
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 21);
  std::vector<std::wstring> live;
  for (CButtonST* b : bar.barButtons())
    if (b->IsWindowEnabled()) live.push_back(b->GetWindowText().str());
  // The two heading buttons stay live whatever is loaded, since they are the way back; 浮动菜单 is the
  // one row here whose command exists.
  EXPECT_EQ(live, (std::vector<std::wstring>{L"主 菜 单", L"帮\u3000\u3000助", L"浮动菜单"}));
  EXPECT_EQ(button(bar, 4).statusPrompt(), L"");  // 规范查询 tells nothing while dead

  // The group is registered while the bar is already open, so 地形 has to change from disabled to
  // enabled on an existing bar.
  OtherCommands terrain{L"ADJIMG"};
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE);
  EXPECT_TRUE(button(bar, 2).IsWindowEnabled());
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 2);
  EXPECT_TRUE(button(bar, 3).IsWindowEnabled());   // 两点校正
  EXPECT_FALSE(button(bar, 4).IsWindowEnabled());  // 绘建筑物
  EXPECT_FALSE(button(bar, 10).IsWindowEnabled());  // 文件输入: none of its rows runs
}

// Five characters are cut to four and the full caption becomes the tooltip.
TEST_F(ShippedMenus, ALongCaptionIsCutAndTold) {
  OtherCommands regulatory{L"ChgLandBlkSc", L"LandFromRgix"};
  CMydockBar& bar = screenMenu();
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 4);   // 用地
  bar.OnScreenMenuButton(layer::SCREEN_BUTTON_ID_BASE + 14);  // 特性修改
  // A tooltip is active just where the label was shortened. 指标块比例 takes 10 units, so 8 units hold
  // 指标块比 and the tooltip carries all five characters.
  std::vector<std::wstring> told;
  for (CButtonST* b : bar.barButtons())
    if (b->tooltipActive()) told.push_back(b->GetWindowText().str() + L"/" + b->tooltip().str());
  EXPECT_EQ(told, (std::vector<std::wstring>{L"指标块比/指标块比例", L"导入指标/导入指标块"}));
}

// A character too wide for the room left is passed over and the scan goes on. With width 3, "ab中c"
// uses 2 units for "ab", skips 中 because it needs 2 more, and still takes "c". Mixed captions such
// as "EXCL入点" come to exactly 4 + 4 = 8 and stay whole.
TEST(FitLabel, CountsWideCharactersTwiceAndSkipsOnesThatDoNotFit) {
  const struct {
    const wchar_t* text;
    int width;
    const wchar_t* shown;
  } cases[] = {
      {L"指标块比例", 8, L"指标块比"},
      {L"EXCL入点", 8, L"EXCL入点"},
      {L"SHX转SHP", 8, L"SHX转SHP"},
      {L"GIS_设置", 8, L"GIS_设置"},
      {L"ab中", 3, L"ab"},
      {L"ab中c", 3, L"abc"},
      {L"", 8, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(layer::FitLabel(c.text, c.width), c.shown) << c.text;
}

TEST_F(ShippedMenus, ButtonsRunInColumnsByTheSideDockedAt) {
  CMydockBar& bar = screenMenu();
  CFrameWnd* frame = acedGetAcadFrame();
  // A width of 200 holds two columns, as 20 + 2 × 89 = 198, so button 2 starts the second row. A
  // width of 90 holds one column, so button 1 already stands below button 0.
  const CRect across{0, 0, 200, 45}, side{0, 0, 90, 200};
  frame->DockControlBar(&bar, CBRS_ALIGN_TOP, &across);
  EXPECT_EQ(bar.GetButtonRect(200, 0).left, 20);
  EXPECT_EQ(bar.GetButtonRect(200, 1).left, 20 + 89);
  EXPECT_EQ(bar.GetButtonRect(200, 2).top, 5 + 20);
  // This reads the window's real placement, not the computed rectangle, so it shows that docking
  // itself moved the buttons. Button 3 is the second in its row, hence the same left edge as
  // button 1.
  EXPECT_EQ(button(bar, 3).GetSafeHwnd()->placement.left, 20 + 89);
  frame->DockControlBar(&bar, CBRS_ALIGN_LEFT, &side);
  const CRect second = bar.GetButtonRect(90, 1);
  EXPECT_EQ(second.left, 5);
  // Docked at a side, the 20-pixel margin is at the top and the 5-pixel one at the left, the
  // reverse of docking at the top. A floating bar has 5 at the top.
  EXPECT_EQ(second.top, 20 + 20);
  EXPECT_EQ(second.Width(), 72);
  EXPECT_EQ(second.Height(), 20);
  frame->FloatControlBar(&bar, {100, 100});
  EXPECT_EQ(bar.GetButtonRect(90, 0).top, 5);
}

TEST_F(ShippedMenus, TheContextEntriesSendMnuAndResetvar) {
  CMydockBar& bar = screenMenu();
  CMenu menu;
  bar.contextMenu(menu);
  // The bar's own two entries stand at positions 3 and 4, behind the separator at 2.
  ASSERT_EQ(menu.GetMenuItemCount(), 5);
  EXPECT_TRUE(menu.items()[2].flags & MF_SEPARATOR);
  EXPECT_EQ(menu.GetMenuItemID(3), layer::ID_REFRESH_MENUS);
  EXPECT_EQ(menu.items()[4].text, L"系统恢复(&F)");
  bar.OnBarCommand(layer::ID_REFRESH_MENUS);
  bar.OnBarCommand(layer::ID_RESET_VARIABLES);
  EXPECT_EQ(pxaTakePostedLines(), (std::vector<std::wstring>{L"\x1b\x1bmnu", L"\x1b\x1bresetvar"}));
}

TEST_F(ShippedMenus, TheScreenMenuKeepsItsSideAndVisibilityInTheRegistry) {
  // Both values must be stored before the bar exists, because they are taken up when it is made.
  // For this bar 3 means left and, as checked below, 2 means bottom.
  registry_.set(L"menubar", L"3");
  registry_.set(L"menushow", L"1");
  EXPECT_TRUE(screenMenu().IsVisible());
  EXPECT_EQ(screenMenu().GetBarStyle(), DWORD(CBRS_ALIGN_LEFT));
  screenMenu().ToggleScreenMenu();
  acedGetAcadFrame()->DockControlBar(&screenMenu(), CBRS_ALIGN_BOTTOM, nullptr);
  layer::ScreenMenuBarOp(1);
  CString value;
  // The lookup's result is tested first, so a value that was never stored fails as well as a wrong
  // one.
  EXPECT_TRUE(M_GetPxaReg(L"menushow", value) && value == L"0");
  EXPECT_TRUE(M_GetPxaReg(L"menubar", value) && value == L"2");
  EXPECT_EQ(acedGetAcadFrame()->findBar(L"屏幕菜单"), nullptr);
}

// As with screenMenu(), an existing bar is returned unchanged, so a test that needs other start
// conditions must first remove it with operation 1.
layer::CPxaMenuBar& menuBar() {
  layer::MainMenuBarOp(0);
  return *layer::menusMemory().mainMenu->menuBar();
}

TEST_F(ShippedMenus, MenuBarTitlesLoseTheirLettersBelow940Pixels) {
  pxaSetScreenSize(939, 700);
  EXPECT_EQ(menuBar().titles().front(), L"地形");
  // The bar is removed so that the next menuBar() call makes it anew for the wider screen; 940 is
  // the first width that keeps the letters.
  layer::MainMenuBarOp(1);
  pxaSetScreenSize(940, 700);
  EXPECT_EQ(menuBar().titles().front(), L"地形&X");
  EXPECT_EQ(menuBar().titles().size(), 20u);
  EXPECT_EQ(menuBar().GetWindowText(), L"Tavron");
  EXPECT_TRUE(menuBar().IsVisible());
  EXPECT_EQ(menuBar().GetBarStyle(), DWORD(CBRS_ALIGN_TOP));
}

TEST_F(ShippedMenus, TheMenuBarDockedLeftIsOneButtonWide) {
  // The codes differ between the bars: 2 is left for the main menu bar but bottom for the screen
  // menu, where left is 3.
  registry_.set(L"menubar1", L"2");
  layer::CPxaMenuBar& bar = menuBar();
  EXPECT_EQ(bar.GetBarStyle(), DWORD(CBRS_ALIGN_LEFT));
  EXPECT_TRUE(bar.vertical());
  const CSize button = bar.titleButtonSize();
  CRect r;
  bar.GetWindowRect(&r);
  // Standing upright, the bar is one title wide plus 6 and 20 titles high plus 24. Docked at the
  // top, the same two margins change places, and the width follows the titles, not the 1920 pixels
  // offered.
  EXPECT_EQ(r.Width(), button.cx + 6);
  EXPECT_EQ(r.Height(), button.cy * 20 + 24);
  const CRect top{0, 0, 1920, 24};
  acedGetAcadFrame()->DockControlBar(&bar, CBRS_ALIGN_TOP, &top);
  bar.GetWindowRect(&r);
  EXPECT_EQ(r.Width(), button.cx * 20 + 24);
  EXPECT_EQ(r.Height(), button.cy + 6);
}

TEST_F(ShippedMenus, HidingTheMenuBarRemindsHowToBringItBack) {
  menuBar();
  // The bar starts visible, so three toggles hide, show and hide it. Each reminder appears once in
  // the whole output, and the stored visibility ends at 0.
  CapturedOutput out;
  layer::MainMenuBarOp(2);
  layer::MainMenuBarOp(2);
  layer::MainMenuBarOp(2);
  EXPECT_EQ(out.text(),
            L"\n请运行\"TAVRON\"命令呼出澄岳主菜单!\n请按下 Ctrl+F12 键呼出澄岳主菜单!");
  CString value;
  EXPECT_TRUE(M_GetPxaReg(L"menushow1", value) && value == L"0");
}

// A bar left off a screen that shrank comes back docked at the top.
TEST_F(ShippedMenus, AMenuBarShownOffTheScreenIsDockedAtTheTop) {
  layer::CPxaMenuBar& bar = menuBar();
  // Left edge 1500 fits the fixture's 1920-pixel screen but lies beyond the 800 set next. The
  // first toggle hides the bar and the second shows it, which is when it is moved.
  acedGetAcadFrame()->FloatControlBar(&bar, {1500, 10});
  pxaSetScreenSize(800, 600);
  layer::MainMenuBarOp(2);
  layer::MainMenuBarOp(2);
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_EQ(bar.GetBarStyle(), DWORD(CBRS_ALIGN_TOP));
  CRect r;
  bar.GetWindowRect(&r);
  EXPECT_EQ(r.left, 0);
}

// Closing the screen menu with its close button hides it and stores that.
TEST_F(ShippedMenus, TheScreenMenuClosedByTheUserStaysHidden) {
  // The screen menu starts hidden by default; without this value the visibility check below would
  // pass even if closing did nothing.
  registry_.set(L"menushow", L"1");
  CMydockBar& bar = screenMenu();
  bar.OnUserClose();
  EXPECT_FALSE(bar.IsVisible());
  CString value;
  // The bar still exists here, so the value was stored by the closing itself and not by its
  // removal.
  EXPECT_TRUE(M_GetPxaReg(L"menushow", value) && value == L"0");
}

TEST_F(ShippedMenus, AMenuItemShowsItsPromptAndSendsItsCommand) {
  layer::CPxaMenuBar& bar = menuBar();
  // Position 19 is the last of the 20 top popups, 帮助; its item 5 is 浮动菜单.
  const CMenu* help = bar.barMenu()->GetSubMenu(19);
  ASSERT_NE(help, nullptr);
  const CMenu::Item& item = help->items()[5];
  bar.OnMenuSelect(item);
  EXPECT_EQ(acedGetAcadFrame()->statusText(), L"Ctrl+F12:开关主菜单; F12:开关屏幕菜单: SHOWDOCK");
  bar.OnMenuSelect(help->items()[2]);  // a separator: no help
  EXPECT_EQ(acedGetAcadFrame()->statusText(), L"");
  bar.OnBarCommand(item.id);
  // An id below the base belongs to no menu row and must send nothing, so a single line is
  // expected.
  bar.OnBarCommand(layer::MENU_ID_BASE - 1);
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1bSHOWDOCK"});
}

TEST_F(ShippedMenus, F12TogglesTheScreenMenuAndCtrlF12TheMenuBar) {
  layer::SetF12KeyFilter(0);
  layer::SetF12KeyFilter(0);  // once only
  layer::ScreenMenuBarOp(0);
  layer::MainMenuBarOp(0);
  layer::ScreenMenuBarOp(0);  // exists: nothing new
  EXPECT_EQ(acedGetAcadFrame()->controlBars().size(), 2u);
  CMydockBar& screen = screenMenu();
  layer::CPxaMenuBar& bar = menuBar();
  bool known = false;
  CapturedOutput out;
  // The screen menu starts hidden and the menu bar visible, so each key press must change one of
  // them and leave the other alone.
  EXPECT_TRUE(pxaPressKey(L"F12", known));
  EXPECT_TRUE(screen.IsVisible());
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_TRUE(pxaPressKey(L"Ctrl+F12", known));
  EXPECT_TRUE(screen.IsVisible());
  EXPECT_FALSE(bar.IsVisible());
  EXPECT_FALSE(pxaPressKey(L"F11", known));
  // F11 is a key the host knows, so the false result means that the filter let it pass.
  EXPECT_TRUE(known);
  layer::SetF12KeyFilter(1);
  // One removal is enough after two installations, so the filter is either in or out and is not
  // counted.
  EXPECT_FALSE(pxaPressKey(L"F12", known));
  EXPECT_TRUE(screen.IsVisible());
}

}  // namespace
