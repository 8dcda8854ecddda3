// The table interface over workbooks: the catalog, tables read as the driver showed them
// (heads from the first row, "F<n>" for an empty one, within A1:IV65536), typed rows written,
// texts that read as plain numbers written as numbers.
#include "host/office/table_file.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/tests/cell_printing.h"
#include "host/office/tests/independent_python.h"
#include "host/office/workbook_writer.h"

namespace {

// gtest builds a new fixture object for each test, so folder_ is made anew and a test has to write
// the files it reads.
class TableFiles : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }
  TemporaryFolder folder_{L"pxa-tables"};
};

using office_test::number;
using office_test::text;

TEST_F(TableFiles, TablesReadWithTheirHeadsUpToTheLastCellWithinTheRange) {
  // IV is column 9 * 26 + 22 = 256, index 255 here, so index 256 is the first column past the
  // range and must not show up in the table.
  std::vector<CellValue> wide(300);
  wide[2] = number(3);
  wide[255] = text(L"IV");
  wide[256] = text(L"IW is beyond");
  // Index 65535 is row 65536, the last one in range; index 65536 is there to be cut off.
  std::vector<std::vector<CellValue>> tall(65537);
  tall[0] = {text(L"序号"), CellValue{}, number(2024)};
  tall[1] = {number(1), text(L"a")};
  // This boolean is the lone cell of column D. It has no head above it, yet it widens the table to
  // four columns.
  tall[3] = {CellValue{}, CellValue{}, CellValue{}, CellValue::ofBoolean(true)};
  tall[65535] = {text(L"last row")};
  tall[65536] = {text(L"row 65537 is beyond")};
  std::wstring why;
  ASSERT_TRUE(
      writeWorkbook(file(L"t.xlsx"), {{L"Tall", tall}, {L"Wide", {wide}}, {L"Empty", {}}}, why))
      << why;

  TableFile tables;
  ASSERT_TRUE(tables.open(file(L"t.xlsx"))) << tables.error();
  ASSERT_EQ(tables.catalog().size(), 3u);
  EXPECT_EQ(tables.catalog()[1].name, L"Wide");
  EXPECT_EQ(tables.catalog()[1].type, L"TABLE");
  EXPECT_EQ(tables.catalog()[1].qualifier, file(L"t.xlsx").GetString());

  Table table;
  // The lookup ignores case, and the table comes back under the sheet's own spelling.
  ASSERT_TRUE(tables.read(L"tall", table)) << tables.error();
  EXPECT_EQ(table.name, L"Tall");
  // The empty B1 becomes F2 by its one-based column number, and the number 2024 becomes a text, as
  // heads are strings.
  EXPECT_EQ(table.columns, (std::vector<std::wstring>{L"序号", L"F2", L"2024", L"F4"}));
  // 65536 rows in range less the head row, so sheet index n is found at rows[n - 1].
  ASSERT_EQ(table.rows.size(), 65535u);
  EXPECT_EQ(table.rows[0], (TableRow{number(1), text(L"a"), CellValue{}, CellValue{}}));
  // Sheet index 2 was empty but still takes its place as four empty cells, so later rows do not
  // shift up.
  EXPECT_EQ(table.rows[1], TableRow(4));
  EXPECT_EQ(table.rows[2][3], CellValue::ofBoolean(true));
  EXPECT_EQ(table.rows[65534][0], text(L"last row"));

  ASSERT_TRUE(tables.read(L"Wide", table)) << tables.error();
  ASSERT_EQ(table.columns.size(), 256u);
  EXPECT_EQ(table.columns[2], L"3");
  EXPECT_EQ(table.columns[255], L"IV");
  EXPECT_EQ(table.columns[254], L"F255");
  EXPECT_TRUE(table.rows.empty());

  // An empty sheet is a success with the single column F1, whereas an unknown name makes read()
  // return false and set error().
  ASSERT_TRUE(tables.read(L"Empty", table)) << tables.error();
  EXPECT_EQ(table.columns, std::vector<std::wstring>{L"F1"});
  EXPECT_TRUE(table.rows.empty());

  EXPECT_FALSE(tables.read(L"Missing", table));
  EXPECT_EQ(tables.error(), L"no table \"Missing\"");
}

