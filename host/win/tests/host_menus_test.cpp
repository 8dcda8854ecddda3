// The host's menu bar as automation: popups found, added, filled, put on and taken off the bar
// by name, read from the menu files of a folder.
#include "host/win/host_menus.h"

#include <fstream>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/resbuf.h"

namespace {

// Each test starts with three popups on the bar, read from a.mnu, and with no changes counted.
class HostMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before load reads it.
    std::ofstream(nativePath(folder_.path()) + "/a.mnu")
        << "[文件(&F)]\n新建=_NEW\n[编辑(&E)]\n删除=_ERASE\n[帮助(&H)]\n帮助=_HELP\n";
    menus_.load(nativePath(folder_.path()));
    // Set after the load, so that changes_ counts just what the test itself does to the bar.
    menus_.setChangeListener([this] { ++changes_; });
  }
  std::vector<std::wstring> barNames() const {
    std::vector<std::wstring> names;
    for (const PxaPopupMenu* popup : menus_.menuBar()) names.push_back(popup->name().GetString());
    return names;
  }
  TemporaryFolder folder_;
  PxaHostMenus menus_;
  int changes_ = 0;
};

}  // namespace

TEST_F(HostMenusTest, TheMenuFilesMakeTheFirstGroupWithEveryPopupOnTheBar) {
  ASSERT_EQ(menus_.groupCount(), 1);
  EXPECT_EQ(menus_.group(0)->name(), L"HOST");
  EXPECT_EQ(menus_.group(1), nullptr);
  EXPECT_EQ(barNames(), (std::vector<std::wstring>{L"文件(&F)", L"编辑(&E)", L"帮助(&H)"}));
  // The lookup ignores letter case: &e finds the popup named with &E.
  PxaPopupMenu* edit = menus_.group(0)->popup(L"编辑(&e)");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->onMenuBar());
  ASSERT_EQ(edit->items().size(), 1u);
  EXPECT_EQ(edit->items()[0].macro, L"_ERASE");
}

TEST_F(HostMenusTest, APopupIsAddedFilledInsertedAndRemovedByName) {
  PxaMenuGroup* group = menus_.group(0);
  EXPECT_EQ(group->popup(L"快捷"), nullptr);  // a missing name is none, not an error
  PxaPopupMenu* quick = group->addPopup(L"快捷");
  ASSERT_NE(quick, nullptr);
  // A name already in the group is refused with null; the first popup is left as it was.
  EXPECT_EQ(group->addPopup(L"快捷"), nullptr);
  // An item goes in before the one at its index. &LLL at 0, the separator at 1 and Last at 9 stand
  // as 0, 1, 2; First at 0 then moves them to 1, 2, 3. The index -1 is refused and adds nothing.
  EXPECT_EQ(quick->addMenuItem(0, L"&LLL", L"_LLL "), Acad::eOk);
  EXPECT_EQ(quick->addSeparator(1), Acad::eOk);
  EXPECT_EQ(quick->addMenuItem(9, L"Last", L"_LAST "), Acad::eOk);  // past the end: appended
  EXPECT_EQ(quick->addMenuItem(0, L"First", L"_FIRST "), Acad::eOk);
  EXPECT_EQ(quick->addMenuItem(-1, L"x", L"_X"), Acad::eInvalidIndex);
  ASSERT_EQ(quick->items().size(), 4u);
  EXPECT_EQ(quick->items()[0].caption, L"First");
  EXPECT_TRUE(quick->items()[2].caption.empty());
  EXPECT_EQ(quick->items()[3].caption, L"Last");
  EXPECT_EQ(changes_, 0);  // not on the bar yet

  EXPECT_FALSE(quick->onMenuBar());
  // Bar positions count from 0: at 1 the popup stands between the first and the second.
  EXPECT_EQ(quick->insertInMenuBar(1), Acad::eOk);
  EXPECT_EQ(barNames(),
            (std::vector<std::wstring>{L"文件(&F)", L"快捷", L"编辑(&E)", L"帮助(&H)"}));
  EXPECT_EQ(quick->insertInMenuBar(0), Acad::eDuplicateKey);
  // The refused second insertion doesn't reach the listener, so one change is counted.
  EXPECT_EQ(changes_, 1);

  EXPECT_EQ(group->removeMenuFromMenuBar(L"快捷"), Acad::eOk);
  EXPECT_FALSE(quick->onMenuBar());
  EXPECT_EQ(group->popup(L"快捷"), quick);  // the popup stays in its group
  // A popup of the group that is off the bar and a name the group lacks give different errors.
  EXPECT_EQ(group->removeMenuFromMenuBar(L"快捷"), Acad::eNotApplicable);
  EXPECT_EQ(group->removeMenuFromMenuBar(L"无此菜单"), Acad::eKeyNotFound);
  EXPECT_EQ(quick->insertInMenuBar(99), Acad::eOk);
  EXPECT_EQ(barNames().back(), L"快捷");
  // Three changes: put in at 1, taken off, put in at 99, which is past the end and so goes last.
  // The two failed removals add none.
  EXPECT_EQ(changes_, 3);
}

