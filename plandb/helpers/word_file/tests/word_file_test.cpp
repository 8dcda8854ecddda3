// CWordFileW on documents that python-docx writes and reads back: argument checks, the grid read
// with heights, merges and a user break, tables grown and filled, the one-shot reports, and old
// files kept when a report cannot be written.
#include "plandb/helpers/word_file/word_file.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/ed/input.h"
#include "host/ed/statusbar.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/string_lists.h"

namespace {

using office_test::runPython;

class WordFile : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }

  // "报表.dot": the paragraph "标题：[表名]"; table 1 of one cell "below"; table 2 of 3 × 2 with
  // column 1 72 points wide, row 1 10 points high holding 12-point "a" and "x", rows 2 and 3 of
  // column 1 merged (10-point "m"), "b" and "c" below "x"; the document's default is 11 points.
  CString makeTemplate() const {
    const CString path = file(L"报表.dot");
    office_test::PythonRun run = runPython(R"(import sys, docx
from docx.shared import Pt
d = docx.Document()
d.add_paragraph('标题：[表名]')
d.add_table(rows=1, cols=1).cell(0, 0).text = 'below'
t = d.add_table(rows=3, cols=2)
t.columns[0].width = Pt(72)
t.rows[0].height = Pt(10)
t.cell(0, 0).paragraphs[0].add_run('a').font.size = Pt(12)
t.cell(0, 1).text = 'x'
m = t.cell(1, 0).merge(t.cell(2, 0))
m.paragraphs[0].add_run('m').font.size = Pt(10)
t.cell(1, 1).text = 'b'
t.cell(2, 1).text = 'c'
d.save(sys.argv[1])
)",
                                           {path.GetString()});
    EXPECT_TRUE(run.ok) << run.output;
    return path;
  }

  // Each table's rows as python-docx reads them, cells joined by " | ", after the paragraphs.
  static std::string describe(const CString& path) {
    office_test::PythonRun run = runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
for p in d.paragraphs:
    print('p', p.text)
for t in d.tables:
    print('table')
    for row in t.rows:
        print(' ', ' | '.join(c.text for c in row.cells))
)",
                                           {path.GetString()});
    EXPECT_TRUE(run.ok) << run.output;
    return run.output;
  }
  static std::string contents(const CString& path) {
    std::string bytes;
    readWholeFile(path, bytes);
    return bytes;
  }
  std::size_t filesInFolder() const {
    return std::size_t(
        std::distance(std::filesystem::directory_iterator(nativePath(folder_.path())),
                      std::filesystem::directory_iterator()));
  }

  TemporaryFolder folder_{L"pxa-word-file"};
};

TEST_F(WordFile, CallsOutOfOrderOrWithBadArgumentsAnswerZeroAndWriteNothing) {
  CapturedOutput out;
  CWordFileW word;
  EXPECT_EQ(word.SaveAs(file(L"early.docx")), 0);
  CStringArray heads = listOf({L"a", L"b", L"c"}), cells;
  for (int i = 0; i < 7; ++i) cells.Add(L"v");
  EXPECT_EQ(word.WriteTable(file(L"missing.dot"), file(L"table.docx"), L"t", heads, cells), 0);
  EXPECT_EQ(word.ReplaceTexts(file(L"missing.dot"), file(L"r.docx"), listOf({L"a"}), listOf({})),
            0);
  EXPECT_EQ(word.Open(file(L"missing.dot")), 0);
  EXPECT_EQ(word.lastError, file(L"missing.dot") + L": 找不到模板");
  std::vector<WordCell> grid;
  int rows = 0, columns = 0, tables = 0;
  EXPECT_EQ(word.ReadTable(0, 1, grid, rows, columns), 0);
  EXPECT_EQ(word.SetTableCells(1, {1}, {1}, listOf({L"x"})), 0);
  EXPECT_EQ(word.GetTableCount(tables), 0);
  EXPECT_EQ(filesInFolder(), 0u);

  ASSERT_TRUE(writeFileAtomically(file(L"damaged.dot"), "PK not a package"));
  EXPECT_EQ(word.Open(file(L"damaged.dot")), 0);
  EXPECT_TRUE(word.lastError.Find(file(L"damaged.dot") + L": 不是Word文档 (") == 0)
      << wideToUtf8(word.lastError.str());
  EXPECT_EQ(out.text(), L"");  // failures are the caller's to report
  EXPECT_EQ(word.noDocument, 1);
  EXPECT_EQ(word.attached, 0);
}

