// Tables: sizes and cells, merged ranges, what they draw and explode into, their anonymous
// block, and filing through drawing files and DXF, with damaged DXF counts.
#include "host/db/table.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/db/tests/owned_entities.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// A 4 x 3 table with a title row merged across, Chinese texts, and a filled cell.
AcDbTable* titledTable() {
  // The caller takes over the table: the tests put it in a unique_ptr or append it to a database.
  auto* table = new AcDbTable;
  table->setPosition(AcGePoint3d(10, 50, 0));
  table->setSize(4, 3);
  table->setRowHeight(7);
  // Without an index, a size goes to all the rows or columns, so the table must have its size
  // first, and the wider column 0 must be set after this call. The columns are then 30, 20 and 20
  // wide.
  table->setColumnWidth(20);
  table->setColumnWidth(0, 30);
  // The arguments are first row, last row, first column, last column, the last ones included: row
  // 0, columns 0 to 2.
  table->mergeCells(0, 0, 0, 2);
  table->setTextString(0, 0, L"用地指标表");
  table->setTextHeight(0, 0, 5);
  const wchar_t* texts[3][3] = {
      {L"地块编号", L"用地性质", L"面积"}, {L"A-01", L"R2", L"1.25"}, {L"A-02", L"B1", L"0.8"}};
  // Row 0 holds the title, so the texts start at row 1; texts[1][2], "1.25", lands in cell (2, 2),
  // the one aligned to the right below.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) table->setTextString(r + 1, c, texts[r][c]);
  AcCmColor yellow;
  yellow.setColorIndex(2);
  table->setBackgroundColor(1, 0, yellow);
  table->setAlignment(2, 2, AcDb::kMiddleRight);
  return table;
}

// The typed access gives null for an entity of another class, so the sum counts just the parts of
// class T.
template <class T>
int countOf(const OwnedEntities& parts) {
  int n = 0;
  for (int i = 0; i < parts.items.length(); ++i) n += parts.at<T>(i) ? 1 : 0;
  return n;
}

TEST(Table, ResizingKeepsTheCellsThatRemainAndRowsShiftMergedRanges) {
  std::unique_ptr<AcDbTable> table(titledTable());
  // One call adds a row and drops a column: the table goes from 4 x 3 to 5 x 2. The new row starts
  // empty and with a height of 7, like the others.
  ASSERT_EQ(table->setSize(5, 2), Acad::eOk);
  EXPECT_EQ(table->textString(1, 1), L"用地性质");
  EXPECT_EQ(table->textString(4, 0), L"");
  EXPECT_DOUBLE_EQ(table->rowHeight(4), 7);
  EXPECT_FALSE(table->isMergedCell(0, 1)) << "a range beyond the columns is gone";
  // The title range reached column 2 and went with it, so the title is merged afresh over the two
  // columns left.
  ASSERT_EQ(table->mergeCells(0, 0, 0, 1), Acad::eOk);
  EXPECT_EQ(table->mergeCells(0, 1, 1, 1), Acad::eInvalidInput) << "ranges may not overlap";
  // One row of height 4 goes in above the title, which moves to row 1 together with its range and
  // its text.
  ASSERT_EQ(table->insertRows(0, 4), Acad::eOk);
  int minRow = -1, maxRow = -1, minColumn = -1, maxColumn = -1;
  // Asked at (1, 1), a covered cell and not the first of the range, the table still answers with
  // the bounds of the whole range.
  ASSERT_TRUE(table->isMergedCell(1, 1, &minRow, &maxRow, &minColumn, &maxColumn));
  EXPECT_EQ(minRow, 1);
  EXPECT_EQ(maxRow, 1);
  EXPECT_EQ(maxColumn, 1);
  EXPECT_EQ(table->textString(1, 0), L"用地指标表");
  ASSERT_EQ(table->deleteColumns(0), Acad::eOk);
  EXPECT_FALSE(table->isMergedCell(1, 0)) << "a range a deleted column cut is gone";
  // This text began in cell (1, 1); the inserted row moved it down to row 2 and the deleted column
  // moved it left to column 0.
  EXPECT_EQ(table->textString(2, 0), L"用地性质");
  EXPECT_EQ(table->setTextString(9, 0, L"x"), Acad::eInvalidIndex);
  EXPECT_EQ(table->setSize(0, 3), Acad::eInvalidInput);
  EXPECT_EQ(table->setRowHeight(0, -1), Acad::eInvalidInput);
}

