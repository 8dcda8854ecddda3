// The table editor as a user drives it: the grid's labels and size, rows inserted, tables
// imported from and exported to workbooks and Word documents (checked by openpyxl and
// python-docx), and the small dialogs beside it.
#include "rgix/indexes/tables/dialogs/sheet_dlg.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/tests/independent_python.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/indexes/tables/dialogs/small_dialogs.h"

namespace {

using rgix::CSheet;

// Columns count from 1 and labels carry two spaces on each side. 53 is 2 * 26 + 1, hence BA. After
// ZZ at 702 the first letter starts again at A, so 703 has the same label as 27 and a label alone
// does not identify a column.
TEST(SheetLabels, ColumnsAreLetteredAsInASpreadsheet) {
  struct Case {
    int column;
    const wchar_t* label;
  };
  for (const Case& c : {Case{1, L"  A  "}, Case{26, L"  Z  "}, Case{27, L"  AA  "},
                        Case{53, L"  BA  "}, Case{702, L"  ZZ  "}, Case{703, L"  AA  "}})
    EXPECT_EQ(CSheet::columnLabel(c.column), c.label) << c.column;
}

// The editor runs modally, so a test queues its whole script with play, calls DoModal, and then
// reads the results from the editor's fields.
class SheetEditor : public RunnerTest {
 protected:
  void SetUp() override {
    for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"})
      for (const wchar_t* name : {L"EXCEL表格.xlt", L"WORD表格.dot"}) {
        std::string bytes;
        // Imports and exports work from templates in the data folder, so the real ones are copied
        // into the test's own folder first.
        ASSERT_TRUE(readWholeFile(
            joinPath(CString(PXA_SOURCE_DIR), CString(L"dist/data/") + folder + L"/" + name),
            bytes));
        dist.write((CString(L"data/") + folder + L"/" + name).GetString(),
                   std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      }
    // With FILEDIA at 1, files are asked for in a dialog, which the script's file lines answer.
    // TearDown sets it back to 0 so later tests are not affected.
    M_SetSysVar(L"FILEDIA", 1);
  }
  void TearDown() override { M_SetSysVar(L"FILEDIA", 0); }
  CString file(const wchar_t* name) const { return joinPath(dist.path(), name); }

  // A 2 × 2 editor holding a head row and one row with an apostrophe.
  void fillSmall(CSheet& editor) const {
    editor.rowCount = 2;
    editor.colCount = 2;
    // Texts are stored row by row, so cell (r, c) is entry r * colCount + c and O'Brien is entry
    // 2. The flags list runs parallel to the texts and needs one entry per cell.
    for (const wchar_t* t : {L"名称", L"", L"O'Brien", L"12"}) editor.cellTexts.Add(t);
    for (int i = 0; i < 4; ++i) editor.cellFlags.Add(0);
  }
  // The status line as it stands before the last action (the dialog's OK) is answered.
  void watchStatus(CSheet& editor) {
    // The status line can only be read while the dialog exists, and the last action closes it, so
    // the text is copied just before that. The editor is held by reference and has to outlive the
    // script.
    actions.beforeAnswer = [this, &editor](size_t next) {
      if (next + 1 == actions.lines.size()) editor.GetDlgItemText(CSheet::kStatus, status_);
    };
  }
  const CString& status(CSheet&) const { return status_; }
  CString status_;

  TestDist dist;
  TestDrawing drawing;
};

TEST_F(SheetEditor, AnExcelImportComesBackWithItsHeadRowAsABodyRow) {
  std::wstring why;
  CExcelFileW excel;
  CStringArray heads, cells;
  for (const wchar_t* t : {L"代码", L"名称"}) heads.Add(t);
  for (const wchar_t* t : {L"R2", L"", L"G1", L"公园绿地"}) cells.Add(t);
  ASSERT_EQ(excel.WriteSheet(joinPath(dist.path(), L"data/Code2011/EXCEL表格.xlt"),
                             file(L"in.xlsx"), heads, cells, 0),
            1);
  // The first OK answers the dialog that the import opens, and the second closes the editor.
  // watchStatus depends on that closing OK being the last line.
  play({L"menu 428", (L"file " + file(L"in.xlsx")).GetString(), L"click ok", L"click ok"});
  CSheet editor;
  watchStatus(editor);
  editor.tableTitle = L"旧标题";
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  EXPECT_EQ(status(editor), L"输入成功!");
  EXPECT_EQ(editor.rowCount, 3);
  EXPECT_EQ(editor.colCount, 2);
  // An empty workbook cell comes back as a single space, not as an empty string. The import brings
  // no title, so the old one remains.
  EXPECT_EQ(entries(editor.cellTexts),
            (std::vector<std::wstring>{L"代码", L"名称", L"R2", L" ", L"G1", L"公园绿地"}));
  EXPECT_EQ(editor.tableTitle, L"旧标题");
}

TEST_F(SheetEditor, SettingTheSizeEmptiesEveryCellAndRowsGoToTheBottom) {
  // The size is set to the 2 by 2 it already has, and the texts are cleared all the same. Menu 418
  // then adds a third row, and cell positions in the script count from 1, so 1 1 is the first
  // entry.
  play({L"menu 421", L"set 264 2", L"set 284 2", L"click ok", L"menu 418", L"cell 100 1 1 a",
        L"click ok"});
  CSheet editor;
  fillSmall(editor);
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  EXPECT_EQ(editor.rowCount, 3);
  EXPECT_EQ(entries(editor.cellTexts), (std::vector<std::wstring>{L"a", L"", L"", L"", L"", L""}));
}

TEST_F(SheetEditor, AGridSizeOutsideOneToAThousandIsRefused) {
  // The first OK tries 1001 and the second dismisses the refusal. Cancel then leaves the size
  // dialog and the last OK closes the editor, whose rows and texts must be as before.
  play({L"menu 421", L"set 264 1001", L"click ok", L"click ok", L"click cancel", L"click ok"});
  CSheet editor;
  fillSmall(editor);
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  EXPECT_EQ(editor.rowCount, 2);
  EXPECT_EQ(editor.cellTexts[2], L"O'Brien");
}

TEST_F(SheetEditor, ExportsReadBackInWorkbooksAndDocuments) {
  // The same menu item exports three times, and the file extension decides how. The status checked
  // below belongs to the last export only, so the other two are proved by reading their files.
  play({L"menu 153", (L"file " + file(L"out.xlsx")).GetString(), L"menu 153",
        (L"file " + file(L"out.docx")).GetString(), L"menu 153",
        (L"file " + file(L"out.xls")).GetString(), L"click ok"});
  CSheet editor;
  watchStatus(editor);
  fillSmall(editor);
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  EXPECT_EQ(status(editor), L"输出成功!");
  office_test::PythonRun excel = office_test::openpyxlDump(file(L"out.xlsx").GetString());
  EXPECT_EQ(excel.output,
            "sheet Sheet1\nA1 str '名称'\nB1 str ''\nA2 str \"O'Brien\"\nB2 int 12\n");
  // Through the table interface the empty head is named and the apostrophe kept.
  office_test::PythonRun table = office_test::openpyxlDump(file(L"out.xls").GetString());
  EXPECT_EQ(table.output,
            "sheet Sheet1\nA1 str '名称'\nB1 str 'F2'\nA2 str \"O'Brien\"\nB2 int 12\n");
  office_test::PythonRun word = office_test::runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
for row in d.tables[0].rows:
    print([c.text for c in row.cells])
)",
                                                       {file(L"out.docx").GetString()});
  EXPECT_EQ(word.output, "['名称', '']\n[\"O'Brien\", '12']\n") << word.output;
}

