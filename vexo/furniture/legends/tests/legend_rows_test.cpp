// The rows the legend list shows, the defaults from the code table, deleting ticked rows and the
// workbook exchange read back.
#include "vexo/furniture/legends/legend_rows.h"

#include "plandb/helpers/excel.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "vexo/furniture/legends/tests/legends_fixture.h"

namespace {

using legendstest::Legends;
using vexo::TuliListRow;
using vexo::TuliRow;

vexo::TuliTable tableOf(std::initializer_list<TuliRow> rows) {
  vexo::TuliTable table;
  for (const TuliRow& r : rows) table.append(r);
  return table;
}

// The position in this list is the row's ID. The mask 10 is 2 + 8, so 路灯 belongs to the categories
// 1 and 3 and not to 0. Tests that change the table work on a copy.
const vexo::TuliTable kTable = tableOf({
    {L"居住用地", L"YD-R", L"0", 1},
    {L"道路", L"DL-FZX", L"0", 3},
    {L"路灯", L"", L"1", 10},
    {L"公园", L"YD-G1", L"0", 1},
});

// In category 0, the row 居住用地 is ticked by its layer, and 公园 by the block of that name although
// its layer is missing. 路灯 is in the table as ID 2, but not in this category's list, so its block
// is added with ID -1 and mask 1.
TEST(LegendRows, EachCategoryShowsItsRowsTickedByLayerWithTheDrawingsBlocks) {
  auto hasLayer = [](const CString& layer) { return layer.CompareNoCase(L"yd-r") == 0; };
  EXPECT_EQ(vexo::FillTuliList(kTable, 0, hasLayer, {L"路灯", L"公园", L"*U2"}),
            (std::vector<TuliListRow>{{{L"居住用地", L"YD-R", L"0", 1}, 0, true},
                                      {{L"道路", L"DL-FZX", L"0", 3}, 1, false},
                                      {{L"公园", L"YD-G1", L"0", 1}, 3, true},
                                      {{L"路灯", L"", L"1", 1}, -1, false},
                                      {{L"*U2", L"", L"1", 1}, -1, false}}))
      << "the caller leaves names with * out";
  // Here 路灯 is listed, since 10 & 8 is not zero, so the block ticks that row and no second one is
  // added. Its empty layer could not have ticked it.
  EXPECT_EQ(vexo::FillTuliList(kTable, 3, hasLayer, {L"路灯"}),
            (std::vector<TuliListRow>{{{L"路灯", L"", L"1", 10}, 2, true}}));
  EXPECT_EQ(vexo::FillTuliList(vexo::TuliTable{}, 4, hasLayer, {L"井"}),
            (std::vector<TuliListRow>{{{L"井", L"", L"1", 16}, -1, false}}));
  vexo::TuliTable broken = kTable;
  // Thirteen texts no longer match four masks, so even the blocks are left out of the result.
  broken.strings.Add(L"stray");
  EXPECT_TRUE(vexo::FillTuliList(broken, 0, hasLayer, {L"井"}).empty());
}

// A new drawing already holds its model and paper spaces as block definitions, whose names begin
// with "*".
TEST_F(Legends, TheDrawingsBlockNamesLeaveOutTheSpaces) {
  EXPECT_TRUE(vexo::DrawingBlockNames(&drawing.db).empty());
}

TEST(LegendRows, DefaultsFromTheCodeTableWithoutKind23) {
  plandb::LandCodeTable codes;
  // The list is flat, with columnCount texts for each code, so column 15 exists only from 16
  // columns on.
  codes.columnCount = 16;
  auto code = [&](const wchar_t* c, const wchar_t* name, const wchar_t* kind) {
    for (int i = 0; i < 16; ++i)
      codes.list.Add(i == 0    ? CString(c)
                     : i == 1  ? CString(name)
                     : i == 15 ? CString(kind)
                               : CString());
  };
  code(L"R", L"居住用地", L"1");
  code(L"R1", L"一类居住用地", L"1");
  code(L"E", L"水域", L"23");
  code(L"G", L"绿地", L"");
  // Starting from a filled table shows that its old rows go: three codes and one library block
  // make four rows. E is dropped for its kind 23, while the empty kind of G keeps it.
  vexo::TuliTable table = kTable;
  vexo::LoadDefaultRows(table, codes, {L"路灯"}, 3);
  EXPECT_EQ(table.rows(), 4);
  EXPECT_EQ(table.row(0), (TuliRow{L"居住用地", L"YD-R", L"0", 1}));
  EXPECT_EQ(table.row(1), (TuliRow{L"一类居住用地", L"YD-R1", L"0", 1}));
  EXPECT_EQ(table.row(2), (TuliRow{L"绿地", L"YD-G", L"0", 1}));
  // Library blocks take the bit of the category passed in, 1 << 3 = 8, whereas the code rows have
  // mask 1 whatever the category is.
  EXPECT_EQ(table.row(3), (TuliRow{L"路灯", L"", L"1", 8}));
  // A table of fewer than 16 columns reads the kind as empty: every code is a row.
  plandb::LandCodeTable narrow;
  narrow.columnCount = 2;
  for (const wchar_t* t : {L"R", L"居住用地", L"E", L"水域"}) narrow.list.Add(t);
  vexo::LoadDefaultRows(table, narrow, {}, 0);
  EXPECT_EQ(table.rows(), 2);
}

// Row 3 is deleted before row 1. In the other order, removing 1 would shift "3" to ID 2, and
// removing ID 3 would then take "4". The rows "0", "2" and "4" remain and get the IDs 0 to 2.
TEST(LegendRows, DeletingTickedRowsRenumbersTheRest) {
  vexo::TuliTable table = tableOf({{L"0", L"", L"0", 1},
                                   {L"1", L"", L"0", 1},
                                   {L"2", L"", L"0", 1},
                                   {L"3", L"", L"0", 1},
                                   {L"4", L"", L"0", 1}});
  std::vector<TuliListRow> list =
      vexo::FillTuliList(table, 0, [](const CString&) { return false; }, {L"块"});
  list[1].ticked = list[3].ticked = list[5].ticked = true;
  vexo::DeleteTickedRows(table, list);
  ASSERT_EQ(table.rows(), 3);
  EXPECT_EQ(table.row(1).name, CString(L"2"));
  std::vector<int> ids;
  for (const TuliListRow& r : list) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, -1})) << "the ticked block row stays";
}

