// Menu files: menus and items read from text, macros turned into command-line lines.
#include "host/win/menu_file.h"

#include <gtest/gtest.h>

TEST(MenuFile, MenusItemsAndSeparatorsAreRead) {
  std::vector<PxaMenu> menus;
  std::wstring error;
  ASSERT_TRUE(
      pxaReadMenuText(L"; comment\n[文件(&F)]\n新建=^C^C_NEW\n-\n退出=_EXIT\n[绘图]\n直线=_LINE\n",
                      L"a.mnu", menus, error));
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].caption, L"文件(&F)");
  // The line with a lone - counts as an item, a separator with an empty caption, which makes three
  // with the two commands.
  ASSERT_EQ(menus[0].items.size(), 3u);
  EXPECT_EQ(menus[0].items[0].macro, L"^C^C_NEW");
  EXPECT_TRUE(menus[0].items[1].caption.empty());
  // A second file adds to a menu of the same caption.
  ASSERT_TRUE(pxaReadMenuText(L"[绘图]\n圆=_CIRCLE\n", L"b.mnu", menus, error));
  // Reading adds to the vector it is given: 圆 joins 直线 under 绘图, and no third menu appears.
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1].items.size(), 2u);
}

TEST(MenuFile, ALineOfNoFormIsAnErrorNamingIt) {
  // The cases are an item before any menu, a line without =, an item without a caption, and a menu
  // without one. Each error must begin with the file name and the line, counted from 1.
  struct Case {
    const wchar_t* text;
    const wchar_t* named;
  };
  for (const Case& c :
       {Case{L"item=_LINE\n", L"a.mnu line 1"}, Case{L"[m]\nno macro\n", L"a.mnu line 2"},
        Case{L"[m]\n=_LINE\n", L"a.mnu line 2"}, Case{L"[]\n", L"a.mnu line 1"}}) {
    std::vector<PxaMenu> menus;
    std::wstring error;
    EXPECT_FALSE(pxaReadMenuText(c.text, L"a.mnu", menus, error)) << c.text;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind(c.named, 0), 0u) << error;
  }
}

TEST(MenuFile, MacrosCancelAndSplitAtSemicolons) {
  bool cancels = false;
  EXPECT_EQ(pxaMacroLines(L"^C^C_UNDO;1", cancels), (std::vector<std::wstring>{L"_UNDO", L"1"}));
  EXPECT_TRUE(cancels);
  // The flag is still true from the macro before, so this also shows that it is cleared when a
  // macro has no leading ^C.
  EXPECT_EQ(pxaMacroLines(L"_ZOOM;E", cancels), (std::vector<std::wstring>{L"_ZOOM", L"E"}));
  EXPECT_FALSE(cancels);
}

TEST(MenuFile, TheHostMenuFileHasTheMenusOfTheWindow) {
  std::vector<std::wstring> errors;
  const std::vector<PxaMenu> menus =
      pxaReadMenuFolder(std::string(PXA_SOURCE_DIR) + "/dist/support", errors);
  EXPECT_TRUE(errors.empty());
  std::vector<std::wstring> captions;
  for (const PxaMenu& m : menus) captions.push_back(m.caption);
  // The order counts as well as the names, since whole vectors are compared.
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"文件(&F)", L"编辑(&E)", L"视图(&V)", L"绘图(&D)",
                                                 L"修改(&M)", L"工具(&T)"}));
}
