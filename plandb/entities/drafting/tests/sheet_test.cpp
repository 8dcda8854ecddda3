// The table's model: building, cells, rows and columns, grips and stretching, transformation,
// cell rectangles, filing and listing.
#include "plandb/entities/drafting/sheet.h"

#include "host/db/extents.h"
#include "host/ge/matrix3d.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/helpers/filing/string_filer.h"

namespace {

using namespace drafting_test;

// Builds the text list for createSheet, which expects the cells row by row.
CStringArray textsOf(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* t : texts) out.Add(CString(t));
  return out;
}

// A rows x cols table of empty texts at (x, y) with text height 3 (cells 12 wide, 6 high).
void makeTable(AcdbPxaSheet& sheet, int rows, int cols, AcGePoint3d at = {0, 0, 0}) {
  // The list needs exactly rows * cols entries, since createSheet does nothing with any other
  // count.
  CStringArray texts;
  for (int i = 0; i < rows * cols; ++i) texts.Add(CString());
  sheet.createSheet(at, rows, cols, 3, texts, CString(L"表"));
}

std::vector<double> widths(const AcdbPxaSheet& sheet, int row = 0) {
  unsigned short cols = 0;
  sheet.cols(cols);
  std::vector<double> out;
  for (int c = 0; c < cols; ++c) {
    // The start value -1 is no real width, so it stands out in the result if getGridWidth leaves w
    // alone.
    double w = -1;
    sheet.getGridWidth(row, c, w);
    out.push_back(w);
  }
  return out;
}

std::wstring textAt(const AcdbPxaSheet& sheet, int row, int col) {
  wchar_t* text = nullptr;
  sheet.getGridText(row, col, text);
  // getGridText hands over an allocated string, which is freed here after the result has been
  // built from it. A cell outside the table leaves the pointer null and gives "(none)".
  std::unique_ptr<wchar_t[]> owned(text);
  return text ? text : L"(none)";
}

TEST(SheetModel, CreateSheetSizesColumnsByTheirLongestText) {
  AcdbPxaSheet sheet;
  CStringArray texts = textsOf({L"A", L"编号", L"用地面积(公顷)", L"", L"", L""});
  ASSERT_EQ(sheet.createSheet({5, 6, 0}, 2, 3, 3, texts, CString(L"标题")), Acad::eOk);
  // The third column's eight characters at height 3 need 8 * 3 = 24. The other columns hold at
  // most two characters and get 12, four times the text height.
  EXPECT_EQ(widths(sheet), (std::vector<double>{12, 12, 24}));
  // The second row has no text, yet it gets the same widths: a column's width is stored in every
  // one of its cells.
  EXPECT_EQ(widths(sheet, 1), (std::vector<double>{12, 12, 24}));
  double height = 0, title = 0;
  sheet.getGridHeight(1, 2, height);
  sheet.getTxthgt(title);
  // A row is two text heights high, 2 * 3, and the title is one and a half times the text height,
  // 1.5 * 3.
  EXPECT_EQ(height, 6);
  EXPECT_EQ(title, 4.5);
  wchar_t *titleStyle = nullptr, *cellStyle = nullptr;
  sheet.tileStyle(titleStyle);
  sheet.getGridStyle(1, 1, cellStyle);
  std::unique_ptr<wchar_t[]> a(titleStyle), b(cellStyle);
  EXPECT_STREQ(titleStyle, L"DIMHT");
  EXPECT_STREQ(cellStyle, L"DIMST");
  EXPECT_EQ(textAt(sheet, 0, 1), L"编号");
}

