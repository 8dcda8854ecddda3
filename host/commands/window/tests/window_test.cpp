// PRESSKEY, MENUPICK and BARPRESS: a key through the filters, a menu item by its captions and a
// button by its text or number, with the status prompt and tooltip printed on the way.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/message_filter.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "host/win/host_menus.h"

namespace {

// A bar with a two-level menu and two buttons; it notes what it was sent.
class SampleBar : public CControlBar {
 public:
  SampleBar() {
    createBar(acedGetAcadFrame(), L"Sample", WS_CHILD | WS_VISIBLE, 1);
    CMenu tools;
    tools.CreatePopupMenu();
    tools.AppendMenuItem(MF_STRING, 11, L"图层设置&A...", L"设置图层", L"LAYER", nullptr);
    tools.AppendMenuItem(MF_GRAYED, 12, L"关　　于&B\tF1", L"", L"ABOUT", nullptr);
    tools.AppendMenuItem(MF_STRING, 13, L"两点校正&C", L"两点校正", L"ADJIMG", nullptr);
    menu_.CreatePopupMenu();
    menu_.AppendMenu(MF_POPUP, &tools, L"工具&T");
    // The buttons get the command numbers 20 and 21, which the press test expects in chosen. Only
    // the second has a status prompt with text and an active tooltip, so its press is the one
    // whose printed lines are checked.
    for (int i = 0; i < 2; ++i) {
      buttons_[i].Create(i == 0 ? L"主 菜 单" : L"指标块比", CRect{}, this, 20 + i);
      buttons_[i].SetStatusPrompt(i == 0 ? L" " : L"块比例: SCALE");
      buttons_[i].SetTooltipText(L"指标块比例");
      buttons_[i].ActivateTooltip(i == 1);
    }
  }
  const CMenu* barMenu() const override { return &menu_; }
  // The order here is the numbering BARPRESS uses: "2" is the second pointer. The pointers lead to
  // members and hold only while the bar lives.
  std::vector<CButtonST*> barButtons() override { return {&buttons_[0], &buttons_[1]}; }
  // Joins help and command, so item 11 gives "设置图层: LAYER", the text the pick test looks for after
  // "status: ".
  void OnMenuSelect(const CMenu::Item& item) override {
    GetDockingFrame()->SetMessageText(item.help + L": " + item.command);
  }
  // Notes the number instead of acting on it, so a test can tell both which commands arrived and
  // that a refused one did not.
  void OnBarCommand(UINT id) override { chosen.push_back(id); }
  std::vector<UINT> chosen;

