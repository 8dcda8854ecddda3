// The road information table: rows by road class, the workbook read back by openpyxl and the
// Word document by python-docx.
#include "rgix/lines/road_info/dialogs/road_out.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

#include "host/db/polyline.h"
#include "host/office/tests/independent_python.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/lines/road_info/road_rows.h"

namespace {


// Rows built here go to code that reads cells by column number, so the tests pass all ten texts,
// empty ones included.
CStringArray rowOf(std::initializer_list<const wchar_t*> cells) {
  CStringArray row;
  for (const wchar_t* cell : cells) row.Add(cell);
  return row;
}

// Ranked classes in rank order after the unranked empty class; unranked texts after the
// digits in text order; equal classes keep their order.
TEST(RoadRows, SortByClassRankAndNumberFromOne) {
  std::vector<CStringArray> rows;
  for (const wchar_t* roadClass :
       {L"支路", L"主干道", L"其他", L"高速公路", L"", L"快速路", L"支路"})
    rows.push_back(rowOf({L"", roadClass, roadClass, L"", L"", L"", L"", L"", L"", L""}));
  // Both 支路 rows would look alike after sorting; the new name on the later one shows that it stays
  // behind the earlier one, as number 6 after number 5.
  rows.back()[1] = L"second 支路";
  M_SortRoadRows(rows);
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"1", L""},     {L"2", L"高速公路"},    {L"3", L"快速路"}, {L"4", L"主干道"},
      {L"5", L"支路"}, {L"6", L"second 支路"}, {L"7", L"其他"}};
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Column 0 went in empty, so these numbers can come only from M_SortRoadRows.
    EXPECT_EQ(rows[i][0], expected[i].first);
    EXPECT_EQ(rows[i][1], expected[i].second);
  }
}

// Numbers typed, empty number cells empty, empty texts a single space, quotes kept; a number
// cell that holds no number fails the whole table.
TEST(RoadRows, TypedRowsForTheWorkbook) {
  // One row covers the cases: a filled and an empty number cell, an empty text cell, and quotes
  // and a semicolon that must come through as plain text.
  std::vector<CStringArray> rows = {
      rowOf({L"1", L"O'Neil路", L"支路", L"", L"a-b", L"1.23", L"", L"4.5", L"", L"'; DROP"})};
  CStringArray columns;
  std::vector<TableRow> typed;
  CString why;
  ASSERT_TRUE(rgix::M_RoadTableRows(rows, columns, typed, why));
  ASSERT_EQ(columns.GetSize(), kRoadColumns);
  EXPECT_EQ(columns[5], L"长度(千米)");
  ASSERT_EQ(typed.size(), 1u);
  const TableRow& row = typed[0];
  EXPECT_EQ(row[0].kind, CellKind::Number);
  EXPECT_EQ(row[0].number, 1);
  EXPECT_EQ(row[1].text, L"O'Neil路");
  EXPECT_EQ(row[3].kind, CellKind::Text);
  EXPECT_EQ(row[3].text, L" ");
  EXPECT_EQ(row[5].number, 1.23);
  EXPECT_EQ(row[6].kind, CellKind::Empty);
  EXPECT_EQ(row[9].text, L"'; DROP");
  // Column 6 must parse as a number, so this text refuses the table. The same typed array is
  // passed again to show that the earlier row survives the failure.
  rows[0][6] = L"wide";
  EXPECT_FALSE(rgix::M_RoadTableRows(rows, columns, typed, why));
  EXPECT_EQ(typed.size(), 1u);  // untouched
  EXPECT_EQ(why, L"第1行的红线宽度(米)不是数字: \"wide\"");
}

// Runs the real dialog over road lines in a drawing, with its clicks and file names played from a
// script, then lets the tests look at the transcript and the written file.
class RoadOut : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    install(L"规划道路.dot");
  }

  // A road line of the length along x with its extended-data texts.
  AcDbObjectId addRoad(double length,
                       std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texts) {
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, AcGePoint2d(0, 0));
    line->addVertexAt(1, AcGePoint2d(length, 0));
    for (const auto& [key, text] : texts) M_AddXdata(line, key, text);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(line, id));
    line->close();
    return id;
  }

  // The script must be queued before DoModal, which does not return until the dialog closes. That
  // is why each script ends with a click on cancel.
  void run(const AcDbObjectIdArray& ids, std::initializer_list<const wchar_t*> lines) {
    play(lines);
    rgix::CRoadOut dialog;
    dialog.m_roadIds = ids;
    dialog.DoModal();
  }

  // The roads are added with the lowest class first, so an export in class order has to reverse
  // them: 京港, O'Neil大道, 滨河路. Each leaves out some texts to give empty cells.
  AcDbObjectIdArray threeRoads() {
    AcDbObjectIdArray ids;
    ids.append(addRoad(800, {{L"RD-NAM", L"滨河路"}, {L"RD-TYP", L"支路"}, {L"RD-HXK", L"16"}}));
    ids.append(addRoad(1234.5, {{L"RD-NAM", L"O'Neil大道"},
                                {L"RD-TYP", L"主干道"},
                                {L"RD-DIR", L"东西"},
                                {L"RD-HXK", L"40"},
                                {L"RD-GNK", L"10"}}));
    ids.append(
        addRoad(5000, {{L"RD-NAM", L"京港"}, {L"RD-TYP", L"高速公路"}, {L"RD-TXT", L"规划"}}));
    return ids;
  }
};

