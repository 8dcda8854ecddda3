// Drawing tables made from the editor's record, read back into it and written over: titles,
// blank cells, formats kept or renewed with a change of size, block cells left alone, columns
// fitted to their texts.
#include "rgix/indexes/tables/sheet_tables.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"

namespace {

using rgix::DrawSheetTable;
using rgix::FitTableColumns;
using rgix::ReadTableToSheet;
using rgix::WriteSheetToTable;

// One flag per body cell, row by row: in a table of 3 columns the cell at row 1, column 2 has
// entry 1 × 3 + 2 = 5. A 1 marks a block cell.
CUIntArray flagsOf(std::initializer_list<UINT> entries) {
  CUIntArray list;
  for (UINT e : entries) list.Add(e);
  return list;
}

class SheetTables : public ::testing::Test {
 protected:
  AcDbObjectId style(int bold) {
    AcDbObjectId id;
    M_GetPxaStyle(bold, id);
    return id;
  }
  // `rows` counts body rows only; a title adds one more row on top. The check is an EXPECT because
  // an ASSERT cannot be used in a function that returns a value, so each test checks for itself
  // that the table opens.
  AcDbObjectId draw(const CString& title, const CStringArray& texts, int rows, int columns) {
    AcDbObjectId id;
    EXPECT_EQ(DrawSheetTable(AcGePoint3d(10, 20, 0), rows, columns, title, texts, id), 1);
    return id;
  }

  TestDist dist;
  TestDrawing drawing;
};

TEST_F(SheetTables, ATableWithoutTitleHasBlanksForEmptyCells) {
  AcDbObjectId id = draw(L"", listOf({L"用地名称", L"", L"A-01", L"1"}), 2, 2);
  Opened<AcDbTable> table(id, AcDb::kForRead);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->numRows(), 2);
  EXPECT_EQ(table->numColumns(), 2);
  EXPECT_FALSE(table->isMergedCell(0, 0));
  // The empty text at index 1 is stored as a single blank, not as an empty string.
  EXPECT_EQ(table->textString(0, 1), L" ");
  EXPECT_EQ(table->textString(1, 0), L"A-01");
  EXPECT_EQ(table->position(), AcGePoint3d(10, 20, 0));
  EXPECT_STREQ(table->layer(), L"TX-GID");
  for (int r = 0; r < 2; ++r) {
    // Row height is twice the text height: 2 × 3.5 = 7.
    EXPECT_DOUBLE_EQ(table->rowHeight(r), 7.0);
    for (int c = 0; c < 2; ++c) {
      EXPECT_DOUBLE_EQ(table->textHeight(r, c), 3.5);
      EXPECT_EQ(table->textStyle(r, c), style(0));
      EXPECT_EQ(table->alignment(r, c), AcDb::kMiddleCenter);
    }
  }
  // The column of "用地名称" and "A-01" is wider than the one of a blank and "1".
  EXPECT_GT(table->columnWidth(0), table->columnWidth(1));
}

// Exploding the table gives the texts as they are really laid out, which shows whether a fitted
// column is wide enough to keep its heading from wrapping.
TEST_F(SheetTables, FittedTextsStayOnOneLineInsideTheCellMargins) {
  AcDbObjectId id =
      draw(L"用地汇总表", listOf({L"用地代码", L"面积(公顷)", L"R2", L"12.50"}), 2, 2);
  Opened<AcDbTable> table(id, AcDb::kForRead);
  ASSERT_TRUE(table);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(table->explode(pieces), Acad::eOk);
  int heads = 0;
  for (void* piece : pieces) {
    // The exploded pieces belong to the caller, so each is owned here at once and is deleted even
    // when the loop skips it.
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
    auto* text = AcDbMText::cast(entity.get());
    if (!text || (CString(text->contentsConst()) != L"用地代码" &&
                  CString(text->contentsConst()) != L"面积(公顷)"))
      continue;
    ++heads;
    // A text wrapped onto a second line would be about twice its text height or more, so 1.5
    // separates one line from two.
    EXPECT_LT(text->actualHeight(), 1.5 * text->textHeight()) << text->contentsConst();
  }
  // Without this count the test would pass if neither heading turned up among the pieces.
  EXPECT_EQ(heads, 2);
}