TEST(Table, DrawsItsGridWithoutLinesInsideAMergedRangeAndPlacesTextsByAlignment) {
  std::unique_ptr<AcDbTable> table(titledTable());
  OwnedEntities parts;
  ASSERT_EQ(table->explode(parts.items), Acad::eOk);
  // The title and the nine cells below it; the two cells that the title covers add no text of
  // their own.
  EXPECT_EQ(countOf<AcDbMText>(parts), 10);
  EXPECT_EQ(countOf<AcDbSolid>(parts), 1);
  // Row edges: 5 x 3 pieces; column edges: 4 x 4 pieces less the two inside the title.
  EXPECT_EQ(countOf<AcDbLine>(parts), 15 + 14);
  for (int i = 0; i < parts.items.length(); ++i) {
    AcDbLine* line = parts.at<AcDbLine>(i);
    // Column edges are the vertical lines, those with the same x at both ends; the rest is passed
    // over.
    if (!line || line->startPoint().x != line->endPoint().x) continue;
    // The title row lies between y = 50 and y = 43. Strict bounds on x leave out the table's outer
    // edges at 10 and 80, which the title does keep.
    bool insideTitle =
        line->startPoint().y > 43 && line->startPoint().x > 10 && line->startPoint().x < 80;
    EXPECT_FALSE(insideTitle) << line->startPoint().x;
  }
  for (int i = 0; i < parts.items.length(); ++i) {
    AcDbMText* text = parts.at<AcDbMText>(i);
    if (!text) continue;
    std::wstring contents = text->contentsConst();
    if (contents == L"用地指标表") {
      EXPECT_NEAR(text->location().x, 10 + 70 / 2.0, 1e-9) << "centred across the merged range";
      EXPECT_DOUBLE_EQ(text->textHeight(), 5);
    }
    if (contents == L"1.25") {
      EXPECT_EQ(text->attachment(), AcDbMText::kMiddleRight);
      // The right edge of the table less the cell margin of 1.5.
      EXPECT_NEAR(text->location().x, 80 - 1.5, 1e-9);
      // Rows run down from y = 50. The middle of row 2 is two and a half rows below that, at 32.5.
      EXPECT_NEAR(text->location().y, 50 - 7 * 2.5, 1e-9);
      EXPECT_DOUBLE_EQ(text->textHeight(), 3.5) << "half the row height by default";
    }
  }
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(table.get());
  // The grid alone makes 15 + 14 = 29 lines, so a larger number means that texts or the fill were
  // drawn as well.
  EXPECT_EQ(list.primitives.size() > 29u, true);
  AcDbExtents box;
  ASSERT_EQ(table->getGeomExtents(box), Acad::eOk);
  // The position is the upper left corner. Four rows of 7 reach down to 50 - 28 = 22, and the
  // columns reach right to 10 + 30 + 20 + 20 = 80.
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(10, 22, 0)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(80, 50, 0)));
  int row = -1, column = -1;
  // Column 1 covers x from 40 to 60. The point lies 20 below the top, and 20 / 7 = 2.86 puts it in
  // row 2.
  EXPECT_TRUE(table->hitTest(AcGePoint3d(45, 30, 0), row, column));
  EXPECT_EQ(row, 2);
  EXPECT_EQ(column, 1);
  EXPECT_FALSE(table->hitTest(AcGePoint3d(5, 30, 0), row, column));
}

TEST(Table, TransformsTurnAndScaleItsSizesAndTexts) {
  std::unique_ptr<AcDbTable> table(titledTable());
  // The right-hand matrix works first: the quarter turn takes (10, 50) to (-50, 10), and the
  // scaling doubles that to (-100, 20). Row height, text height and margin double too.
  ASSERT_EQ(table->transformBy(AcGeMatrix3d::scaling(2) *
                               AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)),
            Acad::eOk);
  EXPECT_TRUE(table->position().isEqualTo(AcGePoint3d(-100, 20, 0)));
  EXPECT_TRUE(table->direction().isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_DOUBLE_EQ(table->rowHeight(1), 14);
  EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 10);
  EXPECT_DOUBLE_EQ(table->horzCellMargin(), 3);
}

// In a drawing the table keeps its graphics in a *T block; a copy gets a block of its own.
TEST(Table, ItsBlockHoldsItsGraphicsAndACopyMakesItsOwn) {
  AcDbDatabase db;
  AcDbObjectId id = appendToModelSpace(db, titledTable());
  ASSERT_FALSE(id.isNull());
  AcDbObjectId block;
  {
    Opened<AcDbTable> table(id, AcDb::kForRead);
    block = table->blockTableRecord();
  }
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    ASSERT_TRUE(record);
    // A search backwards from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(record->nameRef().rfind(L"*T", 0), 0u);
    // The block holds what exploding gives: 10 texts, 1 solid and 29 lines.
    EXPECT_EQ(record->entityIds().size(), 40u);
  }
  AcDbObjectId copyId;
  {
    Opened<AcDbTable> table(id, AcDb::kForRead);
    auto* copy = AcDbTable::cast(table->clone());
    ASSERT_NE(copy, nullptr);
    copyId = appendToModelSpace(db, copy);
  }
  Opened<AcDbTable> copy(copyId, AcDb::kForRead);
  // A copy that kept the first table's block would share its graphics, and a change to one table
  // would then show in the other.
  EXPECT_NE(copy->blockTableRecord(), block);
  EXPECT_FALSE(copy->blockTableRecord().isNull());
}