// Rows of the first sheet, values as repr() joined by "|".
std::string sheetRows(const CString& path) {
  // repr() keeps the cell types apart: a number prints bare, a text in quotes, an empty cell as
  // None and the single space of an empty text as ' '.
  office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
with open(sys.argv[1], 'rb') as f:
    sheet = openpyxl.load_workbook(f).worksheets[0]
for row in sheet.iter_rows(values_only=True):
    print('|'.join(repr(v) for v in row))
)",
                                                      {path.GetString()});
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

// The rows of the document's table, cells joined by "|".
std::string tableRows(const CString& path) {
  // Word cells hold nothing but text, so they are printed without repr() and an empty cell leaves
  // nothing between two bars.
  office_test::PythonRun run = office_test::runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
for row in d.tables[0].rows:
    print('|'.join(c.text for c in row.cells))
)",
                                                      {path.GetString()});
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

// The Word table's first row. M_RoadWordCells does not yield it, as its cells start at row 2.
constexpr const char* kHead =
    "序号|道路名|类别|走向|起讫点|长度(千米)|红线宽度(米)|绿线宽度(米)|标准横断面|备注\n";

TEST_F(RoadOut, ExcelHoldsTypedRowsByClass) {
  const CString book = file(L"道路.xlsx");
  // The first ok is the dialog's own button, which exports to Excel. The file line answers the
  // file question, the second ok closes the message and cancel ends the dialog.
  run(threeRoads(), {L"click ok", (L"file " + book).GetString(), L"click ok", L"click cancel"});
  EXPECT_TRUE(shown(L"message \"\" \"输出成功!\" ok")) << transcript();
  // Lengths are drawn in metres and listed in kilometres with two decimals: 1234.5 becomes 1.23
  // and 800 becomes 0.80, which as a number prints as 0.8.
  EXPECT_EQ(sheetRows(book),
            "'序号'|'道路名'|'类别'|'走向'|'起讫点'|'长度(千米)'|'红线宽度(米)'|'绿线宽度(米)'|"
            "'标准横断面'|'备注'\n"
            "1|'京港'|'高速公路'|' '|' '|5|None|None|' '|'规划'\n"
            "2|\"O'Neil大道\"|'主干道'|'东西'|' '|1.23|40|10|' '|' '\n"
            "3|'滨河路'|'支路'|' '|' '|0.8|16|None|' '|' '\n");
}

TEST_F(RoadOut, ExcelFailsOnAWidthThatIsNoNumber) {
  AcDbObjectIdArray ids;
  // The width text starts with a character that is no digit, so it does not parse, and this one
  // cell stops the whole export.
  ids.append(addRoad(100, {{L"RD-TYP", L"支路"}, {L"RD-HXK", L"约20"}}));
  const CString book = file(L"坏.xlsx");
  run(ids, {L"click ok", (L"file " + book).GetString(), L"click ok", L"click cancel"});
  // The reason from M_RoadTableRows follows the file name in the message. The transcript doubles
  // the quotes that stand inside a quoted text.
  EXPECT_TRUE(shown(L"message \"\" \"输出失败!\n" + book +
                    L": 第1行的红线宽度(米)不是数字: \"\"约20\"\"\" ok"))
      << transcript();
}

TEST_F(RoadOut, WordHasOneTableRowPerRoad) {
  const CString three = file(L"三条.docx"), one = file(L"一条.docx");
  // 154 is kWordOut, the button for the Word export; the rest of the script runs as for Excel.
  run(threeRoads(), {L"click 154", (L"file " + three).GetString(), L"click ok", L"click cancel"});
  EXPECT_TRUE(shown(L"message \"\" \"输出成功!\" ok")) << transcript();
  // Word gets the texts as they are, so the lengths keep both decimals, as in 5.00 and 0.80, and
  // empty cells stay empty instead of holding a space.
  EXPECT_EQ(tableRows(three), std::string(kHead) +
                                  "1|京港|高速公路|||5.00||||规划\n"
                                  "2|O'Neil大道|主干道|东西||1.23|40|10||\n"
                                  "3|滨河路|支路|||0.80|16|||\n");
  AcDbObjectIdArray ids;
  // A road without a class is still listed, and the table has just the head and one row although
  // the export before it had three.
  ids.append(addRoad(50, {{L"RD-NAM", L"短路"}}));
  run(ids, {L"click 154", (L"file " + one).GetString(), L"click ok", L"click cancel"});
  EXPECT_EQ(tableRows(one), std::string(kHead) + "1|短路||||0.05||||\n");
}

}  // namespace
