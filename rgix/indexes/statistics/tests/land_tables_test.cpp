// The land-use tables: summary and balance rows from the class sums, typed as Excel holds them,
// and ExcelOutPHB writing them (or the plain balance table) with its remembered level.
#include "rgix/indexes/statistics/land_tables.h"

#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "rgix/indexes/statistics/land_classes.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/statistics_memory.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"
#include "rgix/module_state.h"

namespace {

// The rows, one line each, values joined by "|" ("-" for no value).
std::string rowsOf(const Table& table) {
  std::string out;
  for (const TableRow& row : table.rows) {
    std::wstring line;
    for (const CellValue& value : row)
      line += (line.empty() ? L"" : L"|") +
              (value.kind == CellKind::Empty ? std::wstring(L"-") : value.displayText());
    out += wideToUtf8(line) + "\n";
  }
  return out;
}

rgix::ClassRows classRows(const std::vector<CString>& codes, const std::vector<double>& areas) {
  rgix::ClassRows rows;
  rgix::M_SumLandByClass(codes, areas, rows.codes, rows.names, rows.areas, rows.shares);
  return rows;
}

TEST(LandTables, BalanceRowsNestClassesUnderTheirMajorWithATotal) {
  Table table;
  ASSERT_EQ(rgix::M_MakeLandBalanceRows(classRows({L"R21", L"R22"}, {300, 700}), table), 1);
  EXPECT_EQ(table.columns.size(), 8u);
  EXPECT_EQ(rowsOf(table),
            "1|居住用地| | |R|0.10|100.00| \n"
            "-|其中|二类居住用地| |R2|0.10|100.00| \n"
            "-| |其中|住宅用地|R21|0.03|30.00| \n"
            "-| | |中小学托幼|R22|0.07|70.00| \n"
            "2|总计| | | |0.10|100.00| \n");
}

TEST(LandTables, SummaryRowsListTheOtherLandWithItsMediumClasses) {
  Table table;
  ASSERT_EQ(rgix::M_MakeLandSummaryRows(
                classRows({L"R2", L"E1", L"E21", L"e2"}, {5000, 2000, 2000, 1000}), table),
            1);
  EXPECT_EQ(rowsOf(table),
            "1|总用地| |1.00|100.00\n"
            "2|城市建设用地| |0.50|100.00\n"
            "3|水域和其它用地| |0.50|50.00\n"
            "-|其中|水域|0.20|20.00\n"
            "-| |耕地|0.30|30.00\n");
  Table none;
  EXPECT_EQ(rgix::M_MakeLandSummaryRows(classRows({L"R2"}, {1}), none), 0);
  EXPECT_EQ(rowsOf(none), "1|总用地| |0.00|100.00\n2|城市建设用地| |0.00|100.00\n");
  rgix::ClassRows one;
  one.codes.Add(L"ZZ");
  EXPECT_EQ(rgix::M_MakeLandSummaryRows(one, none), 0);
}

using ExcelOutPhb = IndexBlocks;

TEST_F(ExcelOutPhb, WritesBothTablesAndRemembersTheLevel) {
  rgix::resetModuleState();
  const CString r = addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"3000"}});
  const CString e = addBlock({{L"用地性质", L"E1"}, {L"用地面积", L"1000"}});
  {
    CapturedOutput out;
    ScriptedAnswers answers{L"1", r.GetString(), e.GetString(), L"",
                            file(L"tables.xlsx").GetString()};
    rgix::ExcelOutPHB();
    EXPECT_NE(out.text().find(L"<2>:"), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
  }
  office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
b = openpyxl.load_workbook(sys.argv[1])
for s in b.worksheets:
    print(s.title, [c.value for c in s[2]])
)",
                                                      {file(L"tables.xlsx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  // Level 1 cuts R21 to R2; the balance table comes first.
  EXPECT_EQ(run.output,
            "城市建设用地平衡表 [1, '居住用地', ' ', ' ', 'R', 0.3, 100, ' ']\n"
            "用地汇总表 [1, '总用地', ' ', 0.4, 100]\n");
  CapturedOutput out;
  ScriptedAnswers cancelled{L"*cancel*"};
  rgix::ExcelOutPHB();
  EXPECT_NE(out.text().find(L"<1>:"), std::wstring::npos) << wideToUtf8(out.text());
  ScriptedAnswers outOfRange{L"7"};
  rgix::ExcelOutPHB();
  EXPECT_EQ(rgix::statisticsMemory().balanceLevel, 7);
}

// Level 3 sums by the data folder's 2011 table: a commercial parcel (B1 商业用地) is a class of
// its own under B, numbered among the construction land's classes, its share that of the
// construction land; the root (Z) leads as the total, and a code outside the construction land
// (E1) has no share of it.
TEST_F(ExcelOutPhb, ThePlainTableTakesTheCodeTablesClasses) {
  rgix::resetModuleState();
  const CString r = addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"7500"}});
  const CString b = addBlock({{L"用地性质", L"B1"}, {L"用地面积", L"2500"}});
  const CString e = addBlock({{L"用地性质", L"E1"}, {L"用地面积", L"1000"}});
  CapturedOutput out;
  ScriptedAnswers answers{L"3", r.GetString(), b.GetString(), e.GetString(), L"",
                          file(L"plain.xlsx").GetString()};
  rgix::ExcelOutPHB();
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << wideToUtf8(out.text());
  office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
s = openpyxl.load_workbook(sys.argv[1]).active
for row in s.iter_rows(values_only=True):
    print(list(row))
)",
                                                      {file(L"plain.xlsx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output,
            "['序号', '用地代号', '用地名称', '面积(公顷)', '占城市建设用地(%)', '人均(平米/人)']\n"
            "[None, 'Z', '城乡用地', 1.1, None, None]\n"
            "[None, 'H', '建设用地', 1, None, None]\n"
            "[None, 'H1', '城乡居民点建设用地', 1, None, None]\n"
            "[None, 'H11', '城市建设用地', 1, 100, None]\n"
            "[1, 'R', '居住用地', 0.75, 75, None]\n"
            "[None, 'R2', '二类居住用地', 0.75, 75, None]\n"
            "[None, 'R21', '住宅用地', 0.75, 75, None]\n"
            "[2, 'B', '商业服务业设施用地', 0.25, 25, None]\n"
            "[None, 'B1', '商业用地', 0.25, 25, None]\n"
            "[None, 'E', '非建设用地', 0.1, None, None]\n"
            "[None, 'E1', '水域', 0.1, None, None]\n");
}

}  // namespace