TEST_F(WordFile, ReadTableGivesTheGridWithHeightsMergesAndFonts) {
  CWordFileW word;
  ASSERT_EQ(word.Open(makeTemplate()), 1);
  int tables = 0;
  ASSERT_EQ(word.GetTableCount(tables), 1);
  EXPECT_EQ(tables, 2);
  std::vector<WordCell> grid;
  int rows = 0, columns = 0;
  EXPECT_EQ(word.ReadTable(0, 3, grid, rows, columns), 0);
  ASSERT_EQ(word.ReadTable(1, 2, grid, rows, columns), 1);
  EXPECT_FALSE(pxaStatusBarMeter().shown);
  ASSERT_EQ(rows, 3);
  ASSERT_EQ(columns, 2);
  std::string seen;
  for (const WordCell& cell : grid) {
    char line[128];
    std::snprintf(line, sizeof line, "%d,%d w%g h%g f%g filled%d merged%d '%s'\n", cell.row,
                  cell.col, cell.cellWidth, cell.cellHeight, cell.fontSize, cell.filled,
                  cell.mergedHeight, wideToUtf8(cell.cellText.GetString()).c_str());
    seen += line;
  }
  // 12-point text in a 10-point row reads 18; the merge has no height of its own, so 1.5 × 10;
  // the position it covers is not filled.
  EXPECT_EQ(seen,
            "0,0 w72 h18 f12 filled1 merged0 'a'\n"
            "0,1 w216 h16.5 f11 filled1 merged0 'x'\n"
            "1,0 w72 h15 f10 filled1 merged1 'm'\n"
            "1,1 w216 h16.5 f11 filled1 merged0 'b'\n"
            "2,0 w0 h0 f0 filled0 merged0 ''\n"
            "2,1 w216 h16.5 f11 filled1 merged0 'c'\n");

  // A break at the first step leaves the caller's grid and counts as they were.
  ScriptedAnswers answers{L"*cancel*"};
  std::vector<WordCell> kept(1);
  kept[0].cellText = L"kept";
  int keptRows = 7, keptColumns = 8;
  EXPECT_EQ(word.ReadTable(1, 2, kept, keptRows, keptColumns), 0);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].cellText, L"kept");
  EXPECT_EQ(keptRows, 7);
  EXPECT_EQ(keptColumns, 8);
  EXPECT_FALSE(pxaStatusBarMeter().shown);
}

TEST_F(WordFile, TablesGrowBeforeTheirRowAndTakeTheirCells) {
  CWordFileW word;
  ASSERT_EQ(word.Open(makeTemplate()), 1);
  EXPECT_EQ(word.InsertRows(1, 1, 0), 0);
  EXPECT_EQ(word.InsertRows(3, 1, 1), 0);
  ASSERT_EQ(word.InsertRows(1, 1, 2), 1);
  ASSERT_EQ(word.InsertColumns(1, 1, 1), 1);
  // Arrays of unequal length write nothing; a row beyond the table is skipped, empty texts too.
  EXPECT_EQ(word.SetTableCells(1, {1, 2}, {1}, listOf({L"no", L"no"})), 0);
  EXPECT_EQ(word.SetTableCells(1, {1, 4, 2, 3}, {1, 1, 2, 1}, listOf({L"r1", L"r4", L"", L"r3"})),
            1);
  EXPECT_EQ(word.SetTableCells(1, {9}, {1}, listOf({L"beyond"})), 0);
  ASSERT_EQ(word.UpdateFields(), 1);
  ASSERT_EQ(word.SaveAs(file(L"grown.docx")), 1);
  EXPECT_EQ(describe(file(L"grown.docx")),
            "p 标题：[表名]\n"
            "table\n  r1 | \n   | \n  r3 | below\n"
            "table\n  a | x\n  m | b\n  m | c\n");
}