TEST(SheetModel, CreateSheetWithTheWrongTextCountOrNoColumnsChangesNothing) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 3);
  struct Case {
    int rows, cols, texts;
  };
  // One text too few, no columns, and one text too many. In the second case the count does match 0
  // * 0, so the empty size needs its own check. The status is eOk each time, so a caller cannot
  // tell from it that nothing was built.
  for (const Case& c : {Case{2, 3, 5}, Case{0, 0, 0}, Case{2, 3, 7}}) {
    CStringArray texts;
    for (int i = 0; i < c.texts; ++i) texts.Add(CString(L"x"));
    EXPECT_EQ(sheet.createSheet({9, 9, 0}, c.rows, c.cols, 5, texts, CString()), Acad::eOk);
    unsigned short rows = 0, cols = 0;
    sheet.rows(rows);
    sheet.cols(cols);
    // Packs both counts into one number: 2 rows and 3 columns give 23.
    EXPECT_EQ(rows * 10 + cols, 23) << c.texts;
    EXPECT_EQ(widths(sheet), (std::vector<double>{12, 12, 12}));
  }
}

TEST(SheetModel, CellsOutsideTheTableLeaveTheCallerAlone) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2);
  // One row too far, one column too far, and a negative row. The column needs its own check: (0,
  // 2) would be position 2 in the row-by-row array, which exists but belongs to cell (1, 0).
  for (auto [row, col] : {std::pair{2, 0}, {0, 2}, {-1, 0}}) {
    wchar_t marker[] = L"kept";
    wchar_t* text = marker;
    sheet.getGridText(row, col, text);
    // The pointer itself is unchanged, so a caller must not take it for an allocated string
    // without knowing that the cell exists.
    EXPECT_EQ(text, marker);
    sheet.setGridText(row, col, L"x");
  }
  sheet.setGridText(1, 1, L"第一行\r\n第二行");
  EXPECT_EQ(textAt(sheet, 1, 1), L"第一行\r\n第二行");
  EXPECT_EQ(textAt(sheet, 0, 0), L"");
}

TEST(SheetModel, TitleMayBeAbsentAndTitleHeightHasAFloor) {
  AcdbPxaSheet sheet;
  // Starts from a pointer that is not null, to prove that tile() writes null for an absent title.
  wchar_t* title = reinterpret_cast<wchar_t*>(1);
  sheet.tile(title);
  EXPECT_EQ(title, nullptr);
  sheet.setTile(L"总表");
  sheet.tile(title);
  std::unique_ptr<wchar_t[]> owned(title);
  EXPECT_STREQ(title, L"总表");
  // Zero is raised to 0.0001, so the title height stays positive.
  sheet.setTxthgt(0);
  double h = 1;
  sheet.getTxthgt(h);
  EXPECT_EQ(h, 0.0001);
}

// --- rows and columns ---

TEST(SheetRowsAndColumns, InsertAfterTheLastRowCopiesItsSizes) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2);
  sheet.setGridHeight(1, 0, 9);
  sheet.setGridHeight(1, 1, 9);
  // Only the last row gets the width 20 and the height 9, so finding them in the new row shows
  // which row was copied.
  sheet.setGridWidth(1, 1, 20);
  sheet.setGridText(1, 0, L"末行");
  // The arguments are index, kind and operation. Kind 1 means rows and 0 columns; operation 0
  // inserts before the index, 1 inserts after it, and 2 deletes.
  ASSERT_EQ(sheet.RowCols_InsDel(1, 1, 1), Acad::eOk);
  unsigned short rows = 0;
  sheet.rows(rows);
  EXPECT_EQ(rows, 3);
  double h = 0, w = 0;
  sheet.getGridHeight(2, 0, h);
  sheet.getGridWidth(2, 1, w);
  EXPECT_EQ(h, 9);
  EXPECT_EQ(w, 20);
  // Sizes are copied but the text is not, and the old last row keeps its own.
  EXPECT_EQ(textAt(sheet, 2, 0), L"");
  EXPECT_EQ(textAt(sheet, 1, 0), L"末行");
}

