/*
 * Checks the menu reader on small files built in memory and on the shipped menu file, then the
 * quick menu's bytes and command against literal text. The reader takes bytes and gives wide
 * strings, so Chinese input goes through gbk first and the expected labels stay wide. The writer
 * goes the other way, and there the expected text is what gbk converts.
 */
#include "vexo/furniture/quick_menu/menu_items.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "host/base/codepage.h"

namespace {

std::string gbk(const wchar_t* text) {
  std::string bytes;
  wideToCodePage(CodePage::kGbk, text, bytes);
  return bytes;
}

// MenuItem declares no equality of its own, so each item becomes a pair that EXPECT_EQ can compare
// as part of a whole list, order included.
std::vector<std::pair<CString, CString>> items(std::string_view bytes) {
  std::vector<std::pair<CString, CString>> found;
  for (const vexo::MenuItem& item : vexo::ReadMenuItems(bytes)) found.push_back({item.label, item.line});
  return found;
}

TEST(MenuItems, OnlyCommandItemsOfPullDownSectionsAreRead) {
  using Items = std::vector<std::pair<CString, CString>>;
  const std::string line = gbk(L"[图框]^C^Ctukuan");
  struct Case {
    std::string file;
    // Each case is a whole file, so no section is open when it starts. In the third, "***HELP"
    // ends the section that "***POP1" opened, so two equal lines give one item. In the fourth only
    // "[a--b]x" is refused for its "--" alone; the other three have nothing after the "]".
    Items expected;
  } cases[] = {
      {"***MENUGROUP=PXA\r\n***POP1\r\n***POP2\r\n***POP3\r\n" + line + "\r\n",
       {{L"图框", L"[图框]^C^Ctukuan"}}},
      {"***TOOLBARS\r\n" + line + "\r\n", {}},          // not a pull-down section
      {"***POP1\r\n" + line + "\r\n***HELP\r\n" + line, {{L"图框", L"[图框]^C^Ctukuan"}}},
      {"***POP1\n[->Sub]\n[--]\n[a--b]x\n[nothing after]\n", {}},
      {"***POP1\n[<-Last]^C^Clast\n", {{L"Last", L"[Last]^C^Clast"}}},
      {"***POP1\n\t[Tab]\tcmd\r\n", {{L"Tab", L"[Tab]cmd"}}},  // control bytes are not kept
      {"***POP1\n[Last line]no line feed", {{L"Last line", L"[Last line]no line feed"}}},
      {"[before]any\n***POP1\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(items(c.file), c.expected) << c.file;
}

// The shipped system menu file lists the commands of every module's menus, submenus' items
// included, without their "<-" marks.
TEST(MenuItems, TheShippedSystemMenuFileListsTheModulesCommands) {
  // Binary mode keeps the carriage returns, so the reader gets the file's bytes as they are
  // stored.
  std::ifstream in(PXA_SOURCE_DIR "/pxa/data/PXA.mnu", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::vector<vexo::MenuItem> read = vexo::ReadMenuItems(bytes);
  // A lower bound leaves room for new commands, while a file that cannot be opened reads as no
  // bytes and fails here.
  EXPECT_GT(read.size(), 500u);
  const auto has = [&](const wchar_t* label, const wchar_t* line) {
    // The first item with the label decides; a later one with the same label is not looked at.
    for (const vexo::MenuItem& item : read)
      if (item.label == label) return item.line == line;
    return false;
  };
  EXPECT_TRUE(has(L"装入程序(&L)...", L"[装入程序(&L)...]^C^Cld"));
  EXPECT_TRUE(has(L"幻　灯库...", L"[幻　灯库...]^C^CMKSLIDE"));
  EXPECT_TRUE(has(L"输出红线", L"[输出红线]^C^CEXCELOUTPLN"));  // the last of a submenu
}

TEST(MenuItems, ALineIsCutAfter499Bytes) {
  const std::string longLine = "[Long]" + std::string(600, 'x');
  // The label counts towards the 499 bytes: "[Long]" takes 6, so 493 of the 600 x's stay. The 107
  // bytes cut off must not come back as a line of their own, hence exactly two items.
  const auto read = items("***POP1\n" + longLine + "\n[Next]y\n");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].second, CString(longLine.substr(0, 499).c_str()));
  EXPECT_EQ(read[1].first, L"Next");
}

TEST(MenuItems, TheQuickMenuFileHasItsThreeHeadLinesAndTheTickedLines) {
  const std::string bytes = vexo::QuickMenuBytes(L"FastTool", {L"[图框]^C^Ctukuan", L"[b]c"});
  EXPECT_EQ(bytes, "***MENUGROUP=FastTool\r\n***POP1\r\n" + gbk(L"[快速&F]") + "\r\n" +
                       gbk(L"[图框]^C^Ctukuan") + "\r\n[b]c\r\n");
  EXPECT_EQ(vexo::QuickMenuBytes(L"FastTool", {}),
            "***MENUGROUP=FastTool\r\n***POP1\r\n" + gbk(L"[快速&F]") + "\r\n");
  EXPECT_EQ(vexo::QuickMenuCommand(7, L"FastTool"), L"p7=+FastTool.pop1");
}

}  // namespace
