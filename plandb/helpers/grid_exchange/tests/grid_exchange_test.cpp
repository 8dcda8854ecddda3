// A table grid exchanged with office files: the refill and its refusals, the four writers read
// back by openpyxl, python-docx and Python's XML parser, the three readers fed files those write,
// the buttons choosing by the filter entry, the Word table's title and why a file is not written.
#include "plandb/helpers/grid_exchange/grid_exchange.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/ed/sysvars.h"
#include "host/office/tests/independent_python.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using office_test::runPython;

const DialogTemplate kTable{1206, L"表", {}};

class GridExchange : public RunnerTest {
 protected:
  GridExchange() {
    EXPECT_TRUE(dialog.createWindow());
    grid.Create(CRect{}, &dialog, 100);
    // The data folder's templates: a workbook with "Sheet1" and "说明", a document with a title
    // mark whose first table has one cell.
    const CString data = joinPath(dist.path(), L"data/Code2011");
    makeFolders(data);
    python(R"(import sys, openpyxl, docx
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.create_sheet('说明')['A1'] = '模板'
book.save(sys.argv[1] + '/EXCEL表格.xlt')
d = docx.Document()
d.add_paragraph('表格：[表名]')
d.add_table(rows=1, cols=1)
d.save(sys.argv[1] + '/WORD表格.dot')
)",
           {data.str()});
    fill({L"序号", L"名称", L"面积"}, {{L"1", L"1号楼", L"1200.50"}, {L"2", L"O'Neil", L""}});
  }

  void fill(std::vector<const wchar_t*> heads, std::vector<std::vector<const wchar_t*>> rows) {
    grid.SetRowCount(int(rows.size()) + 1);
    grid.SetColumnCount(int(heads.size()));
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (std::size_t c = 0; c < heads.size(); ++c) grid.SetItemText(0, int(c), heads[c]);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < heads.size(); ++c)
        grid.SetItemText(int(r) + 1, int(c), rows[r][c]);
  }
  // Every row of the grid, cells joined by "|".
  std::string rows() const {
    std::string out;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
      for (int c = 0; c < grid.GetColumnCount(); ++c)
        out += (c ? "|" : "") + wideToUtf8(grid.GetItemText(r, c).str());
      out += "\n";
    }
    return out;
  }
  static std::string python(const char* script, const std::vector<std::wstring>& args) {
    office_test::PythonRun run = runPython(script, args);
    EXPECT_TRUE(run.ok) << run.output;
    return run.output;
  }
  // The first table of a workbook or document as its own reader gives it, with the sheet names.
  static std::string readBack(const CString& path) {
    return python(R"(import sys
path = sys.argv[1]
if path.endswith('.docx'):
    import docx
    for row in docx.Document(path).tables[0].rows:
        print('|'.join(c.text for c in row.cells))
else:
    import openpyxl
    book = openpyxl.load_workbook(path)
    print(','.join(book.sheetnames))
    for row in book['Sheet1'].iter_rows(values_only=True):
        print('|'.join('' if v is None else str(v) for v in row))
)",
                  {path.str()});
  }
  CString file(const wchar_t* name) const { return joinPath(folder.path(), name); }
  void answer(std::initializer_list<CString> lines) {
    for (const CString& line : lines) actions.lines.push_back(line);
  }

  TestDist dist;
  TemporaryFolder folder{L"pxa-grid-exchange"};
  CDialog dialog{kTable};
  CGridCtrl grid;
};