TEST_F(SheetTables, ATitledTableReadsBackAsItsRecord) {
  AcDbObjectId id = draw(L"用地平衡表", listOf({L"a", L"b", L"c", L"d", L"e", L"f"}), 2, 3);
  {
    Opened<AcDbTable> table(id, AcDb::kForRead);
    // Two body rows and the title row.
    ASSERT_EQ(table->numRows(), 3);
    int minRow, maxRow, minColumn, maxColumn;
    // Asked from a covered cell, not from the first one, so the merge must really span the
    // columns: 0 to 2 of 3.
    ASSERT_TRUE(table->isMergedCell(0, 1, &minRow, &maxRow, &minColumn, &maxColumn));
    EXPECT_EQ(maxColumn, 2);
    EXPECT_EQ(table->textStyle(0, 0), style(1));
    EXPECT_EQ(table->textStyle(1, 0), style(0));
  }
  int rows = 0, columns = 0;
  CString title;
  CStringArray texts;
  CUIntArray flags;
  ASSERT_EQ(ReadTableToSheet(id, rows, columns, title, texts, flags), 1);
  // The title row is taken off again: 3 table rows give 2 body rows.
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(title, L"用地平衡表");
  EXPECT_EQ(entries(texts), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e", L"f"}));
  EXPECT_EQ(flags.GetSize(), 6);
}

TEST_F(SheetTables, ARowZeroMergedOverPartOfTheColumnsIsABodyRow) {
  AcDbObjectId id = draw(L"", listOf({L"a", L"b", L"c", L"d", L"e", L"f"}), 2, 3);
  {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    // Covers columns 0 and 1 of 3. Only a merge over the full width makes row 0 a title, so both
    // rows count as body rows here.
    table->mergeCells(0, 0, 0, 1);
    table->setCellType(1, 2, AcDb::kBlockCell);
  }
  int rows = 0, columns = 0;
  // Starts filled to show that reading a table without a title clears what the caller had.
  CString title = L"old";
  CStringArray texts;
  CUIntArray flags;
  ASSERT_EQ(ReadTableToSheet(id, rows, columns, title, texts, flags), 1);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(title, L"");
  // The block cell reads as an empty text and is told from an empty cell by its flag. The "b"
  // covered by the merge is still read.
  EXPECT_EQ(entries(texts), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e", L""}));
  EXPECT_EQ(flags[5], 1u);
  EXPECT_EQ(flags[0], 0u);
}

// The write uses the sizes that were just read, so only texts change. The edits below give single
// cells their own formats, which must survive it.
TEST_F(SheetTables, WritingWithoutAChangeOfSizeKeepsFormatsAndLosesCodes) {
  AcDbObjectId id = draw(L"表", listOf({L"a", L"b", L"c", L"d"}), 2, 2);
  {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    // Table rows include the title, so row 2 here is the second body row.
    table->setRowHeight(2, 12.0);
    table->setTextHeight(1, 1, 5.0);
    table->setAlignment(2, 0, AcDb::kTopLeft);
    // Font and bold codes around the words; reading gives the plain words, and writing those back
    // drops the codes for good.
    table->setTextString(1, 0, L"{\\fArial|b1;粗体}");
    table->setCellType(2, 1, AcDb::kBlockCell);
  }
  int rows = 0, columns = 0;
  CString title;
  CStringArray texts;
  CUIntArray flags;
  ASSERT_EQ(ReadTableToSheet(id, rows, columns, title, texts, flags), 1);
  EXPECT_EQ(texts[0], L"粗体");
  // Entry 1 is the table's cell (1, 1), as row 0 is the title.
  texts.SetAt(1, L"");
  ASSERT_EQ(WriteSheetToTable(id, rows, columns, L"新表", texts, flags), 1);
  Opened<AcDbTable> table(id, AcDb::kForRead);
  EXPECT_EQ(table->textString(0, 0), L"新表");
  EXPECT_EQ(table->textString(1, 0), L"粗体");
  EXPECT_EQ(table->textString(1, 1), L" ");
  EXPECT_DOUBLE_EQ(table->rowHeight(2), 12.0);
  EXPECT_DOUBLE_EQ(table->textHeight(1, 1), 5.0);
  EXPECT_EQ(table->alignment(2, 0), AcDb::kTopLeft);
  // Its flag came back as 1 from the read, and the write passes over the cell.
  EXPECT_EQ(table->cellType(2, 1), AcDb::kBlockCell);
}

// The table grows from 1 × 2 to 2 × 3 body cells. Title cells take their format from the old title
// cell and body cells from the first body cell.
TEST_F(SheetTables, AChangeOfSizeRenewsEveryFormatFromTheOldTable) {
  AcDbObjectId id = draw(L"表", listOf({L"a", L"b"}), 1, 2);
  {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    table->setTextHeight(0, 0, 5.0);  // the title's format
    table->setTextHeight(1, 0, 2.0);  // the body's format
    table->setAlignment(1, 1, AcDb::kTopLeft);
  }
  ASSERT_EQ(WriteSheetToTable(id, 2, 3, L"表", listOf({L"1", L"2", L"3", L"4", L"5", L"6"}),
                              flagsOf({0, 0, 0, 0, 0, 0})),
            1);
  Opened<AcDbTable> table(id, AcDb::kForRead);
  ASSERT_EQ(table->numRows(), 3);
  ASSERT_EQ(table->numColumns(), 3);
  EXPECT_EQ(table->textString(2, 2), L"6");
  // Twice the body's text height, 2 × 2.0 = 4.0, for the title row as well, although its texts are
  // 5.0 high.
  for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(table->rowHeight(r), 4.0) << r;
  EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 5.0);
  EXPECT_DOUBLE_EQ(table->textHeight(2, 2), 2.0);
  // The top-left alignment set on this cell alone is not carried over.
  EXPECT_EQ(table->alignment(1, 1), AcDb::kMiddleCenter);
}

// Row 0 is the only row to take formats from, so it serves both the new title and the body. Row
// height follows as 2 × 6.0 = 12.0.
TEST_F(SheetTables, AOneRowTableGivesTitleAndBodyTheFormatOfItsCell) {
  AcDbObjectId id = draw(L"", listOf({L"a"}), 1, 1);
  {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    table->setTextHeight(0, 0, 6.0);
  }
  ASSERT_EQ(WriteSheetToTable(id, 1, 2, L"题", listOf({L"x", L"y"}), flagsOf({0, 0})), 1);
  Opened<AcDbTable> table(id, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(table->rowHeight(0), 12.0);
  EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 6.0);
  EXPECT_DOUBLE_EQ(table->textHeight(1, 1), 6.0);
}

// Refused in turn: one text for two cells, one flag for two cells, and a new size whose record
// flags a block cell. The old text must still be there afterwards.
TEST_F(SheetTables, ARecordThatIsNotWholeIsNotWritten) {
  AcDbObjectId id = draw(L"", listOf({L"a", L"b"}), 1, 2);
  EXPECT_EQ(WriteSheetToTable(id, 1, 2, L"", listOf({L"x"}), flagsOf({0})), 0);
  EXPECT_EQ(WriteSheetToTable(id, 1, 2, L"", listOf({L"x", L"y"}), flagsOf({0})), 0);
  EXPECT_EQ(WriteSheetToTable(id, 1, 1, L"", listOf({L"x"}), flagsOf({1})), 0);
  Opened<AcDbTable> table(id, AcDb::kForRead);
  EXPECT_EQ(table->textString(0, 0), L"a");
}

TEST_F(SheetTables, ColumnsFitTheirTextsUpToTheLimit) {
  AcDbObjectId id = draw(L"",
                         listOf({L"很长很长很长很长很长很长的名称", L"短", L"",
                                 L"一个合并的很长很长很长的单元格", L"x", L""}),
                         3, 2);
  Opened<AcDbTable> table(id, AcDb::kForWrite);
  table->setColumnWidth(1, 30.0);
  // Column 1 is emptied completely, and row 1 is then merged across both columns, so no text is
  // left to set the width of column 1.
  table->setTextString(0, 1, L"");
  table->setTextString(1, 1, L"");
  table->setTextString(2, 1, L"");
  table->mergeCells(1, 1, 0, 1);
  ASSERT_EQ(FitTableColumns(0, table.get(), 20.0), 1);
  EXPECT_DOUBLE_EQ(table->columnWidth(0), 24.0 + 2 * table->horzCellMargin());  // 1.2 × limit
  EXPECT_DOUBLE_EQ(table->columnWidth(1), 30.0);  // nothing measured: kept
  // The first argument is the row where measuring starts. From row 2 on, the long name in row 0 no
  // longer counts.
  ASSERT_EQ(FitTableColumns(2, table.get(), 20.0), 1);
  EXPECT_GT(table->columnWidth(0), 0.0);
  EXPECT_LT(table->columnWidth(0), 10.0);  // only the row of "x"
}

}  // namespace