TEST(Table, ComesBackFromADrawingFileAndDxfAndSavesTheSameBytesAgain) {
  AcDbDatabase db;
  ASSERT_FALSE(appendToModelSpace(db, titledTable()).isNull());
  AcDbDatabase loaded(false), again(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  ASSERT_EQ(drawingRoundTrip(loaded, again), Acad::eOk);
  // The drawing as loaded is compared with the drawing loaded from it, so what is checked is that
  // a further save changes nothing.
  EXPECT_TRUE(drawingBytes(loaded) == drawingBytes(again)) << "the second save differs";

  // The DXF texts are compared from the second on: the first is written from the table as built,
  // the other two from tables that were read.
  std::string first, second, third;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, first, written), Acad::eOk);
  EXPECT_EQ(written.written[L"ACAD_TABLE"], 1);
  AcDbDatabase read, reread;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&read, first, report), Acad::eOk);
  EXPECT_EQ(report.read[L"ACAD_TABLE"], 1) << report.message;
  ASSERT_EQ(acdbWriteDxf(&read, second, written), Acad::eOk);
  ASSERT_EQ(acdbReadDxf(&reread, second, report), Acad::eOk);
  ASSERT_EQ(acdbWriteDxf(&reread, third, written), Acad::eOk);
  EXPECT_TRUE(second == third) << "the second save differs";

  for (AcDbDatabase* back : {&loaded, &read}) {
    Opened<AcDbBlockTableRecord> model(back->modelSpaceId(), AcDb::kForRead);
    // The entities of the table's own block must not turn up in model space beside the table.
    ASSERT_EQ(model->entityIds().size(), 1u);
    Opened<AcDbTable> table(model->entityIds()[0], AcDb::kForRead);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numRows(), 4);
    EXPECT_EQ(table->numColumns(), 3);
    EXPECT_DOUBLE_EQ(table->columnWidth(0), 30);
    EXPECT_EQ(table->textString(0, 0), L"用地指标表");
    EXPECT_EQ(table->textString(3, 2), L"0.8");
    EXPECT_DOUBLE_EQ(table->textHeight(0, 0), 5);
    EXPECT_EQ(table->alignment(2, 2), AcDb::kMiddleRight);
    EXPECT_FALSE(table->isBackgroundColorNone(1, 0));
    EXPECT_EQ(table->backgroundColor(1, 0).colorIndex(), 2);
    int maxColumn = 0;
    // Bounds that are not wanted may be passed as null. Cell (0, 1) is covered by the title, whose
    // range ends at column 2.
    EXPECT_TRUE(table->isMergedCell(0, 1, nullptr, nullptr, nullptr, &maxColumn));
    EXPECT_EQ(maxColumn, 2);
    EXPECT_TRUE(table->position().isEqualTo(AcGePoint3d(10, 50, 0)));
    EXPECT_FALSE(table->blockTableRecord().isNull());
  }
}