TEST_F(GridExchange, RefillTakesWholeRowsOfTheGridsColumnsAndKeepsItsHeadingRow) {
  struct Case {
    const wchar_t* what;
    CStringArray heads, cells;
    int answer;
    std::string rows;
  };
  const std::string before = rows();
  const Case cases[] = {
      {L"another column count", listOf({L"a", L"b"}), listOf({L"1", L"2"}), 0, before},
      {L"cells that are not whole rows", listOf({L"a", L"b", L"c"}), listOf({L"1", L"2"}), 0,
       before},
      {L"three columns, one row", listOf({L"x", L"y", L"z"}), listOf({L"7", L"A", L"9"}), 1,
       "序号|名称|面积\n7|A|9\n"},
      {L"heads alone empty the grid and fail", listOf({L"x", L"y", L"z"}), CStringArray(), 0,
       "序号|名称|面积\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plandb::RefillListGrid(grid, c.heads, c.cells), c.answer) << wideToUtf8(c.what);
    EXPECT_EQ(rows(), c.rows) << wideToUtf8(c.what);
  }
  plandb::RefillListGrid(grid, listOf({L"x", L"y", L"z"}), listOf({L"7", L"A", L"9"}));
  EXPECT_EQ(grid.GetItemFormat(1, 1),
            UINT(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS));
  EXPECT_GT(grid.GetColumnWidth(1), grid.GetTextExtent(L"名称"));
}

TEST_F(GridExchange, TheFourWritersAreReadBackByOtherReaders) {
  ASSERT_EQ(plandb::ExportExcelFile(grid, file(L"a.xlsx")), 1);
  EXPECT_EQ(readBack(file(L"a.xlsx")), "Sheet1,说明\n序号|名称|面积\n1|1号楼|1200.5\n2|O'Neil|\n");
  ASSERT_EQ(plandb::ExportWordTable(grid, file(L"b.docx")), 1);
  EXPECT_EQ(readBack(file(L"b.docx")), "序号|名称|面积\n1|1号楼|1200.50\n2|O'Neil|\n");
  // Each text travels whole, the apostrophe too; one that reads as a number is shown as one.
  ASSERT_EQ(plandb::ExportExcelOdbc(grid, file(L"c.xlsx")), 1);
  EXPECT_EQ(readBack(file(L"c.xlsx")), "Sheet1\n序号|名称|面积\n1|1号楼|1200.5\n2|O'Neil|\n");
  ASSERT_EQ(plandb::ExportXmlFile(grid, file(L"d.xml")), 1);
  EXPECT_NE(python(R"(import sys
print(open(sys.argv[1], 'rb').read().decode('gb2312'))
)",
                   {file(L"d.xml").str()})
                .find("<Data ss:Type=\"String\">O'Neil</Data>"),
            std::string::npos);
  // A grid of its heading row alone has no row for the table interface.
  fill({L"a"}, {});
  EXPECT_EQ(plandb::ExportExcelOdbc(grid, file(L"e.xlsx")), 0);
}

TEST_F(GridExchange, TheReadersFillTheGridFromFilesOthersWrote) {
  python(R"(import sys, openpyxl, docx
book = openpyxl.Workbook()
book.active.title = '建筑'
for row in [('号', '名', '积'), (5, "O'Neil", '3.5'), (6, 'B', None)]:
    book.active.append(row)
book.save(sys.argv[1] + '/in.xlsx')
d = docx.Document()
t = d.add_table(rows=2, cols=3)
for i, text in enumerate(['号', '名', '积', '9', 'W', '1.0']):
    t.cell(i // 3, i % 3).text = text
d.save(sys.argv[1] + '/in.docx')
)",
         {folder.path().str()});
  ASSERT_EQ(plandb::ImportExcelFile(grid, file(L"in.xlsx")), 1);
  EXPECT_EQ(rows(), "序号|名称|面积\n5|O'Neil|3.5\n6|B|\n");
  ASSERT_EQ(plandb::ImportWordTable(grid, file(L"in.docx")), 1);
  EXPECT_EQ(rows(), "序号|名称|面积\n9|W|1.0\n");
  // The first sheet is "建筑": no "Sheet1" for the table interface.
  EXPECT_EQ(plandb::ImportExcelOdbc(grid, file(L"in.xlsx"), dialog), 0);
  EXPECT_TRUE(shown(L"message \"\" \"请确认Excel表页名称是否为“Sheet1”。\" ok")) << transcript();
  EXPECT_EQ(rows(), "序号|名称|面积\n9|W|1.0\n");
}

TEST_F(GridExchange, TypedRowsRoundTripThroughTheTableInterface) {
  ASSERT_EQ(plandb::ExportExcelOdbc(grid, file(L"rows.xlsx")), 1);
  fill({L"甲", L"乙", L"丙"}, {{L"x", L"y", L"z"}});
  ASSERT_EQ(plandb::ImportExcelOdbc(grid, file(L"rows.xlsx"), dialog), 1);
  EXPECT_EQ(rows(), "甲|乙|丙\n1|1号楼|1200.50\n2|O'Neil|\n");
}

