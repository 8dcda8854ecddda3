// The Word reports of control-index blocks: the balance report's cell maps, and outrgixf filling
// the packed summary template with one row per selected block, read back by python-docx.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "rgix/indexes/statistics/cell_maps.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

struct MapCase {
  const wchar_t* code;
  int summaryRow, summaryColumn;  // 0 when not on the map
  int balanceRow, balanceColumn;
};

// Each code's area cell in both tables; its share goes into the next column.
TEST(CellMaps, CodesReachTheirRowsAndAreaColumnsIgnoringCase) {
  const MapCase cases[] = {{L"ZZ", 2, 3, 0, 0},   {L"E1", 5, 4, 0, 0}, {L"e8", 12, 4, 0, 0},
                           {L"R", 0, 0, 2, 4},    {L"C", 0, 0, 10, 4}, {L"c2", 0, 0, 12, 5},
                           {L"u42", 0, 0, 52, 6}, {L"D", 0, 0, 61, 4}, {L"ZC", 3, 3, 62, 4},
                           {L"C21", 0, 0, 0, 0},  {L"CR", 0, 0, 0, 0}, {L"R11", 0, 0, 0, 0}};
  for (const MapCase& c : cases) {
    CStringArray codes, areas, shares, texts;
    codes.Add(c.code);
    areas.Add(L"1.25");
    shares.Add(L"50.00");
    for (int table = 1; table <= 2; ++table) {
      std::vector<int> rows, columns;
      const int row = table == 1 ? c.summaryRow : c.balanceRow;
      const int column = table == 1 ? c.summaryColumn : c.balanceColumn;
      texts.RemoveAll();
      const int matched =
          table == 1 ? rgix::MapLandSummaryCells(codes, areas, shares, rows, columns, texts)
                     : rgix::MapLandBalanceCells(codes, areas, shares, rows, columns, texts);
      ASSERT_EQ(matched, row ? 1 : 0) << wideToUtf8(c.code) << " table " << table;
      if (!row) {
        EXPECT_TRUE(rows.empty());
        continue;
      }
      EXPECT_EQ(rows, (std::vector<int>{row, row}));
      EXPECT_EQ(columns, (std::vector<int>{column, column + 1}));
      EXPECT_EQ(texts[0], L"1.25");
      EXPECT_EQ(texts[1], L"50.00");
    }
  }
}

using WordReports = IndexBlocks;