// One head row without data is refused on the .xls route, and the failed export must not leave a
// file behind.
TEST_F(SheetEditor, AHeadRowAloneCannotGoThroughTheTableInterface) {
  play({L"menu 153", (L"file " + file(L"out.xls")).GetString(), L"click ok"});
  CSheet editor;
  watchStatus(editor);
  editor.rowCount = 1;
  editor.colCount = 1;
  editor.cellTexts.Add(L"head");
  editor.cellFlags.Add(0);
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  EXPECT_EQ(status(editor), L"输出失败!");
  EXPECT_FALSE(fileExists(file(L"out.xls")));
}

TEST_F(SheetEditor, WordTablesAreChosenByNumberAndADocumentWithoutFailsFirst) {
  // The document is saved before any table is added and again after two are, so one script yields
  // both cases.
  office_test::PythonRun made =
      office_test::runPython(R"(import sys, docx
d = docx.Document()
d.add_paragraph('no table')
d.save(sys.argv[1])
d.add_table(rows=1, cols=1).cell(0, 0).text = 'first'
t = d.add_table(rows=2, cols=2)
for r in range(2):
    for c in range(2):
        t.cell(r, c).text = '%d%d' % (r, c)
d.save(sys.argv[2])
)",
                             {file(L"none.docx").GetString(), file(L"two.docx").GetString()});
  ASSERT_TRUE(made.ok) << made.output;
  // The document without a table fails before the chooser opens, so no answer is queued for it. In
  // the second, table 2 is chosen, counting from 1, and its texts name their own row and column.
  play({L"menu 428", (L"file " + file(L"none.docx")).GetString(), L"menu 428",
        (L"file " + file(L"two.docx")).GetString(), L"choose 365 2", L"click ok", L"click ok"});
  CSheet editor;
  ASSERT_EQ(editor.DoModal(), IDOK) << transcript();
  EXPECT_EQ(entries(editor.cellTexts), (std::vector<std::wstring>{L"00", L"01", L"10", L"11"}));
  // The chooser's title must appear once in the transcript, which shows that the first document
  // did not open it.
  EXPECT_EQ(std::count_if(runner.transcript().begin(), runner.transcript().end(),
                          [](const CString& l) { return l.Find(L"WORD表格导入") >= 0; }),
            1)
      << transcript();
}

TEST_F(SheetEditor, TheWordTableChooserGivesTheNumberChosenOrNone) {
  struct Case {
    int count;
    const wchar_t* action;
    int chosen;
  };
  // With no tables, OK gives 0, meaning none. Otherwise the number is the one shown in the list,
  // counted from 1, so 3 of 3 is valid.
  for (const Case& c : {Case{0, nullptr, 0}, Case{3, L"choose 365 3", 3}}) {
    if (c.action) play({c.action});
    play({L"click ok"});
    rgix::CGetWordTableDlg dialog;
    dialog.m_nCount = c.count;
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(dialog.m_nChosen, c.chosen);
  }
}

}  // namespace