TEST_F(TableFiles, TypedRowsAreWrittenAsTheyAreOrNotAtAll) {
  Table table{L"Sheet1",
              {L"名称", L"面积"},
              {{text(L"O'Brien"), number(12.5)}, {text(L"'a', \"b\""), CellValue{}}}};
  std::wstring why;
  ASSERT_TRUE(writeTableFile(file(L"t.xlsx"), {table}, why)) << why;
  TableFile tables;
  Table read;
  ASSERT_TRUE(tables.open(file(L"t.xlsx")) && tables.read(L"Sheet1", read)) << tables.error();
  EXPECT_EQ(read.columns, table.columns);
  EXPECT_EQ(read.rows, table.rows);

  // One value against two columns. The refused writes aim at the file written above, which is then
  // read again to show that it kept its rows.
  Table ragged = table;
  ragged.rows.push_back({text(L"one value")});
  EXPECT_FALSE(writeTableFile(file(L"t.xlsx"), {ragged}, why));
  EXPECT_EQ(why, L"a row of the table \"Sheet1\" does not match its columns");
  EXPECT_FALSE(writeTableFile(file(L"t.xlsx"), {Table{L"Sheet1", {}, {}}}, why));
  ASSERT_TRUE(tables.open(file(L"t.xlsx")) && tables.read(L"Sheet1", read));
  EXPECT_EQ(read.rows, table.rows);
}

TEST_F(TableFiles, TextsThatReadAsNumbersAreWrittenAsNumbersThatSum) {
  // The choice is made cell by cell: in one column 0101 and A-01 stay texts while 3 becomes a
  // number.
  Table table{L"Sheet1",
              {L"代码", L"面积", L"2024"},
              {{text(L"0101"), text(L"12.50"), text(L"R2")},
               {text(L"A-01"), number(7.25), text(L"1")},
               {text(L"3"), text(L"-0.5"), text(L"x")}}};
  std::wstring why;
  ASSERT_TRUE(writeTableFile(file(L"sums.xlsx"), {table}, why)) << why;
  office_test::PythonRun run = office_test::openpyxlDump(file(L"sums.xlsx").str(), true);
  ASSERT_TRUE(run.ok) << run.output;
  // Heads stay texts; codes stay texts; numbers keep the decimals they were written with.
  EXPECT_EQ(run.output,
            "sheet Sheet1\n"
            "A1 '代码' General\nB1 '面积' General\nC1 '2024' General\n"
            "A2 '0101' General\nB2 12.5 0.00\nC2 'R2' General\n"
            "A3 'A-01' General\nB3 7.25 General\nC3 1 General\n"
            "A4 3 General\nB4 -0.5 0.0\nC4 'x' General\n");
  // 12.5 + 7.25 - 0.5 = 19.25. The sum over A2:A4 fails because the codes there are real strings.
  run = office_test::openpyxlSum(file(L"sums.xlsx").str(), L"B2:B4");
  EXPECT_EQ(run.output, "19.25\n");
  EXPECT_FALSE(office_test::openpyxlSum(file(L"sums.xlsx").str(), L"A2:A4").ok);
  TableFile tables;
  Table read;
  ASSERT_TRUE(tables.open(file(L"sums.xlsx")) && tables.read(L"Sheet1", read)) << tables.error();
  // The value is stored as 12.5; its trailing zero comes back through the cell's 0.00 format.
  EXPECT_EQ(read.rows[0][1].displayText(), L"12.50");
}

TEST(TableDrivers, TheListNamesTheExcelDriverAndEndsWithAnEmptyName) {
  std::wstring_view list = tableDriverList();
  EXPECT_NE(list.find(L"Microsoft Excel"), std::wstring_view::npos);
  // One null closes the last name and the second is the empty name. The length 2 is given because
  // a view made from the bare literal would stop at its first null.
  EXPECT_EQ(list.substr(list.size() - 2), std::wstring_view(L"\0\0", 2));
}

}  // namespace