TEST(Table, ACellsOwnMarginsPlaceItsTextAndComeBackFromADrawingFile) {
  AcDbTable* made = titledTable();
  // The sides are bit flags, so one call sets the right and the top margin and leaves the other
  // two to the table.
  ASSERT_EQ(made->setCellMargin(2, 2, AcDb::kCellMarginRight | AcDb::kCellMarginTop, 0.5),
            Acad::eOk);
  {
    OwnedEntities parts;
    ASSERT_EQ(made->explode(parts.items), Acad::eOk);
    int found = 0;
    for (int i = 0; i < parts.items.length(); ++i)
      if (AcDbMText* text = parts.at<AcDbMText>(i);
          text && std::wstring(text->contentsConst()) == L"1.25") {
        EXPECT_NEAR(text->location().x, 80 - 0.5, 1e-9);
        ++found;
      }
    // Without this count the test would also pass if no part had the text and the position were
    // never compared.
    EXPECT_EQ(found, 1);
  }
  AcDbDatabase db;
  ASSERT_FALSE(appendToModelSpace(db, made).isNull());
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  Opened<AcDbBlockTableRecord> model(loaded.modelSpaceId(), AcDb::kForRead);
  // Opened for writing because margins are changed further down.
  Opened<AcDbTable> table(model->entityIds()[0], AcDb::kForWrite);
  ASSERT_TRUE(table);
  EXPECT_DOUBLE_EQ(table->cellMargin(2, 2, AcDb::kCellMarginRight), 0.5);
  EXPECT_DOUBLE_EQ(table->cellMargin(2, 2, AcDb::kCellMarginTop), 0.5);
  EXPECT_DOUBLE_EQ(table->cellMargin(2, 2, AcDb::kCellMarginLeft), 1.5) << "the table's";
  EXPECT_DOUBLE_EQ(table->cellMargin(2, 1, AcDb::kCellMarginRight), 1.5);
  // A negative margin takes the cell's own value away, and the cell falls back to the table's 1.5.
  ASSERT_EQ(table->setCellMargin(2, 2, AcDb::kCellMarginRight, -1), Acad::eOk);
  EXPECT_DOUBLE_EQ(table->cellMargin(2, 2, AcDb::kCellMarginRight), 1.5);
  EXPECT_EQ(table->setCellMargin(9, 0, AcDb::kCellMarginTop, 1), Acad::eInvalidIndex);
}

// A table record as a file holds it, with its counts and cells given by the case.
std::string tableRecord(const std::string& counts, const std::string& cells) {
  // The counts come before the cells, as the reader needs the size of the table to place the cells
  // that follow. The record names a block *T9 that this text does not define.
  return "0\nSECTION\n2\nENTITIES\n0\nACAD_"
         "TABLE\n5\n40\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockReference\n2\n*T9\n"
         "10\n0\n20\n0\n30\n0\n100\nAcDbTable\n" +
         counts + cells + "0\nENDSEC\n0\nEOF\n";
}

TEST(Table, DamagedDxfCountsAreRefusedOrMadeGoodAndCounted) {
  // One cell with the text x that spans a single column (175) and a single row (176).
  const std::string cell = "171\n1\n175\n1\n176\n1\n1\nx\n";
  struct Case {
    const char* what;
    std::string counts, cells;
    // Whether the table is read, 1 or 0, and how many repairs the report must count for it.
    int read, repairs;
  };
  std::string fourCells = cell + cell + cell + cell;
  // In the counts, 91 and 92 give the rows and columns, 141 a row height and 142 a column width.
  // Repairs are counted by kind, not by value: three absent cells make one repair, while one
  // absent height and two absent widths make two. A table without rows, or one of 2000000 x
  // 2000000 cells, is refused outright.
  for (const Case& c : std::initializer_list<Case>{
           {"whole", "91\n2\n92\n2\n141\n5\n141\n5\n142\n9\n142\n9\n", fourCells, 1, 0},
           {"cells missing", "91\n2\n92\n2\n141\n5\n141\n5\n142\n9\n142\n9\n", cell, 1, 1},
           {"cells beyond", "91\n1\n92\n2\n141\n5\n142\n9\n142\n9\n", fourCells, 1, 1},
           {"sizes missing", "91\n2\n92\n2\n141\n5\n", fourCells, 1, 2},
           {"merge beyond", "91\n2\n92\n2\n141\n5\n141\n5\n142\n9\n142\n9\n",
            "171\n1\n175\n5\n176\n1\n1\nx\n" + cell + cell + cell, 1, 1},
           {"no rows", "91\n0\n92\n2\n", fourCells, 0, 0},
           {"too many cells", "91\n2000000\n92\n2000000\n", fourCells, 0, 0},
       }) {
    AcDbDatabase db;
    DxfReadReport report;
    // Reading succeeds even when the table is refused; the loss shows in the report, not in the
    // status.
    ASSERT_EQ(acdbReadDxf(&db, tableRecord(c.counts, c.cells), report), Acad::eOk) << c.what;
    EXPECT_EQ(report.read[L"ACAD_TABLE"], c.read) << c.what;
    EXPECT_EQ(report.refused[L"ACAD_TABLE"], 1 - c.read) << c.what;
    EXPECT_EQ(report.repaired[L"ACAD_TABLE"], c.repairs)
        << c.what << " " << std::string(report.message.begin(), report.message.end());
    // A refused table leaves nothing in model space to open.
    if (!c.read) continue;
    Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
    Opened<AcDbTable> table(model->entityIds()[0], AcDb::kForRead);
    AcGiDisplayList list;
    AcGiCapture capture(list);
    // Drawing goes through the rows, columns and cells, so a repaired table must be consistent
    // enough to be drawn.
    capture.draw(table.get());
    EXPECT_FALSE(list.primitives.empty()) << c.what;
  }
}

}  // namespace