 private:
  CMenu menu_;
  CButtonST buttons_[2];
};

// True only when the command succeeded and its input did not fail. The input is asked about while
// the scripted answers are still in place.
bool run(std::initializer_list<std::wstring> answers, const wchar_t* command) {
  ScriptedAnswers scripted(answers);
  return pxaRunCommandLine(command) && !pxaInputFailed();
}

TEST(WindowCommands, MenuPickFindsAnItemByItsCaptionsAndSaysItsPrompt) {
  SampleBar bar;
  CapturedOutput out;
  // The path joins captions with a slash and leaves out mnemonic and dots: "图层设置" finds
  // "图层设置&A...".
  EXPECT_TRUE(run({L"Sample", L"工具/图层设置"}, L"MENUPICK"));
  EXPECT_EQ(bar.chosen, std::vector<UINT>{11});
  EXPECT_NE(out.text().find(L"\nstatus: 设置图层: LAYER"), std::wstring::npos);
  EXPECT_EQ(acedGetAcadFrame()->statusText(), L"");  // restored
  EXPECT_FALSE(run({L"Sample", L"工具/没有"}, L"MENUPICK"));
  EXPECT_FALSE(run({L"Other", L"工具"}, L"MENUPICK"));
  // Neither failed pick reached the bar: the 11 of the first pick still stands alone.
  EXPECT_EQ(bar.chosen, std::vector<UINT>{11});
  EXPECT_NE(out.text().find(L"No menu item \"工具/没有\"."), std::wstring::npos);
  EXPECT_NE(out.text().find(L"No bar \"Other\"."), std::wstring::npos);
}

// A row the window greys, by its flag or because no loaded module provides its command, is
// refused with its name and runs nothing.
TEST(WindowCommands, MenuPickRefusesARowTheWindowGreys) {
  SampleBar bar;
  // Item 12 is grey by its MF_GRAYED flag. Item 13 is a plain MF_STRING row, grey only because of
  // its command ADJIMG, and so its message names that command as the reason.
  struct Case {
    const wchar_t* path;
    const wchar_t* told;
  } cases[] = {
      {L"工具/关　　于", L"\nThe menu item \"关　　于\" is greyed."},
      {L"工具/两点校正",
       L"\nThe menu item \"两点校正\" is greyed: no loaded module provides ADJIMG."},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the message of one from satisfying the check of the
    // next.
    CapturedOutput out;
    EXPECT_FALSE(run({L"Sample", c.path}, L"MENUPICK")) << wideToUtf8(c.path);
    EXPECT_NE(out.text().find(c.told), std::wstring::npos) << out.text();
  }
  EXPECT_TRUE(bar.chosen.empty());
}

// Without a bar title the pick is made on the window's own menu bar: an item posts its macro's
// lines, a popup lists its items, a path that is not there fails.
TEST(WindowCommands, MenuPickWithoutABarTitlePicksFromTheWindowsOwnMenuBar) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "pxa_window_test_quick.mnu";
  // The first row under POP1 is the popup's title, not an item. The "[--]" row is a separator,
  // which the listing expected below leaves out.
  std::ofstream(file) << "***MENUGROUP=Quick\n***POP1\n[快速&F]\n[图框]^C^CRECTANG\n"
                         "[--]\n[网格]^C^CZOOM;E\n[底图(&B)]^C^CREGEN\n[图库]^C^Ctukuan\n";
  CString group;
  std::wstring error;
  ASSERT_EQ(pxaHostMenus().loadGroup(file.wstring().c_str(), group, error), Acad::eOk) << error;
  // Puts the group's POP1 on the window's menu bar, where the paths below begin.
  ASSERT_EQ(acedMenuCmd(L"p99=+Quick.pop1"), RTNORM);
  // Drops lines posted before the cases, so that the first case compares only its own.
  pxaTakePostedLines();
  CapturedOutput out;
  // In a macro ^C^C is not posted as text and a semicolon ends a line, so "^C^CZOOM;E" is expected
  // as the two lines ZOOM and E. A popup's own path succeeds but posts nothing. A null printed
  // means that the output is not checked.
  struct Case {
    const wchar_t* path;
    bool picked;
    std::vector<std::wstring> posted;
    const wchar_t* printed;
  } cases[] = {
      {L"快速/网格", true, {L"ZOOM", L"E"}, nullptr},
      {L"快速/图框", true, {L"RECTANG"}, nullptr},
      {L"快速/底图", true, {L"REGEN"}, nullptr},
      {L"快速/图库",
       false,
       {},
       L"The menu item \"图库\" is greyed: no loaded module provides tukuan."},
      {L"快速", true, {}, L"\n快速: 图框 | 网格 | 底图 | 图库"},
      {L"快速/没有", false, {}, L"No menu item \"快速/没有\"."},
      {L"没有", false, {}, L"No menu item \"没有\"."},
  };
  for (const Case& c : cases) {
    // The empty first answer stands for the bar title and sends the pick to the window's own menu
    // bar.
    EXPECT_EQ(run({L"", c.path}, L"MENUPICK"), c.picked) << wideToUtf8(c.path);
    EXPECT_EQ(pxaTakePostedLines(), c.posted) << wideToUtf8(c.path);
    if (c.printed) EXPECT_NE(out.text().find(c.printed), std::wstring::npos) << out.text();
  }
  // The group lives in the shared host menus and would otherwise stay on for later tests.
  pxaHostMenus().unloadGroup(L"Quick");
  std::filesystem::remove(file);
}

