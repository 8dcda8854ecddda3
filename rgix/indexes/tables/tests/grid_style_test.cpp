// Restyling drawing tables by range (column letters, numbers beyond the ends, the font and colour
// dialogs, fitted rows) and turning old drafting tables into drawing tables.
#include "rgix/indexes/tables/grid_style.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/input.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/indexes/tables/sheet_tables.h"
#include "rgix/indexes/tables/tables_commands.h"
#include "rgix/indexes/tables/tables_memory.h"
#include "rgix/module_state.h"

namespace {

// The expected numbers treat the letters as base-26 digits with A as 0, in either case. BA is 1 *
// 26 + 0 = 26, and AA is 0 * 26 + 0 = 0, the same column as A. An empty string, a digit or a
// letter outside A to Z makes the read fail.
TEST(GridStyle, ColumnLettersReadWithoutRegardToCase) {
  struct Case {
    const wchar_t* letters;
    bool read;
    int column;
  };
  for (const Case& c : std::initializer_list<Case>{{L"A", true, 0},
                                                   {L"a", true, 0},
                                                   {L"b", true, 1},
                                                   {L"BA", true, 26},
                                                   {L"AA", true, 0},
                                                   {L"A1", false, -1},
                                                   {L"", false, -1},
                                                   {L"中", false, -1}}) {
    // Starting from -1 also checks the refused strings. A1 begins with a readable letter, yet
    // column must still be -1 afterwards, so a half-read string does not reach the caller as
    // column 0.
    int column = -1;
    EXPECT_EQ(rgix::ColumnFromLetters(c.letters, column), c.read) << c.letters;
    EXPECT_EQ(column, c.column) << c.letters;
  }
}

// Ranges are half open: the end row and end column lie one past the last cell taken. In this table
// of 4 rows and 3 columns, column 9 becomes columns 2 to 3, row 9 becomes rows 3 to 4, and row -2
// becomes rows 0 to 1. The number is ignored for the whole table, as the 7 shows.
TEST(GridStyle, RangesPastEitherEndTakeTheNearestRowOrColumn) {
  AcDbTable table;
  table.setSize(4, 3);
  struct Case {
    int mode, number, result, firstRow, endRow, firstColumn, endColumn;
  };
  for (const Case& c : std::initializer_list<Case>{{rgix::kWholeTable, 7, 1, 0, 4, 0, 3},
                                                   {rgix::kTableColumn, 1, 1, 0, 4, 1, 2},
                                                   {rgix::kTableColumn, 9, 1, 0, 4, 2, 3},
                                                   {rgix::kTableRow, 9, 1, 3, 4, 0, 3},
                                                   {rgix::kTableRow, -2, 1, 0, 1, 0, 3},
                                                   {3, 0, 0, 0, 4, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.number);
    // These start without values, so CellRange has to set the four of them on every path. That
    // includes the unknown mode 3, which answers 0 but still gives the bounds of the whole table.
    int firstRow, endRow, firstColumn, endColumn;
    EXPECT_EQ(rgix::CellRange(&table, c.mode, c.number, firstRow, endRow, firstColumn, endColumn),
              c.result);
    EXPECT_EQ(firstRow, c.firstRow);
    EXPECT_EQ(endRow, c.endRow);
    EXPECT_EQ(firstColumn, c.firstColumn);
    EXPECT_EQ(endColumn, c.endColumn);
  }
}

// Each test starts from one freshly drawn table. Typed answers go through restyle, while dialogs
// are answered by lines queued with play before the command runs.
class GridStyleCommand : public RunnerTest {
 protected:
  GridStyleCommand() {
    plandb::registerClassesOnce();
    // The command offers its last answers as defaults, so the state is reset before each test.
    // Otherwise an empty answer could pick up what an earlier test typed.
    rgix::resetModuleState();
    CStringArray texts = listOf({L"代码", L"名称", L"R2", L"居住", L"G1", L"绿地"});
    // Three rows of two texts plus the title give a table of four rows, which is why the loops
    // below run to 4 and the last row is row 3.
    EXPECT_EQ(rgix::DrawSheetTable(AcGePoint3d(0, 100, 0), 3, 2, L"用地表", texts, tableId), 1);
  }
  // Runs ChgGridStyle on the table with the answers after the selection.
  void restyle(std::initializer_list<const wchar_t*> answers) {
    auto it = answers.begin();
    // Hands out the answers in turn, then *cancel* once they run out, so a command that asks more
    // than a test foresaw is stopped instead of waiting for input.
    auto next = [&] {
      return it != answers.end() ? std::wstring(*it++) : std::wstring(L"*cancel*");
    };
    // The handle picks the table and the empty answer ends the selection. Braces matter here: they
    // evaluate the next() calls from left to right, which an ordinary argument list would not
    // promise. Four answers at most are passed on, so a fifth would be dropped.
    ScriptedAnswers scripted{tableId.handle().text(), L"", next(), next(), next(), next()};
    rgix::ChgGridStyle();
  }
  // The table stays open for as long as the returned object lives. Tests that run the command
  // again let it go out of scope first, because the command has to open the same table for
  // writing.
  Opened<AcDbTable> table() { return Opened<AcDbTable>(tableId, AcDb::kForRead); }

  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId tableId;
};

TEST_F(GridStyleCommand, HeightGoesToTheColumnNamedAndIsRemembered) {
  // The answers are what to change (1, the text height), the kind of range (1, a column), the
  // column letter and the new height. Column b is index 1, so column 0 must keep its 3.5.
  restyle({L"1", L"1", L"b", L"5"});
  {
    auto t = table();
    for (int r = 0; r < 4; ++r) {
      EXPECT_DOUBLE_EQ(t->textHeight(r, 1), 5) << r;
      EXPECT_DOUBLE_EQ(t->textHeight(r, 0), 3.5) << r;
    }
  }
  EXPECT_DOUBLE_EQ(rgix::tablesMemory().gridTextHeight, 5);
  EXPECT_EQ(rgix::tablesMemory().gridRangeNumber, 1);
  // A column beyond the last changes the last; the remembered height is the default.
  restyle({L"", L"", L"Z", L"7"});
  EXPECT_DOUBLE_EQ(table()->textHeight(2, 1), 7);
  // Bad letters end the command before any change.
  restyle({L"", L"", L"A1", L"9"});
  // Column 0 is the one to watch: had A1 been read as far as its A, this cell would now be 9.
  EXPECT_DOUBLE_EQ(table()->textHeight(2, 0), 3.5);
}

TEST_F(GridStyleCommand, FittedRowsActOnTheWholeTableWhateverTheRange) {
  {
    Opened<AcDbTable> t(tableId, AcDb::kForWrite);
    // Only one cell of row 0 gets the taller text, so the row has to be fitted to the tallest text
    // in it and not to its last cell. The height of 20 set next is larger than the rows need, so
    // fitting must also be able to shrink them.
    t->setTextHeight(0, 0, 5);
    t->setRowHeight(20);
  }
  // Kind 5 fits the rows. The range given is a single row, but the four rows are checked. The
  // results are twice the text height: 2 * 5 = 10 for row 0 and 2 * 3.5 = 7 for the others.
  restyle({L"5", L"2", L"1"});
  auto t = table();
  EXPECT_DOUBLE_EQ(t->rowHeight(0), 10);
  for (int r = 1; r < 4; ++r) EXPECT_DOUBLE_EQ(t->rowHeight(r), 7) << r;
}

TEST_F(GridStyleCommand, ARowBeyondTheLastAndTheColourDialogColourTheLastRow) {
  // The colour is queued before the command starts, because the dialog opens and is answered
  // inside restyle.
  play({L"color 10,20,30"});
  // Kind 3 is the background colour and range 2 a row. Row 12 does not exist, so the last row,
  // index 3, takes the colour. Both its columns are checked, and row 2 must stay without one.
  restyle({L"3", L"2", L"12"});
  auto t = table();
  EXPECT_FALSE(t->isBackgroundColorNone(3, 0));
  EXPECT_EQ(t->backgroundColor(3, 1).color(), AcCmColor(10, 20, 30).color());
  EXPECT_TRUE(t->isBackgroundColorNone(2, 0));
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(GridStyleCommand, TheFontDialogConfirmedWithoutAStyleChangesNothing) {
  AcDbObjectId body, other;
  M_GetPxaStyle(0, body);
  // Makes a second style whose id differs from the one the table uses. Without it, a dialog that
  // wrongly applied some other style could go unnoticed.
  M_MakeCurFontstyle(L"说明", L"宋体", 1, other);
  play({L"click ok"});
  restyle({L"0", L"0"});
  EXPECT_EQ(table()->textStyle(2, 1), body);
  // The second run names the style in the dialog before OK, and the empty answers repeat the font
  // and whole-table choices of the first run. The loop therefore expects the new style in every
  // row, the title included.
  play({L"choose 1154 说明", L"click ok"});
  restyle({L"", L""});
  auto t = table();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(t->textStyle(r, 1), other) << r;
  EXPECT_FALSE(runner.failed()) << transcript();
}

// An old drafting table of 2 x 2 cells, columns 10 and 11 wide, rows 5 and 6 high, cell texts
// 2 high and the table's text height 3, in model space.
AcDbObjectId addOldSheet(const CString& title, const wchar_t* layer) {
  auto sheet = std::make_unique<AcdbPxaSheet>();
  CStringArray texts = listOf({L"甲", L"乙", L"丙", L"丁"});
  sheet->createSheet({50, 60, 0}, 2, 2, 2, texts, title);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      // Widths differ by column and heights by row, so a conversion that swapped the two or used
      // one size throughout would fail the checks for row 1 and column 1.
      sheet->setGridWidth(r, c, 10 + c);
      sheet->setGridHeight(r, c, 5 + r);
      sheet->setGridStyle(r, c, L"DIMST");
    }
  sheet->setLayer(layer);
  AcDbObjectId id;
  EXPECT_EQ(M_Append(sheet.get(), id), 1);
  // Once appended, the sheet belongs to the drawing. The pointer gives up ownership before close,
  // or the sheet would be deleted a second time.
  sheet.release()->close();
  return id;
}

// The drawing tables of model space.
std::vector<AcDbObjectId> drawingTables() {
  std::vector<AcDbObjectId> found;
  Opened<AcDbBlockTableRecord> model(
      acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
  // Opening an entity of another class as a table gives an empty result, which filters the list.
  // Ids keep the order of model space, and the conversion test relies on that to tell the tables
  // apart.
  for (AcDbObjectId id : model->entityIds()) {
    Opened<AcDbTable> table(id, AcDb::kForRead);
    if (table) found.push_back(id);
  }
  return found;
}

TEST_F(GridStyleCommand, OldTablesBecomeDrawingTablesOnTheirLayer) {
  AcDbObjectId body;
  M_MakePxaStyle(0, body);
  M_MakePxaStyle(1);
  const AcDbObjectId plain = addOldSheet(L"", L"0"), titled = addOldSheet(L"旧表", L"0");
  {
    // Both sheets are picked in one selection, ended by the empty answer, so one run of the
    // command must convert the two.
    ScriptedAnswers answers{plain.handle().text(), titled.handle().text(), L""};
    rgix::GetOldGride();
  }
  for (AcDbObjectId old : {plain, titled}) {
    // The third argument allows erased objects to be opened. Without it the open would fail, and
    // the test could not tell an erased sheet from a wrong id.
    Opened<AcdbPxaSheet> gone(old, AcDb::kForRead, true);
    EXPECT_TRUE(gone && gone->isErased());
  }
  std::vector<AcDbObjectId> made = drawingTables();
  ASSERT_EQ(made.size(), 3u);  // the one drawn first, then the two converted
  {
    Opened<AcDbTable> t(made[1], AcDb::kForRead);
    EXPECT_EQ(t->numRows(), 2);
    // The y of 69 is the sheet's 60 plus 9, the same 9 expected below as the height of the title
    // row, although this table has no title.
    EXPECT_TRUE(t->position().isEqualTo(AcGePoint3d(50, 69, 0)));
    EXPECT_EQ(t->textString(1, 1), L"丁");
    EXPECT_DOUBLE_EQ(t->rowHeight(1), 6);
    EXPECT_DOUBLE_EQ(t->columnWidth(1), 11);
    EXPECT_EQ(t->textStyle(0, 0), body);
    EXPECT_DOUBLE_EQ(t->cellMargin(0, 0, AcDb::kCellMarginLeft), 0.5);
  }
  Opened<AcDbTable> t(made[2], AcDb::kForRead);
  // The title adds a row on top, so the two body rows move down by one and 甲 goes from cell (0, 0)
  // to (1, 0).
  EXPECT_EQ(t->numRows(), 3);
  EXPECT_EQ(t->textString(0, 0), L"旧表");
  EXPECT_DOUBLE_EQ(t->rowHeight(0), 9);
  int maxColumn = 0;
  // A last merged column of 1 means the title spans both columns.
  EXPECT_TRUE(t->isMergedCell(0, 0, nullptr, nullptr, nullptr, &maxColumn));
  EXPECT_EQ(maxColumn, 1);
  // The title shows no line above it, but keeps the line below, which is also the top border of
  // the body.
  EXPECT_EQ(t->gridVisibility(0, 0, AcDb::kTopMask), AcDb::kInvisible);
  EXPECT_EQ(t->gridVisibility(0, 0, AcDb::kBottomMask), AcDb::kVisible);
  EXPECT_EQ(t->textString(1, 0), L"甲");
  EXPECT_DOUBLE_EQ(t->textHeight(1, 0), 2);
}

}  // namespace