// The rows of table 1, cells joined by "|".
std::string rowsOf(const CString& path) {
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

constexpr const char* kHead =
    "地块编码|用地性质|性质名称|总面积|用地面积|容积率|建筑密度|绿地率|建筑限高|总户数|总人数|"
    "机动车位|出入口|配套公建\n";

TEST_F(WordReports, OutrgixfWritesOneRowPerBlockByParcelNumber) {
  const CString b = addBlock({{L"地块编码", L"B-01"}, {L"用地性质", L"R2"}, {L"总面积", L"12500"}});
  const CString a = addBlock({{L"地块编码", L"A-02"}, {L"配套公建", L"O'Neil\r\n幼儿园"}});
  const CString c = addBlock({{L"地块编码", L"A-01"}, {L"容积率", L"1.2"}});
  const CString off = addBlock({{L"地块编码", L"Z-09"}}, L"0");  // not on the index layer
  {
    CapturedOutput out;
    ScriptedAnswers answers{file(L"three.docx").GetString(),
                            b.GetString(),
                            a.GetString(),
                            c.GetString(),
                            off.GetString(),
                            L""};
    rgix::outrgixf();
    EXPECT_NE(out.text().find(L"\n输出完成!"), std::wstring::npos) << wideToUtf8(out.text());
  }
  // Two rows were inserted before row 2; absent attributes leave the template's empty cells.
  EXPECT_EQ(rowsOf(file(L"three.docx")), std::string(kHead) +
                                             "A-01|||||1.2||||||||\n"
                                             "A-02|||||||||||||O'Neil 幼儿园\n"
                                             "B-01|R2||12500||||||||||\n");
  {
    ScriptedAnswers answers{file(L"one.docx").GetString(), c.GetString(), L""};
    rgix::outrgixf();
  }
  EXPECT_EQ(rowsOf(file(L"one.docx")), std::string(kHead) + "A-01|||||1.2||||||||\n");
}

TEST_F(WordReports, OutrgixfEndsSilentlyOrSaysWhatFailed) {
  const CString a = addBlock({{L"地块编码", L"A-01"}});
  {
    // A cancelled selection, and blocks of no matching attribute, write nothing.
    CapturedOutput out;
    ScriptedAnswers cancelled{file(L"x.docx").GetString(), L"*cancel*"};
    rgix::outrgixf();
    const CString none = addBlock({{L"OTHER", L"1"}});
    ScriptedAnswers unread{file(L"x.docx").GetString(), none.GetString(), L""};
    rgix::outrgixf();
    EXPECT_EQ(out.text().find(L"输出"), std::wstring::npos) << out.text();
    EXPECT_FALSE(fileExists(file(L"x.docx")));
  }
  {
    // A file that cannot be written says so, and leaves no file.
    CapturedOutput out;
    ScriptedAnswers answers{file(L"no folder/x.docx").GetString(), a.GetString(), L""};
    rgix::outrgixf();
    EXPECT_NE(out.text().find(L"\n输出失败!"), std::wstring::npos) << out.text();
  }
  {
    CapturedOutput out;
    const CString templatePath = joinPath(dist_.path(), L"data/Code2011/指标总表.dot");
    ASSERT_EQ(std::remove(nativePath(templatePath).c_str()), 0);
    rgix::outrgixf();
    EXPECT_EQ(out.text(), CString(L"没有找到\"") + templatePath + L"\"文件!");
  }
}

// The numbers of both tables of the balance report: "table row,cell:text" for every cell
// (counted in its row, spans and all) that holds a number.
std::string balanceCells(const CString& path) {
  office_test::PythonRun run = office_test::runPython(R"(import sys, re, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
for t, table in enumerate(d.tables):
    for r, row in enumerate(table.rows):
        for c, tc in enumerate(row._tr.tc_lst):
            text = ''.join(x.text or '' for x in tc.iter(docx.oxml.ns.qn('w:t')))
            if re.fullmatch(r'[0-9]+\.[0-9]+', text):
                print('%d %d,%d:%s' % (t + 1, r + 1, c + 1, text))
)",
                                                      {path.GetString()});
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

TEST_F(WordReports, OutallfFillsBothTablesByClass) {
  const CString blocks[] = {
      addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"3000"}}),
      addBlock({{L"用地性质", L"R22"}, {L"用地面积", L"2000"}}),
      addBlock({{L"用地性质", L"c21"}, {L"用地面积", L"5000"}}),
      addBlock({{L"用地性质", L"E21"}, {L"用地面积", L"2500"}, {L"道路面积", L"0"}})};
  CapturedOutput out;
  ScriptedAnswers answers{file(L"balance.docx").GetString(),
                          blocks[0].GetString(),
                          blocks[1].GetString(),
                          blocks[2].GetString(),
                          blocks[3].GetString(),
                          L""};
  rgix::outallf();
  EXPECT_NE(out.text().find(L"\n输出完成!"), std::wstring::npos) << wideToUtf8(out.text());
  // 12,500 m² in all, 10,000 of city construction land; ZC on both tables; C21 reaches only
  // its parents C2 and C; E21 counts in E and E2, shares of the total land.
  EXPECT_EQ(balanceCells(file(L"balance.docx")),
            "1 2,3:1.25\n1 2,4:100.00\n1 3,3:1.00\n1 3,4:100.00\n1 4,3:0.25\n1 4,4:20.00\n"
            "1 6,4:0.25\n1 6,5:20.00\n"
            "2 2,4:0.50\n2 2,5:50.00\n2 5,5:0.50\n2 5,6:50.00\n2 6,6:0.20\n2 6,7:20.00\n"
            "2 10,4:0.50\n2 10,5:50.00\n2 12,5:0.50\n2 12,6:50.00\n"
            "2 62,4:1.00\n2 62,5:100.00\n");
}

}  // namespace