TEST(SheetRowsAndColumns, DeleteTheFirstColumn) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 3, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) sheet.setGridWidth(r, c, 10.0 * (c + 1));
  sheet.setGridText(2, 1, L"B3");
  ASSERT_EQ(sheet.RowCols_InsDel(0, 0, 2), Acad::eOk);
  unsigned short cols = 0;
  sheet.cols(cols);
  EXPECT_EQ(cols, 2);
  EXPECT_EQ(widths(sheet), (std::vector<double>{20, 30}));
  // B3 stood in column 1 and moves to column 0, so whole cells shift, not just their widths.
  EXPECT_EQ(textAt(sheet, 2, 0), L"B3");
  AcArray<GridData> cells;
  EXPECT_EQ(sheet.getGridPoint(AcDbObjectId(), cells, 0), 1);
  EXPECT_EQ(cells.length(), 6);
  EXPECT_EQ(cells[1].corner1, AcGePoint2d(20, 0));  // the former column 1 gives the positions
}

TEST(SheetRowsAndColumns, ColumnsInsertedBeforeAndAfterCopyTheirNeighbours) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2);
  for (int r = 0; r < 2; ++r) {
    // Different widths show which neighbour a new column was copied from: 10, 30 becomes 10, 30,
    // 30 and then 10, 10, 30, 30.
    sheet.setGridWidth(r, 0, 10);
    sheet.setGridWidth(r, 1, 30);
  }
  ASSERT_EQ(sheet.RowCols_InsDel(1, 0, 1), Acad::eOk);  // after the last: each row's last cell
  EXPECT_EQ(widths(sheet, 1), (std::vector<double>{10, 30, 30}));
  ASSERT_EQ(sheet.RowCols_InsDel(0, 0, 0), Acad::eOk);  // before the first: the cell there
  EXPECT_EQ(widths(sheet, 0), (std::vector<double>{10, 10, 30, 30}));
}

// Each of these would have gone outside the cells: refused, and nothing changes.
TEST(SheetRowsAndColumns, IndexOutsideAnUnusableOrOneLineTableIsRefused) {
  struct Case {
    int rows, cols, extraRows, index, kind, op;
  };
  // In order: a row index one too far, a negative column, a column one too far, a row count that
  // disagrees with the cells, deleting the only row, deleting the only column, and inserting into
  // an empty table.
  for (const Case& c : {Case{2, 2, 0, 2, 1, 0}, Case{2, 2, 0, -1, 0, 1}, Case{2, 2, 0, 2, 0, 2},
                        Case{2, 2, 1, 0, 1, 1}, Case{1, 3, 0, 0, 1, 2}, Case{3, 1, 0, 0, 0, 2},
                        Case{0, 0, 0, 0, 1, 0}}) {
    AcdbPxaSheet sheet;
    if (c.cols) makeTable(sheet, c.rows, c.cols);
    // setRows changes the count alone and adds no cells, so one extra row leaves 2 x 2 cells under
    // a count of 3 x 2.
    sheet.setRows(static_cast<unsigned short>(c.rows + c.extraRows));
    EXPECT_EQ(sheet.RowCols_InsDel(c.index, c.kind, c.op), Acad::eInvalidIndex)
        << c.rows << "x" << c.cols << " index " << c.index << " op " << c.op;
    unsigned short rows = 0, cols = 0;
    sheet.rows(rows);
    sheet.cols(cols);
    EXPECT_EQ(rows, c.rows + c.extraRows);
    EXPECT_EQ(cols, c.cols);
  }
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2);
  EXPECT_EQ(sheet.RowCols_InsDel(0, 1, 3), Acad::eOk);  // no such operation: nothing to do
}

// --- a table whose cell count differs from rows x cols ---

TEST(SheetModel, CountsThatDoNotMatchTheCellsLeaveNoGripsExtentsOrCells) {
  Drawing drawing;
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2, {5, 5, 0});
  // Three rows of two columns would need six cells, but there are four. Walking by the counts
  // would run past the array, so each of the calls below gives up, and even the base point's grip
  // is left out.
  sheet.setRows(3);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  sheet.getGripPoints(grips, modes, ids);
  EXPECT_TRUE(grips.isEmpty());
  AcDbExtents extents;
  sheet.getGeomExtents(extents);
  EXPECT_TRUE(extents.isEmpty());
  AcArray<GridData> cells;
  EXPECT_EQ(sheet.getGridPoint(AcDbObjectId(), cells, 0), 0);
  EXPECT_TRUE(displayList(&sheet).primitives.empty());
  // Kept as it is through the drawing file.
  Acad::ErrorStatus es;
  RecordingDwgFiler written;
  sheet.dwgOutFields(&written);
  auto copy = readRecord<AcdbPxaSheet>(written, es);
  RecordingDwgFiler again;
  copy->dwgOutFields(&again);
  // Filing takes the counts and the cells as they stand. Equal bytes after a second writing show
  // that reading did not adjust either.
  EXPECT_EQ(again.bytes(), written.bytes());
  sheet.setRows(2);
  sheet.getGripPoints(grips, modes, ids);
  // Once the counts fit again the cells are usable as before: 1 base point, 2 column ends and 2
  // row bottoms.
  EXPECT_EQ(grips.length(), 5);
}