// A menu source names its group and keeps its pull-downs off the bar until a menu command puts
// one there.
TEST_F(HostMenusTest, AMenuSourceLoadsAsItsGroupAndAMenuCommandPutsAPullDownOnTheBar) {
  // The source is written as GBK bytes, and in binary mode so that its line ends stay as given.
  std::string gbk;
  wideToCodePage(CodePage::kGbk,
                 L"***MENUGROUP=FastTool\r\n***POP1\r\n[快速&F]\r\n[图框]^C^Ctukuan\r\n[--]\r\n"
                 L"[->更多]\r\n[网格]^C^Chzbw\r\n[<-图例]^C^Cmktuli\r\n***POP2\r\n[其它]\r\n[a]b",
                 gbk);
  const std::string path = nativePath(folder_.path()) + "/fast.mnu";
  std::ofstream(path, std::ios::binary) << gbk;
  CString group;
  std::wstring error;
  ASSERT_EQ(menus_.loadGroup(CString(utf8ToWideLenient(path).c_str()), group, error), Acad::eOk)
      << wideToUtf8(error);
  EXPECT_EQ(group, L"FastTool");
  EXPECT_EQ(barNames(), (std::vector<std::wstring>{L"文件(&F)", L"编辑(&E)", L"帮助(&H)"}));
  // The group and the section are both found without regard to case. The popup answers to its
  // section name pop1 here, while its own name is the title in the section's first brackets.
  PxaPopupMenu* quick = menus_.group(L"fasttool")->popup(L"pop1");
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->name(), L"快速&F");
  std::vector<std::wstring> items;
  for (const PxaMenuItem& item : quick->items()) items.push_back(item.caption + L"=" + item.macro);
  // The [--] line becomes an item with neither caption nor macro. The [->...] line that opens a
  // submenu leaves no item, and the submenu's entries follow in the same flat list, the last
  // without its <- mark.
  EXPECT_EQ(items, (std::vector<std::wstring>{L"图框=^C^Ctukuan", L"=", L"网格=^C^Chzbw",
                                              L"图例=^C^Cmktuli"}));
}

TEST(MenuCommand, PutsAGroupsPullDownAtAPositionOfTheBar) {
  TemporaryFolder folder;
  const std::string path = nativePath(folder.path()) + "/quick.mnu";
  std::ofstream(path, std::ios::binary) << "***MENUGROUP=QuickTest\r\n***POP1\r\n[Quick]\r\n[a]b\r\n";
  CString group;
  std::wstring error;
  // This is the shared menu bar that acedMenuCmd works on, not one of the test's own, so the group
  // is unloaded at the end and the size compared with the one noted before.
  PxaHostMenus& menus = pxaHostMenus();
  ASSERT_EQ(menus.loadGroup(CString(utf8ToWideLenient(path).c_str()), group, error), Acad::eOk);
  const std::size_t before = menus.menuBar().size();
  // With no popup on the bar, position 1 would be past its end and the check of index 1 below
  // would mean nothing.
  ASSERT_GE(before, 1u);
  EXPECT_EQ(acedMenuCmd(L"p1=+QuickTest.pop1"), RTNORM);
  ASSERT_EQ(menus.menuBar().size(), before + 1);
  EXPECT_EQ(menus.menuBar()[1]->name(), L"Quick");  // after the first popup
  EXPECT_EQ(acedMenuCmd(L"p1=+QuickTest.pop1"), RTERROR);  // on the bar already
  // Taken off by its title, Quick, though the menu commands name it by its section, pop1.
  menus.group(L"QuickTest")->removeMenuFromMenuBar(L"Quick");
  // A position at or past the bar's length puts it last, as the quick-menu builder asks.
  EXPECT_EQ(acedMenuCmd((L"P" + std::to_wstring(before) + L"=+QuickTest.POP1").c_str()), RTNORM);
  EXPECT_EQ(menus.menuBar().back()->name(), L"Quick");
  // In turn: an unknown group, an unknown section, a letter other than p, a command with neither
  // position number nor section, and an empty one.
  for (const wchar_t* wrong : {L"p1=+NoGroup.pop1", L"p1=+QuickTest.pop9", L"x1=+QuickTest.pop1",
                               L"p=+QuickTest", L""})
    EXPECT_EQ(acedMenuCmd(wrong), RTERROR) << wideToUtf8(wrong);
  // Unloading the group also takes its popup off the bar, which is last there at this point.
  menus.unloadGroup(L"QuickTest");
  EXPECT_EQ(menus.menuBar().size(), before);
}