// A name with a quote went into statement text and made the export fail; it now goes as data.
TEST_F(Legends, TheWorkbookRoundTripKeepsEveryRowAndQuote) {
  // The last row is empty with mask 0, to show that a blank row is neither skipped on writing nor
  // taken for the end of the sheet on reading.
  const vexo::TuliTable table =
      tableOf({{L"O'Brien 公园", L"YD-G1", L"0", 1}, {L"路灯", L"", L"1", 10}, {L"", L"", L"", 0}});
  const CString path = install.path() + L"/图例.xlsx";
  ASSERT_EQ(vexo::ExportTuliWorkbook(path, table), 1);
  // The old row must be gone after the import, which replaces the table and does not add to it.
  vexo::TuliTable back = tableOf({{L"旧", L"", L"0", 1}});
  ASSERT_EQ(vexo::ImportTuliWorkbook(path, back), 1);
  ASSERT_EQ(back.rows(), 3);
  for (int id = 0; id < 3; ++id) EXPECT_EQ(back.row(id), table.row(id)) << id;
  EXPECT_EQ(vexo::ExportTuliWorkbook(install.path() + L"/空.xlsx", vexo::TuliTable{}), 0);
  EXPECT_EQ(vexo::ImportTuliWorkbook(install.path() + L"/没有.xlsx", back), 0);
  // The failed import must leave the three rows from the successful one in place.
  EXPECT_EQ(back.rows(), 3);
}

// The sheet lacks the third and fourth columns, so insertBlock reads as empty and the mask as 0.
TEST_F(Legends, AnImportedSheetOfOtherColumnsFillsMissingCellsEmpty) {
  CStringArray columns;
  for (const wchar_t* c : {L"图例名", L"图层名"}) columns.Add(c);
  const CString path = install.path() + L"/two.xlsx";
  ASSERT_EQ(M_WriteToExcel(path, L"Sheet1", columns,
                           {{CellValue::ofText(L"井"), CellValue::ofText(L"GX")}}),
            1);
  vexo::TuliTable table;
  ASSERT_EQ(vexo::ImportTuliWorkbook(path, table), 1);
  ASSERT_EQ(table.rows(), 1);
  EXPECT_EQ(table.row(0), (TuliRow{L"井", L"GX", L"", 0}));
}

}  // namespace