// Both .xlsx entries take the same name: the entry chosen decides (the template's workbook has a
// second sheet, the typed rows' none); "所有文件" writes and reads nothing, and says so.
TEST_F(GridExchange, TheButtonsChooseTheWriterAndReaderByTheFilterEntry) {
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  answer({L"file #1 " + quoted(file(L"one.xlsx")), L"click ok",
          L"file #3 " + quoted(file(L"three.xlsx")), L"click ok",
          L"file #5 " + quoted(file(L"five.xlsx")), L"click ok"});
  for (int i = 0; i < 3; ++i) plandb::GridFileOut(dialog, &grid);
  EXPECT_EQ(readBack(file(L"one.xlsx")).rfind("Sheet1,说明\n", 0), 0u);
  EXPECT_EQ(readBack(file(L"three.xlsx")).rfind("Sheet1\n", 0), 0u);
  EXPECT_FALSE(fileExists(file(L"five.xlsx")));
  EXPECT_TRUE(shown(L"message \"\" \"输出成功!\" ok"));
  EXPECT_TRUE(shown(L"message \"\" \"输出失败!\n" + file(L"five.xlsx") +
                    L": 所有文件不是一种文件类型, 请选择其他类型\" ok"))
      << transcript();
  EXPECT_TRUE(
      shown(L"choose-file save \"\" \"Microsoft Excel文件(*.xlsx)|*.xlsx|Microsoft "
            L"Word文件(*.docx)|*.docx|Excel 4.0工作表(*.xlsx)|*.xlsx|XML文件(*.xml)|*.xml|"
            L"所有文件(*.*)|*.*|\""))
      << transcript();

  plandb::ExportXmlFile(grid, file(L"x.xml"));
  fill({L"a", L"b", L"c"}, {{L"", L"", L""}});
  answer({L"file #4 " + quoted(file(L"x.xml")), L"click ok",
          L"file #3 " + quoted(file(L"three.xlsx")), L"click ok"});
  plandb::GridFileIn(dialog, &grid);
  EXPECT_TRUE(shown(L"message \"\" \"输入失败!\n" + file(L"x.xml") +
                    L": 所有文件不是一种文件类型, 请选择其他类型\" ok"))
      << transcript();
  EXPECT_EQ(rows(), "a|b|c\n||\n");
  plandb::GridFileIn(dialog, &grid);
  EXPECT_TRUE(shown(L"message \"\" \"输入成功!\" ok"));
  EXPECT_EQ(rows(), "a|b|c\n1|1号楼|1200.50\n2|O'Neil|\n");
  plandb::GridFileIn(dialog, nullptr);  // no grid: no chooser
  EXPECT_EQ(actions.answered(), actions.lines.size());
}

// The Word table's title takes the place of the template's mark: the title given, else the
// window's caption; none leaves no mark either.
TEST_F(GridExchange, TheWordTableIsTitledByTheTitleGivenOrTheWindowsCaption) {
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  answer({L"file #2 " + quoted(file(L"caption.docx")), L"click ok",
          L"file #2 " + quoted(file(L"given.docx")), L"click ok"});
  plandb::GridFileOut(dialog, &grid);
  plandb::GridFileOut(dialog, &grid, L"建筑情况一览表");
  ASSERT_EQ(plandb::ExportWordTable(grid, file(L"untitled.docx")), 1);
  const struct {
    const wchar_t* file;
    const char* paragraph;
  } cases[] = {
      {L"caption.docx", "表格：表"},
      {L"given.docx", "表格：建筑情况一览表"},
      {L"untitled.docx", "表格："},
  };
  for (const auto& c : cases)
    EXPECT_EQ(python(R"(import sys, docx
print(docx.Document(sys.argv[1]).paragraphs[0].text)
)",
                     {file(c.file).str()}),
              std::string(c.paragraph) + "\n")
        << wideToUtf8(c.file);
}

// A writer that cannot write its file says which file and why, whichever entry was chosen: the
// workbook and document writers in the system's words, the XML spreadsheet in ours.
TEST_F(GridExchange, AFileThatCannotBeWrittenIsToldWithTheReason) {
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  const struct {
    int entry;
    const wchar_t* name;
    const wchar_t* cannotWrite;
  } cases[] = {{1, L"kept.xlsx", L"the file cannot be written"},
               {2, L"kept.docx", L"the file cannot be written"},
               {3, L"kept3.xlsx", L"the file cannot be written"},
               {4, L"kept.xml", L"无法写入文件"}};
  for (const auto& c : cases) {
    const CString path = file(c.name);
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    ASSERT_EQ(::chmod(nativePath(path).c_str(), 0444), 0);
    CString choose;
    choose.Format(L"file #%d ", c.entry);
    answer({choose + quoted(path), L"click yes", L"click ok"});  // replace it: yes
    plandb::GridFileOut(dialog, &grid);
    EXPECT_TRUE(shown(L"message \"\" \"输出失败!\n" + path + L": " + c.cannotWrite +
                      L" (the file is read-only)\" ok"))
        << c.entry << transcript();
  }
}

}  // namespace