TEST(WindowCommands, MenuPickOfAPopupDropsItDownUntilTheNextPick) {
  SampleBar bar;
  CFrameWnd& frame = *acedGetAcadFrame();
  CapturedOutput out;
  EXPECT_TRUE(run({L"Sample", L"工具"}, L"MENUPICK"));
  EXPECT_TRUE(bar.chosen.empty());
  EXPECT_EQ(frame.droppedMenuBar(), &bar);
  // The path holds positions, not captions: 工具 is the first popup of the bar's menu, hence 0.
  EXPECT_EQ(frame.droppedMenuPath(), std::vector<int>{0});
  EXPECT_NE(out.text().find(L"\n工具: 图层设置 | 关　　于"), std::wstring::npos) << out.text();
  EXPECT_TRUE(run({L"Sample", L"工具/图层设置"}, L"MENUPICK"));
  EXPECT_EQ(frame.droppedMenuBar(), nullptr);
  EXPECT_TRUE(run({L"Sample", L"工具"}, L"MENUPICK"));
  bar.DestroyWindow();  // a bar that goes takes its drop-down with it
  EXPECT_EQ(frame.droppedMenuBar(), nullptr);
  EXPECT_TRUE(frame.droppedMenuPath().empty());
}

TEST(WindowCommands, BarPressFindsAButtonByTextOrNumber) {
  SampleBar bar;
  CapturedOutput out;
  // Blanks in the caption do not count: "主菜单" finds "主 菜 单".
  EXPECT_TRUE(run({L"Sample", L"主菜单"}, L"BARPRESS"));
  // Numbers start at 1, so "2" presses the button with command number 21.
  EXPECT_TRUE(run({L"Sample", L"2"}, L"BARPRESS"));
  EXPECT_EQ(bar.chosen, (std::vector<UINT>{20, 21}));
  EXPECT_NE(
      out.text().find(L"\nstatus: 块比例: SCALE\ntooltip: 指标块比例\nSample: 主 菜 单 | 指标块比"),
      std::wstring::npos)
      << out.text();
  // First a disabled button, then a hidden bar. The second press names button 1, which is still
  // enabled, so only the hiding can stop it; chosen must keep its two entries through both.
  bar.barButtons()[1]->EnableWindow(FALSE);
  run({L"Sample", L"2"}, L"BARPRESS");
  acedGetAcadFrame()->ShowControlBar(&bar, FALSE, FALSE);
  run({L"Sample", L"1"}, L"BARPRESS");
  EXPECT_EQ(bar.chosen, (std::vector<UINT>{20, 21}));
  EXPECT_NE(out.text().find(L"The bar \"Sample\" is hidden."), std::wstring::npos);
}

bool gPressed = false;
// The single = is an assignment: the result of the comparison is stored in gPressed and also
// returned as the filter's answer. VK_F1 + 4 is the code of F5, as the function keys are numbered
// in sequence.
bool takeF5(MSG* m) { return gPressed = m->wParam == VK_F1 + 4; }

TEST(WindowCommands, PressKeyGoesThroughTheFilters) {
  acedRegisterFilterWinMsg(&takeF5);
  EXPECT_TRUE(run({L"F5"}, L"PRESSKEY"));
  EXPECT_TRUE(gPressed);
  CapturedOutput out;
  // A key with a modifier in front is no key name here, so the command fails.
  EXPECT_FALSE(run({L"Shift+F5"}, L"PRESSKEY"));
  EXPECT_NE(out.text().find(L"No key \"Shift+F5\"."), std::wstring::npos);
  // The registration is not tied to this test's scope; left in place, the filter would see the
  // messages of later tests too.
  acedRemoveFilterWinMsg(&takeF5);
}

}  // namespace
