// The shipped menu file: the tree's shape, and the popups and commands made from it.
#include "host/base/file.h"
#include "host/rx/print.h"
#include "layer/menus/main_menu_bar.h"
#include "layer/menus/tests/menu_fixture.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using layer::GetMenuRowCount;
using layer::MenuTable;

// The four kinds of row add up to the whole: 20 + 40 + 145 + 734 = 939. A change to the shipped
// menu file has to be carried into these numbers.
TEST_F(ShippedMenus, TheTreeHasItsRowsLevelsAndIds) {
  ASSERT_EQ(GetMenuRowCount(), 939);
  int tops = 0, subPopups = 0, separators = 0, commands = 0;
  for (int r = 0; r < GetMenuRowCount(); ++r) {
    const layer::MenuRow& row = MenuTable(r);
    SCOPED_TRACE(r);
    EXPECT_EQ(row.disabled, 0);
    if (row.level == 0) {
      ++tops;
      EXPECT_EQ(row.popup, 1);
      // In 地形&X the ampersand is at index 2 of 4 characters, and 4 - 2 = 2, so exactly one letter
      // follows it.
      EXPECT_EQ(row.label.GetLength() - row.label.Find(L'&'), 2);  // name, "&", a letter
    } else if (row.separator) {
      ++separators;
      EXPECT_EQ(row.label, L"────");
      EXPECT_TRUE(row.help.IsEmpty() && row.command.IsEmpty());
      EXPECT_GE(row.level, 1);
    } else if (row.popup) {
      ++subPopups;
      // Popups nest one level below the top at most, so no command lies deeper than level 2.
      EXPECT_EQ(row.level, 1);
      EXPECT_TRUE(row.command.IsEmpty());
    } else {
      ++commands;
      EXPECT_FALSE(row.command.IsEmpty());
      EXPECT_FALSE(row.help.IsEmpty());
    }
    // "&0" holds the place of the letter given when the popup is built. The HATCHROAD row has a
    // fixed letter of its own and is left out.
    if (row.level > 0 && !row.separator && row.command != L"HATCHROAD") {
      EXPECT_GE(row.label.Find(L"&0"), 0) << wideToUtf8(row.label.str());
    }
  }
  EXPECT_EQ(tops, 20);
  EXPECT_EQ(subPopups, 40);
  EXPECT_EQ(separators, 145);
  EXPECT_EQ(commands, 734);
  // A row's command id is the base plus its index, so the last of 939 rows has 59201 + 938 =
  // 60139.
  EXPECT_EQ(layer::MENU_ID_BASE + GetMenuRowCount() - 1, 60139);
  EXPECT_EQ(MenuTable(rowOf(L"道路&R")).help, L"");
  // 文件输入 also stands below 地形, so the parent row is needed to pick the one below 土方.
  EXPECT_EQ(MenuTable(rowOf(L"文件输入&0", rowOf(L"土方&F"))).help, L"");
}

// Each popup letters at most 26 items, and each screen-menu page fits its 32 buttons.
TEST_F(ShippedMenus, EveryPopupFitsItsLettersAndItsPage) {
  for (int r = 0; r < GetMenuRowCount(); ++r) {
    if (!MenuTable(r).popup) continue;
    int lettered = 0, children = 0;
    // Rows are stored depth first: everything below a popup follows it directly, up to the first
    // row whose level is not deeper.
    for (int d = r + 1; d < GetMenuRowCount() && MenuTable(d).level > MenuTable(r).level; ++d) {
      // Rows two levels down belong to a nested popup, which is checked in its own turn of the
      // outer loop.
      if (MenuTable(d).level != MenuTable(r).level + 1) continue;
      ++children;
      // A separator takes no letter but does take a button, hence the two separate counts.
      if (!MenuTable(d).separator) ++lettered;
    }
    EXPECT_LE(lettered, 26) << wideToUtf8(MenuTable(r).label.str());
    // The heading takes the main button and the line, plus one title for the popup and each popup
    // above it. That is 3 buttons at level 0, leaving 29 for items, and 4 at level 1, leaving 28.
    EXPECT_LE(children + 2 + MenuTable(r).level + 1, 32) << wideToUtf8(MenuTable(r).label.str());
  }
}

// Separators become "-", so the expected lists show where they stand among the captions.
std::vector<std::wstring> captions(const CMenu& menu) {
  std::vector<std::wstring> list;
  for (const CMenu::Item& item : menu.items())
    list.push_back(item.flags & MF_SEPARATOR ? L"-" : item.text.str());
  return list;
}