// --- grips, stretching and transformation ---

TEST(SheetGrips, BasePointColumnEndsAndRowBottoms) {
  // A table without cells still offers its base point, unlike one whose counts disagree with its
  // cells.
  AcdbPxaSheet empty;
  empty.setBasept({1, 2, 3});
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  empty.getGripPoints(grips, modes, ids);
  EXPECT_EQ(grips, (AcGePoint3dArray{{1, 2, 3}}));

  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2, {10, 100, 7});
  grips.removeAll();
  sheet.getGripPoints(grips, modes, ids);
  // The order is base point, column ends from left to right, row bottoms from top to bottom, and
  // the resizing by index relies on it. Columns end at 10 + 12 and 10 + 24, rows at 100 - 6 and
  // 100 - 12. Only the base point keeps its z of 7.
  EXPECT_EQ(grips,
            (AcGePoint3dArray{{10, 100, 7}, {22, 100, 0}, {34, 100, 0}, {10, 94, 0}, {10, 88, 0}}));
}

TEST(SheetGrips, RowAndColumnGripsResizeByGripOrByStretch) {
  for (bool stretch : {false, true}) {
    AcdbPxaSheet sheet;
    makeTable(sheet, 2, 3);
    // Both calls number the points alike: 0 is the base point, 1 to cols are column ends, and the
    // row bottoms follow from cols + 1.
    auto move = [&](int index, AcGeVector3d offset) {
      const AcDbIntArray indices{index};
      if (stretch)
        sheet.moveStretchPointsAt(indices, offset);
      else
        sheet.moveGripPointsAt(indices, offset);
    };
    // Height grows downwards, so an offset of -2 in y makes the row 6 + 2 = 8 high.
    move(3 + 1, {0, -2, 0});  // the first row's bottom down by 2
    move(1, {5, 0, 0});       // the first column's right end right by 5
    double h0 = 0, h1 = 0, w0 = 0, w1 = 0;
    // Each size is read from a different cell of the resized row or column, which shows that the
    // change reaches all along it, while the neighbouring row and column keep 6 and 12.
    sheet.getGridHeight(0, 2, h0);
    sheet.getGridHeight(1, 0, h1);
    sheet.getGridWidth(1, 0, w0);
    sheet.getGridWidth(0, 1, w1);
    EXPECT_EQ(std::tie(h0, h1, w0, w1), std::make_tuple(8.0, 6.0, 17.0, 12.0)) << stretch;
    move(0, {1, 2, 3});
    AcGePoint3d base;
    sheet.basept(base);
    EXPECT_EQ(base, AcGePoint3d(1, 2, 3));
  }
}

TEST(SheetGrips, ScalingScalesSizesAndTheBasePointsDistance) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2, {10, 20, 0});
  sheet.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(4, 4, 0)));
  AcGePoint3d base;
  sheet.basept(base);
  // The base point moves away from the centre (4, 4): 4 + 2 * 6 = 16 and 4 + 2 * 16 = 36. Widths,
  // heights and both text heights double as well.
  EXPECT_EQ(base, AcGePoint3d(16, 36, 0));
  double w = 0, h = 0, t = 0, title = 0;
  sheet.getGridWidth(1, 1, w);
  sheet.getGridHeight(1, 1, h);
  sheet.getGridTxthgt(1, 1, t);
  sheet.getTxthgt(title);
  EXPECT_EQ(std::tie(w, h, t, title), std::make_tuple(24.0, 12.0, 6.0, 9.0));
  // A rotation moves only the base point.
  sheet.transformBy(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis, AcGePoint3d(16, 36, 0)));
  AcArray<GridData> cells;
  sheet.getGridPoint(AcDbObjectId(), cells, 0);
  // The rotation is about the base point, so that point stays too. The last cell still ends two
  // columns of 24 to the right and two rows of 12 down, parallel to the axes.
  EXPECT_EQ(cells[3].corner2, AcGePoint2d(16 + 48, 36 - 24));
}

