// MENULOAD and MENUUNLOAD: a menu file becomes a group named by the file, its menus on the bar,
// and goes again by that name.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/host_menus.h"

namespace {

// Writes the text to PXA.mnu in a temporary folder and removes the whole folder at the end of the
// test. The members are initialised before the constructor's body runs, so it can use them
// although they stand below; path is built from folder and must stay declared after it.
struct MenuFile {
  explicit MenuFile(const char* text) {
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // command reads the file.
    std::ofstream(path) << text;
  }
  ~MenuFile() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "pxa_menu_groups_test";
  std::filesystem::path path = folder / "PXA.mnu";
};

// Runs one command with a single scripted answer. The printed text replaces what the caller's
// string held, so each check sees the output of the last run alone.
bool run(const wchar_t* command, const std::wstring& answer, std::wstring& printed) {
  CapturedOutput out;
  ScriptedAnswers answers({answer});
  bool ok = pxaRunCommandLine(command);
  printed = out.text();
  return ok;
}

std::vector<std::wstring> barCaptions() {
  std::vector<std::wstring> captions;
  for (const PxaPopupMenu* popup : pxaHostMenus().menuBar()) captions.push_back(popup->name().str());
  return captions;
}

TEST(MenuGroups, AFileLoadsAsAGroupAndUnloadsByItsName) {
  MenuFile file("[规划(&G)]\n用地=^C^CLandCheck\n-\n关于=^C^Cpxaabout\n");
  // The bar is compared with its own earlier count, so popups that stand on it already do not
  // matter.
  const std::size_t before = barCaptions().size();
  std::wstring printed;
  const std::wstring path = utf8ToWideLenient(file.path.string());
  ASSERT_TRUE(run(L"MENULOAD", path, printed)) << wideToUtf8(printed);
  EXPECT_NE(printed.find(L"Menu group PXA loaded."), std::wstring::npos) << wideToUtf8(printed);
  ASSERT_EQ(barCaptions().size(), before + 1);
  EXPECT_EQ(barCaptions().back(), L"规划(&G)");
  // The group was loaded from PXA.mnu and is looked up as "pxa": its name is found in any case.
  PxaMenuGroup* group = pxaHostMenus().group(L"pxa");
  ASSERT_NE(group, nullptr);
  // The separator row "-" counts as an item beside the two commands, which makes three.
  EXPECT_EQ(group->popup(L"规划(&G)")->items().size(), 3u);

  // The same group again is refused; the bar stays.
  EXPECT_FALSE(run(L"MENULOAD", path, printed));
  EXPECT_EQ(barCaptions().size(), before + 1);

  ASSERT_TRUE(run(L"_.MENUUNLOAD", L"PXA", printed));
  EXPECT_EQ(barCaptions().size(), before);
  EXPECT_EQ(pxaHostMenus().group(L"PXA"), nullptr);
  // A group that is not loaded is told, not an error.
  ASSERT_TRUE(run(L"MENUUNLOAD", L"PXA", printed));
  EXPECT_NE(printed.find(L"Menu group PXA is not loaded."), std::wstring::npos);
}

TEST(MenuGroups, ANameWithoutExtensionIsTheMenuFileOfThatNameInAnyCase) {
  MenuFile file("[规划(&G)]\n用地=^C^CLandCheck\n");
  const std::wstring folder = utf8ToWideLenient(file.folder.string());
  // "/Pxa" has no extension and becomes "Pxa.mnu", while "/pxa.MNU" is taken as it stands; both
  // reach PXA.mnu, whose own spelling names the group. Each pass unloads the group again, as the
  // next load would otherwise be refused as a duplicate.
  for (const wchar_t* name : {L"/Pxa", L"/PXA", L"/pxa.MNU"}) {
    std::wstring printed;
    ASSERT_TRUE(run(L"MENULOAD", folder + name, printed)) << wideToUtf8(name);
    EXPECT_NE(printed.find(L"Menu group PXA loaded."), std::wstring::npos) << wideToUtf8(printed);
    ASSERT_TRUE(run(L"MENUUNLOAD", L"Pxa", printed));
    EXPECT_NE(printed.find(L"Menu group Pxa unloaded."), std::wstring::npos) << wideToUtf8(printed);
  }
  std::wstring printed;
  // The message names Other.mnu, which shows that the extension was added before the file was
  // looked for.
  EXPECT_FALSE(run(L"MENULOAD", folder + L"/Other", printed));
  EXPECT_NE(printed.find(L"Other.mnu: cannot be read"), std::wstring::npos) << wideToUtf8(printed);
}

TEST(MenuGroups, AFileThatDoesNotReadIsAFailure) {
  std::wstring printed;
  EXPECT_FALSE(run(L"MENULOAD", L"/nonexistent/PXA.mnu", printed));
  EXPECT_NE(printed.find(L"cannot be read"), std::wstring::npos) << wideToUtf8(printed);
  // Here the file is there but holds no menu: the load must fail and leave no group behind.
  MenuFile bad("no form here\n");
  const std::wstring path = utf8ToWideLenient(bad.path.string());
  EXPECT_FALSE(run(L"MENULOAD", path, printed));
  EXPECT_EQ(pxaHostMenus().group(L"PXA"), nullptr);
}

}  // namespace