TEST_F(ShippedMenus, PopupsLetterTheirItemsInOrder) {
  CMenu help;
  help.CreatePopupMenu();
  int consumed = 0;
  const int helpRow = rowOf(L"帮助&H");
  layer::BuildPopupMenu(help, layer::kIconAreaColour, GetMenuRowCount(), helpRow, consumed);
  // 帮助 is the last top popup, so the rows below it run to the end of the table. The count covers
  // separators too: 13 rows here, although nine have letters.
  EXPECT_EQ(consumed, GetMenuRowCount() - helpRow - 1);
  // Letters run on across separators without a gap and go before a trailing "..." or a tab with
  // the shortcut key.
  const std::vector<std::wstring> expected{L"帮　　助&A",
                                           L"规范查询&B",
                                           L"-",
                                           L"快捷命令&C...",
                                           L"快捷菜单&D...",
                                           L"浮动菜单&E\tF12",
                                           L"-",
                                           L"查杀病毒&F...",
                                           L"-",
                                           L"SHX转SHP&G...",
                                           L"-",
                                           L"版本信息&H...",
                                           L"关　　于&I"};
  EXPECT_EQ(captions(help), expected);
  const CMenu::Item& item = help.items()[5];
  // Item 0 is the row directly after the popup's own, so item 5 is row helpRow + 6. With helpRow
  // at 925 its id is 59201 + 931 = 60132.
  EXPECT_EQ(item.id, UINT(layer::MENU_ID_BASE + helpRow + 6));
  EXPECT_EQ(item.command, L"SHOWDOCK");
  EXPECT_EQ(item.help, L"Ctrl+F12:开关主菜单; F12:开关屏幕菜单");

  CMenu tools;
  tools.CreatePopupMenu();
  layer::BuildPopupMenu(tools, layer::kIconAreaColour, GetMenuRowCount(), rowOf(L"工具&T"),
                        consumed);
  // The argument is the item's position, not its id.
  const CMenu* fill = tools.GetSubMenu(7);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(tools.items()[7].text, L"填　　充&H");
  EXPECT_EQ(fill->items().back().text, L"道路填充&R");  // its own letter, the count still taken
}

// The escapes cancel a command still running, so that the new name is not taken as an answer to
// it. The empty command must not post even the escapes.
TEST_F(ShippedMenus, ACommandIsSentAfterTwoEscapesAndAnEmptyOneSendsNothing) {
  layer::SendMenuCommand(L"SHOWDOCK");
  layer::SendMenuCommand(L"");
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1bSHOWDOCK"});
  EXPECT_TRUE(acedGetAcadFrame()->commandLineFocused());
}

// Silver pixels take the icon area's colour; the others stay.
TEST_F(ShippedMenus, IconsTakeTheIconAreaColourInTheirSilverPixels) {
  const auto icon = layer::LoadMenuIcon(L"106", layer::kIconAreaColour);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->pixels[0], 0xFFECEBDCu);
  // Pixels are stored row by row in a 16-wide icon, so this is row 6, column 4.
  EXPECT_EQ(icon->pixels[6 * 16 + 4], 0xFF000000u);  // the triangle
  EXPECT_EQ(layer::LoadMenuIcon(L"PXA_NONE_16", layer::kIconAreaColour), nullptr);
}

// A missing or damaged menu file is named; no row is kept.
TEST(MenuFile, AMissingOrDamagedFileIsNamed) {
  TestDist dist;
  layer::resetModuleState();
  // The empty entry writes nothing and stands for the missing file. The second file breaks off
  // after a number and one text.
  for (const std::vector<std::uint8_t>& bytes :
       {std::vector<std::uint8_t>{}, ArchiveBytes().int32(2).text(L"地形&X").bytes()}) {
    if (!bytes.empty()) dist.write(L"support/pxamenu.dat", bytes);
    CapturedOutput out;
    EXPECT_FALSE(layer::loadMenuTable());
    EXPECT_NE(out.text().find(L"pxamenu.dat"), std::wstring::npos);
    // The damaged file already gave one label before it ended, so zero rows shows that a partial
    // read is dropped as a whole.
    EXPECT_EQ(layer::GetMenuRowCount(), 0);
  }
  std::string kept;
  EXPECT_TRUE(readWholeFile(joinPath(dist.path(), L"support/pxamenu.dat.damaged"), kept))
      << "the damaged file is kept";
}

}  // namespace