// --- cell rectangles ---

TEST(SheetGridPoint, RectanglesByType) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 3, {100, 50, 0});
  sheet.setGridWidth(0, 1, 20);
  sheet.setGridWidth(1, 1, 20);
  sheet.setMergCols(0, 0, 1);
  sheet.setGridVisible(0, 1, 0);
  const AcDbObjectId id = AcDbObjectId::kNull;
  struct Case {
    int type, cell;
    AcGePoint2d corner1, corner2;
  };
  // Column widths are 12, 20 and 12. Type 0 gives the cell with its span, 100 + 12 + 20 = 132.
  // Type 1 gives the full width of the cell's row, up to 100 + 44. Type 2 gives the full height of
  // its column, down to 50 - 12. Any other type, such as 7 here, leaves both corners at zero but
  // still fills in the rest.
  for (const Case& c : {Case{0, 0, {100, 50}, {132, 44}},  // spans two columns
                        Case{0, 1, {112, 50}, {132, 44}},  // invisible, still there
                        Case{1, 4, {100, 44}, {144, 38}},  // its row band
                        Case{2, 4, {112, 50}, {132, 38}},  // its column band
                        Case{7, 5, {0, 0}, {0, 0}}}) {
    AcArray<GridData> cells;
    ASSERT_EQ(sheet.getGridPoint(id, cells, c.type), 1);
    ASSERT_EQ(cells.length(), 6);
    const GridData& d = cells[c.cell];
    EXPECT_EQ(d.corner1, c.corner1) << c.type << " " << c.cell;
    EXPECT_EQ(d.corner2, c.corner2) << c.type << " " << c.cell;
    // Cells are numbered row by row, so with three columns cell 4 is row 1, column 1.
    EXPECT_EQ(d.row, c.cell / 3);
    EXPECT_EQ(d.col, c.cell % 3);
    EXPECT_EQ(d.rowCount * 10 + d.colCount, 23);
  }
}

// A span past the end of a row counts the next cells in array order.
TEST(SheetGridPoint, SpanPastTheRowEndSumsCellsInArrayOrder) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2);
  sheet.setGridWidth(1, 0, 7);
  // Cell (0, 1) is already the last of its row. One column more means array position 2, which is
  // cell (1, 0) with width 7.
  sheet.setMergCols(0, 1, 1);
  sheet.setMergRows(1, 1, 5);
  AcArray<GridData> cells;
  sheet.getGridPoint(AcDbObjectId(), cells, 0);
  EXPECT_EQ(cells[1].corner2.x - cells[1].corner1.x, 12 + 7);
  EXPECT_EQ(cells[3].corner1.y - cells[3].corner2.y, 6);  // rows past the last are not counted
}

// --- filing ---

TEST(SheetFiling, ItemSequence) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 1, 2);
  // Nine items describe the table: version, title, title style, rows, columns, base point, a byte,
  // title height and cell count. Twelve items per cell follow, starting with two strings. Reading
  // depends on this order, so a new item cannot be put in between without a new version.
  std::vector<T> want = {T::kUInt16,  T::kString, T::kString, T::kUInt16, T::kUInt16,
                         T::kPoint3d, T::kUInt8,  T::kDouble, T::kUInt32};
  repeat(want,
         {T::kString, T::kString, T::kDouble, T::kDouble, T::kDouble, T::kUInt32, T::kUInt8,
          T::kBoolean, T::kBoolean, T::kBoolean, T::kUInt8, T::kUInt8},
         2);
  EXPECT_EQ(recordItems(sheet), want);
}

