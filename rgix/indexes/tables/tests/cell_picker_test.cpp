// The cell picker over host tables and old drafting tables (borders, marks kept, ranges either way
// round, a cancelled range) and the cell commands on an old table.
#include "rgix/indexes/tables/cell_picker.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/grread.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace {

using rgix::PickTableCells;

// A 3 x 3 host table at (0, 100): columns 20 wide, rows 10 high.
AcDbObjectId addTable() {
  auto table = std::make_unique<AcDbTable>();
  table->setPosition(AcGePoint3d(0, 100, 0));
  table->setSize(3, 3);
  table->setRowHeight(10);
  table->setColumnWidth(20);
  // Joins cells (2, 0) and (2, 1), which cover x 0 to 40 and y 70 to 80.
  table->mergeCells(2, 2, 0, 1);
  AcDbObjectId id;
  EXPECT_EQ(M_Append(table.get(), id), 1);
  table.release()->close();
  return id;
}

// A 3 x 3 old table at (100, 100): columns 10 wide, rows 5 high.
AcDbObjectId addSheet() {
  auto sheet = std::make_unique<AcdbPxaSheet>();
  // Filled row by row, so "a" is cell (0, 0), "e" is (1, 1) and "i" is (2, 2).
  CStringArray texts = listOf({L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i"});
  sheet->createSheet({100, 100, 0}, 3, 3, 2, texts, CString());
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // With these sizes the sheet covers x 100 to 130 and y 85 to 100, clear of the host table,
      // which ends at x 60.
      sheet->setGridWidth(r, c, 10);
      sheet->setGridHeight(r, c, 5);
    }
  AcDbObjectId id;
  EXPECT_EQ(M_Append(sheet.get(), id), 1);
  sheet.release()->close();
  return id;
}

// The -1 defaults tell a value the picker never wrote from a real result or span of 0.
struct Picked {
  int result = -1;
  AcDbObjectId table;
  std::vector<int> rows, columns;
  int rowSpan = -1, columnSpan = -1;
};

// In the scripts an entry with ">" moves the cursor to the point, and the same point without it
// picks there.
Picked pick(int mode, std::initializer_list<std::wstring> input) {
  ScriptedAnswers answers(input);
  Picked p;
  p.result = PickTableCells(p.table, p.rows, p.columns, p.rowSpan, p.columnSpan, mode);
  return p;
}

class CellPicker : public RunnerTest {
 protected:
  CellPicker() {
    plandb::registerClassesOnce();
    // The temporary vectors outlive a single pick, so leftovers from an earlier test would spoil
    // the checks on them.
    pxaClearTemporaryVectors();
  }
  TestDist dist;
  TestDrawing drawing;
};

TEST_F(CellPicker, WithoutTablesReturnsAtOnceWithoutAPrompt) {
  CapturedOutput out;
  const Picked p = pick(rgix::kPickCell, {L">10,95", L"10,95"});
  EXPECT_EQ(p.result, 0);
  // Empty output shows that the picker returned before asking, although scripted input was
  // waiting.
  EXPECT_EQ(out.text(), L"");
}

TEST_F(CellPicker, ABorderMarksNothingAndTheSameCellIsNotMarkedAgain) {
  const AcDbObjectId table = addTable();
  CapturedOutput out;
  // On the border between the first two columns: nothing marked, so the pick gives no cell.
  Picked p = pick(rgix::kPickCell, {L">20,95", L"20,95"});
  // A pick that hits no cell still returns 1, unlike a cancel, so a caller has to check for empty
  // lists as well.
  EXPECT_EQ(p.result, 1);
  EXPECT_TRUE(p.rows.empty());
  EXPECT_TRUE(pxaTemporaryVectors().empty());
  EXPECT_NE(out.text().find(L"\n选择单元格:"), std::wstring::npos);

  // Both points lie in cell (1, 1), which covers x 20 to 40 and y 80 to 90, so the second move
  // must not mark it again.
  p = pick(rgix::kPickCell, {L">25,85", L">35,82", L"35,82"});
  EXPECT_EQ(p.table, table);
  EXPECT_EQ(p.rows, std::vector<int>{1});
  EXPECT_EQ(p.columns, std::vector<int>{1});
  // One mark drawn (six vectors) and taken off once at the end in the background colour, which
  // takes away the vectors it covers: none stays.
  EXPECT_TRUE(pxaTemporaryVectors().empty());
}

TEST_F(CellPicker, RowsAndColumnsComeWholeWithTheirSpans) {
  addTable();
  // The point lies in row 1, column 2; the row pick has to widen it to columns 0 to 2.
  Picked p = pick(rgix::kPickRow, {L">45,85", L"45,85"});
  EXPECT_EQ(p.rows, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(p.columns, (std::vector<int>{0, 1, 2}));
  // Spans are index differences: one row gives 0 and three columns give 2.
  EXPECT_EQ(p.rowSpan, 0);
  EXPECT_EQ(p.columnSpan, 2);
  p = pick(rgix::kPickColumn, {L">45,85", L"45,85"});
  EXPECT_EQ(p.rows, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(p.columns, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(p.rowSpan, 2);
  EXPECT_EQ(p.columnSpan, 0);
}

TEST_F(CellPicker, ARangeEitherWayRoundGivesTheSameCellsAndStaysOnItsTable) {
  addTable();
  const AcDbObjectId sheet = addSheet();
  // The first point lies in cell (0, 0) of the old table and the second in (1, 1), which covers x
  // 110 to 120 and y 90 to 95.
  const Picked forward = pick(rgix::kPickRange, {L">101,99", L"101,99", L">115,93", L"115,93"});
  // The forward pick's vector count is the measure for the backward one, so the vectors are
  // cleared in between.
  const size_t drawn = pxaTemporaryVectors().size();
  pxaClearTemporaryVectors();
  // Backwards, with a wander over the host table after the first pick.
  const Picked backward =
      pick(rgix::kPickRange, {L">115,93", L"115,93", L">10,95", L">101,99", L"101,99"});
  EXPECT_EQ(backward.result, 1);
  EXPECT_EQ(backward.table, sheet);
  EXPECT_EQ(backward.rows, forward.rows);
  EXPECT_EQ(backward.columns, forward.columns);
  // The cells are listed row by row from the upper left corner, whichever corner was picked first.
  EXPECT_EQ(forward.rows, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(forward.columns, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(backward.rowSpan, 1);
  EXPECT_EQ(backward.columnSpan, 1);
  EXPECT_EQ(pxaTemporaryVectors().size(), drawn) << "the host table was never marked";
}

TEST_F(CellPicker, ACancelAfterTheFirstPickPicksNothing) {
  addTable();
  // Cell (0, 0) is already picked and the cursor is over (2, 2) when the cancel comes; the first
  // pick must not leak into the result.
  const Picked p = pick(rgix::kPickRange, {L">5,95", L"5,95", L">45,75", L"*cancel*"});
  EXPECT_EQ(p.result, 0);
  EXPECT_TRUE(p.rows.empty());
}

TEST_F(CellPicker, AMergedRangeIsOneCellFromItsFirstCell) {
  addTable();
  // By its coordinates the point is in column 1 of row 2, but that cell belongs to the merge
  // starting at (2, 0).
  const Picked p = pick(rgix::kPickCell, {L">30,75", L"30,75"});
  EXPECT_EQ(p.rows, std::vector<int>{2});
  EXPECT_EQ(p.columns, std::vector<int>{0});
}

class CellCommands : public CellPicker {
 protected:
  // Initialised after the CellPicker constructor has run, so the drawing exists and the classes
  // are registered before the sheet is appended.
  AcDbObjectId sheet = addSheet();
  static int visible(const AcdbPxaSheet& s, int row, int column) {
    // Stays -1 if the getter writes nothing, which matches neither the visible nor the hidden
    // value.
    int v = -1;
    s.getGridVisible(row, column, v);
    return v;
  }
};

TEST_F(CellCommands, MergeAndUnmergeAnOldTable) {
  {
    // The range is picked from its lower right corner, yet the merge must be recorded at the upper
    // left cell.
    ScriptedAnswers answers{L">115,93", L"115,93", L">101,99", L"101,99"};
    rgix::MergeGrid();
  }
  {
    // The inner scope closes the sheet again before the next command has to open it.
    Opened<AcdbPxaSheet> s(sheet, AcDb::kForRead);
    unsigned char rows = 0, columns = 0;
    s->getMergRows(0, 0, rows);
    s->getMergCols(0, 0, columns);
    // Counts the rows beyond the first, so a merge over rows 0 and 1 gives 1.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(visible(*s.get(), 0, 0), 1);
    // Cells covered by the merge are hidden, while its first cell and (0, 2) outside it stay
    // visible.
    EXPECT_EQ(visible(*s.get(), 1, 1), 0);
    EXPECT_EQ(visible(*s.get(), 0, 2), 1);
  }
  {
    ScriptedAnswers answers{L">101,99", L"101,99"};
    rgix::UnMergeGrid();
  }
  Opened<AcdbPxaSheet> s(sheet, AcDb::kForRead);
  // Starts at 9 so that a getter writing nothing can't pass for the expected 0.
  unsigned char rows = 9;
  s->getMergRows(0, 0, rows);
  EXPECT_EQ(rows, 0);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(visible(*s.get(), r, c), 1) << r << c;
}

TEST_F(CellCommands, RowsAndColumnsOfAnOldTableAreInsertedAndDeleted) {
  struct Case {
    const char* name;
    void (*command)();
    unsigned short rows, columns;
    const wchar_t* text;  // of cell (1, 1) afterwards
  };
  // Cell (1, 1) starts as "e". Inserting in front puts an empty cell there and inserting behind
  // leaves "e"; deleting row 1 moves "h" up, and deleting column 1 moves "f" left.
  for (const Case& c : std::initializer_list<Case>{
           {"GridRowInsFt", &rgix::GridRowInsFt, 4, 3, L""},
           {"GridRowInsBk", &rgix::GridRowInsBk, 4, 3, L"e"},
           {"GridRowDel", &rgix::GridRowDel, 2, 3, L"h"},
           {"GridColInsFt", &rgix::GridColInsFt, 3, 4, L""},
           {"GridColInsBk", &rgix::GridColInsBk, 3, 4, L"e"},
           {"GridColDel", &rgix::GridColDel, 3, 2, L"f"},
       }) {
    SCOPED_TRACE(c.name);
    {
      // The old sheet is erased before a new one is added at the same place, so that the pick
      // meets a single table. The first round removes the fixture's own.
      Opened<AcdbPxaSheet> old(sheet, AcDb::kForWrite);
      old->erase();
    }
    sheet = addSheet();
    {
      ScriptedAnswers answers{L">115,93", L"115,93"};  // cell (1, 1)
      c.command();
    }
    Opened<AcdbPxaSheet> s(sheet, AcDb::kForRead);
    unsigned short rows = 0, columns = 0;
    s->rows(rows);
    s->cols(columns);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(columns, c.columns);
    wchar_t* text = nullptr;
    s->getGridText(1, 1, text);
    EXPECT_EQ(CString(text ? text : L""), CString(c.text));
    // The getter hands out an array the caller must delete; a null one is compared as an empty
    // text above.
    delete[] text;
  }
}

TEST_F(CellCommands, EditingCellsAppliesOnlyTheValuesTouched) {
  // The dialog's answers are queued before the command runs, and they set the text field alone.
  play({L"set 262 合计", L"click ok"});
  {
    // Picks cells (0, 0) and (0, 1), leaving (0, 2) to show that the edit stays inside the range.
    ScriptedAnswers answers{L">101,99", L"101,99", L">115,99", L"115,99"};
    rgix::MultGridEidt();
  }
  Opened<AcdbPxaSheet> s(sheet, AcDb::kForRead);
  for (int c = 0; c < 3; ++c) {
    wchar_t* text = nullptr;
    s->getGridText(0, c, text);
    EXPECT_EQ(CString(text), CString(c < 2 ? L"合计" : L"c")) << c;
    delete[] text;
    double height = 0;
    s->getGridTxthgt(0, c, height);
    // The height keeps the value 2 in the edited cells too, because the dialog's height was not
    // touched.
    EXPECT_DOUBLE_EQ(height, 2) << c;
  }
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(CellCommands, TheSingleCellDialogShowsAHostTableCellAndAppliesNothing) {
  const AcDbObjectId table = addTable();
  {
    Opened<AcDbTable> t(table, AcDb::kForWrite);
    // The text carries MText format codes, so the transcript can show whether the dialog gets the
    // raw string or the plain "R2".
    t->setTextString(1, 1, L"{\\fSimSun;R2}");
  }
  play({L"show", L"set 262 改了", L"click ok"});
  {
    ScriptedAnswers answers{L">25,85", L"25,85"};
    rgix::ChgSingleGrid();
  }
  EXPECT_NE(transcript().find("{\\fSimSun;R2}"), std::string::npos) << transcript();
  Opened<AcDbTable> t(table, AcDb::kForRead);
  // The cell keeps its string although a new text was entered and OK clicked.
  EXPECT_EQ(t->textString(1, 1), L"{\\fSimSun;R2}");
}

}  // namespace