TEST_F(WordFile, OneShotReportsSaveWhatTheyMadeAndKeepOldFilesOnFailure) {
  const CString templatePath = makeTemplate();
  CWordFileW word;
  // Two data rows of three columns, before the template's row, which takes the last of them.
  CStringArray heads = listOf({L"编号", L"名称", L"备注"});
  CStringArray cells = listOf({L"1", L"O'Neil", L"", L"2", L"<b>&", L"line\nbreak"});
  ASSERT_EQ(word.WriteTable(templatePath, file(L"table.docx"), L"用地表", heads, cells), 1);
  EXPECT_EQ(describe(file(L"table.docx")),
            "p 标题：用地表\n"
            "table\n  编号 | 名称 | 备注\n  1 | O'Neil | \n  2 | <b>& | line\nbreak\n"
            "table\n  a | x\n  m | b\n  m | c\n");
  // Heads alone write no data cell: 0, and the document is saved all the same.
  ASSERT_EQ(word.WriteTable(templatePath, file(L"heads.docx"), L"t", heads, CStringArray()), 0);
  EXPECT_EQ(describe(file(L"heads.docx")).rfind("p 标题：t\ntable\n  编号 | 名称 | 备注\n", 0), 0u);

  EXPECT_EQ(word.ReplaceTexts(templatePath, file(L"replaced.docx"), listOf({L"[表名]", L"X"}),
                              listOf({L"O'Neil", L"y"})),
            1);
  EXPECT_EQ(describe(file(L"replaced.docx")).rfind("p 标题：O'Neil\ntable\n  below\n", 0), 0u);
  EXPECT_EQ(
      word.ReplaceTexts(templatePath, file(L"none.docx"), listOf({L"absent"}), listOf({L"y"})), 0);
  EXPECT_TRUE(fileExists(file(L"none.docx")));

  // A template that cannot be read, or a file that cannot be written, leaves what was there.
  ASSERT_TRUE(writeFileAtomically(file(L"old.docx"), "old"));
  ASSERT_TRUE(writeFileAtomically(file(L"damaged.dot"), "PK not a package"));
  CapturedOutput out;
  EXPECT_EQ(word.WriteTable(file(L"damaged.dot"), file(L"old.docx"), L"t", heads, cells), 0);
  EXPECT_EQ(
      word.ReplaceTexts(file(L"damaged.dot"), file(L"old.docx"), listOf({L"a"}), listOf({L"b"})),
      0);
  EXPECT_EQ(contents(file(L"old.docx")), "old");
  const std::size_t before = filesInFolder();
  EXPECT_EQ(word.WriteTable(templatePath, file(L"no folder/x.docx"), L"t", heads, cells), 0);
  CWordFileW opened;
  ASSERT_EQ(opened.Open(templatePath), 1);
  EXPECT_EQ(opened.SaveAs(file(L"no folder/y.docx")), 0);
  EXPECT_EQ(filesInFolder(), before);
}

TEST_F(WordFile, TheLaterRevisionReadsATablesTexts) {
  const CString templatePath = makeTemplate();
  CStringArray heads = listOf({L"stale"}), cells = listOf({L"stale"});
  CWordFileW first;
  ASSERT_EQ(first.Open(templatePath), 1);
  EXPECT_EQ(first.ReadTableTexts(2, heads, cells), 0);
  CWordFileW later(true);
  ASSERT_EQ(later.Open(templatePath), 1);
  ASSERT_EQ(later.ReadTableTexts(2, heads, cells), 1);
  EXPECT_EQ(entries(heads), (std::vector<std::wstring>{L"a", L"x"}));
  EXPECT_EQ(entries(cells), (std::vector<std::wstring>{L"m", L"b", L"", L"c"}));
  EXPECT_EQ(later.ReadTableTexts(5, heads, cells), 0);
  EXPECT_TRUE(heads.IsEmpty());
}

}  // namespace