TEST(SheetFiling, RoundTripKeepsEveryCellAndAnAbsentTitleComesBackEmpty) {
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 2, {1, 2, 3});
  // A record has no way to say that the title is absent. Null is filed as an empty string and
  // comes back as one.
  sheet.setTile(nullptr);
  sheet.setGridText(1, 0, L"两行\r\n文字");
  sheet.setGridStyle(0, 1, L"HZ");
  sheet.setGridColor(1, 1, 3);
  sheet.setGridAlign(1, 1, 8);
  sheet.setGridShowrline(0, 0, 0);
  sheet.setGridShowbline(0, 1, 0);
  sheet.setGridVisible(1, 1, 0);
  sheet.setMergRows(0, 0, 1);
  sheet.setMergCols(0, 0, 1);
  sheet.setGridTxthgt(0, 0, 2.5);
  RecordingDwgFiler written;
  ASSERT_EQ(sheet.dwgOutFields(&written), Acad::eOk);
  Acad::ErrorStatus es;
  auto copy = readRecord<AcdbPxaSheet>(written, es);
  ASSERT_EQ(es, Acad::eOk);
  wchar_t* title = nullptr;
  copy->tile(title);
  std::unique_ptr<wchar_t[]> owned(title);
  EXPECT_STREQ(title, L"");
  // The original gets the empty title that the copy now has, so both sides start equal. Comparing
  // the bytes written again then checks the filed items of all cells without a getter for each.
  sheet.setTile(L"");
  RecordingDwgFiler original, again;
  sheet.dwgOutFields(&original);
  copy->dwgOutFields(&again);
  EXPECT_EQ(again.bytes(), original.bytes());
  EXPECT_EQ(textAt(*copy, 1, 0), L"两行\r\n文字");
}

// A cell count beyond what the record holds is damage: refused, and the table keeps its cells.
TEST(SheetFiling, CellCountBeyondTheRecordIsRefused) {
  RecordingDwgFiler f;
  startRecord<AcdbPxaSheet>(f, 401);
  M_WriteStr(&f, CString(L"t"));
  M_WriteStr(&f, CString(L"DIMHT"));
  f.writeUInt16(1);
  f.writeUInt16(1);
  f.writePoint3d({0, 0, 0});
  f.writeUInt8(1);
  f.writeDouble(3);
  // Rows and columns are a plausible 1 x 1 and only this count is wrong, with no cell items after
  // it.
  f.writeUInt32(0x7FFFFFFF);
  AcdbPxaSheet sheet;
  makeTable(sheet, 1, 1);
  AcDbBufferFiler reader = f.reader();
  EXPECT_NE(sheet.dwgInFields(&reader), Acad::eOk);
  AcArray<GridData> cells;
  sheet.getGridPoint(AcDbObjectId(), cells, 0);
  // getGridPoint returns cells only while the counts match the array, so one cell here also shows
  // that the two still agree.
  EXPECT_EQ(cells.length(), 1);
}

// --- listing ---

TEST(SheetListing, LinesAsPrinted) {
  Drawing drawing;
  AcdbPxaSheet sheet;
  makeTable(sheet, 2, 3, {1, 2.5, 0});
  // The capture has to exist before list() prints.
  CapturedOutput out;
  sheet.list();
  const std::wstring& text = out.text();
  const std::wstring rows =
      L"             类名:  AcdbPxaSheet\n"
      L"             标题:  \"表\"\n"
      L"           表格行数:  2\n"
      L"           表格列数:  3\n"
      L"            插入点:  X=1.0000 Y=2.5000 Z=0.0000\n\n";
  // Without this check a shorter text would make the unsigned subtraction below wrap, and substr
  // would throw.
  ASSERT_GE(text.size(), rows.size());
  EXPECT_EQ(text.substr(text.size() - rows.size()), rows);
  EXPECT_NE(text.find(L"PXA_SHEET"), std::wstring::npos);  // the host's lines come first
}

}  // namespace
