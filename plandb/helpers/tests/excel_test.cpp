// The Excel helpers on the office layer: writing row lists and typed rows (checked with
// openpyxl), reading sheets and their names, the driver list, the catalog and the choosers.
#include "plandb/helpers/excel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/tests/string_lists.h"

namespace {

// Gives each test its own temporary folder. The teardown drops a driver list or system variables
// that a test replaced, which would otherwise reach the tests after it.
class ExcelFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    plandb::setDriverListSource(nullptr);
    pxaResetSysVars();
  }
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }
  std::string bytesOf(const wchar_t* name) const {
    std::string bytes;
    readWholeFile(file(name), bytes);
    return bytes;
  }
  TemporaryFolder folder_{L"pxa-excel"};
};

TEST_F(ExcelFiles, ARowListBecomesASheetWithNamesNumbersAndTexts) {
  // The first entry lists the column names, the second their types, and data starts with the
  // third. Two entries hold no data, so the write is refused and no file appears.
  CStringArray two = listOf({L"\"序号\",\"名称\"", L"\"序号\" INT,\"名称\" TEXT"});
  EXPECT_EQ(M_WriteToExcel(file(L"out.xlsx"), two), 0);
  EXPECT_FALSE(fileExists(file(L"out.xlsx")));

  CStringArray rows =
      listOf({L"\"序号\",\"名称\",\"X\"", L"\"序号\" INT,\"名称\" TEXT,\"X\" DOUBLE",
              L"1,'O''Brien, Jr',512345.25"});
  ASSERT_EQ(M_WriteToExcel(file(L"out.xlsx"), rows), 1);
  // openpyxl reads the file independently of this library's own reader, so an error shared by
  // writer and reader would still show. The doubled quote arrives as one, and the comma inside the
  // quotes does not split the value.
  office_test::PythonRun run = office_test::openpyxlDump(file(L"out.xlsx").GetString());
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output,
            "sheet Sheet1\nA1 str '序号'\nB1 str '名称'\nC1 str 'X'\n"
            "A2 int 1\nB2 str \"O'Brien, Jr\"\nC2 float 512345.25\n");

  CStringArray cells;
  int columns = 0;
  // The sheet name matches in any letter case. Cells come back as one flat list, row by row with
  // the names first, so the column count is needed to split it: six entries over 3 columns make
  // two rows.
  ASSERT_EQ(M_ReadFromExcel(file(L"out.xlsx"), L"SHEET1", cells, columns), 1);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(entries(cells), (std::vector<std::wstring>{L"序号", L"名称", L"X", L"1", L"O'Brien, Jr",
                                                       L"512345.25"}));
}

TEST_F(ExcelFiles, AWriteReplacesTheWorkbookOrLeavesItWhenAnyRowFails) {
  CStringArray first = listOf({L"A", L"A TEXT", L"'first'"});
  ASSERT_EQ(M_WriteToExcel(file(L"out.xlsx"), L"Old", first), 1);
  const std::string before = bytesOf(L"out.xlsx");
  // The first data row is good and the second has an undoubled quote. The old bytes must survive,
  // so no part of a list is written before the whole list has parsed.
  CStringArray bad = listOf({L"A", L"A TEXT", L"'fine'", L"'O'Brien'"});
  EXPECT_EQ(M_WriteToExcel(file(L"out.xlsx"), bad), 0);
  EXPECT_EQ(bytesOf(L"out.xlsx"), before);
  // A slash is not allowed in a sheet name.
  EXPECT_EQ(M_WriteToExcel(file(L"out.xlsx"), L"a/b", first), 0);  // no sheet name
  EXPECT_EQ(bytesOf(L"out.xlsx"), before);

  CStringArray second = listOf({L"B", L"B DOUBLE", L"2", L"3"});
  ASSERT_EQ(M_WriteToExcel(file(L"out.xlsx"), second), 1);
  CStringArray names;
  ASSERT_EQ(M_GetExcelSheetName(file(L"out.xlsx"), names), 1);
  // The sheet "Old" is gone: a write replaces the whole workbook and does not add a sheet to it.
  EXPECT_EQ(entries(names), std::vector<std::wstring>{L"Sheet1"});
}

TEST_F(ExcelFiles, TypedRowsKeepEveryQuoteAsData) {
  CStringArray columns = listOf({L"名称", L"面积"});
  // Typed cells skip the literal parser, so quotes need no doubling and come back unchanged.
  std::vector<TableRow> rows = {{CellValue::ofText(L"it's \"x\"'); --"), CellValue::ofNumber(0.5)}};
  ASSERT_EQ(M_WriteToExcel(file(L"typed.xlsx"), L"表", columns, rows), 1);
  CStringArray cells;
  int count = 0;
  ASSERT_EQ(M_ReadFromExcel(file(L"typed.xlsx"), L"表", cells, count), 1);
  EXPECT_EQ(entries(cells),
            (std::vector<std::wstring>{L"名称", L"面积", L"it's \"x\"'); --", L"0.5"}));
  // Refused here are a table without rows and, next, a row with one cell for two columns.
  EXPECT_EQ(M_WriteToExcel(file(L"none.xlsx"), L"表", columns, {}), 0);
  EXPECT_EQ(M_WriteToExcel(file(L"none.xlsx"), L"表", columns, {{CellValue::ofNumber(1)}}), 0);
  EXPECT_FALSE(fileExists(file(L"none.xlsx")));
}

TEST_F(ExcelFiles, SheetsThatOpenpyxlWroteAreReadWithTheirNamesInOrder) {
  office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
book = openpyxl.Workbook()
book.active.title = '坐标'
book.active.append(['X', None, 'Z'])
book.active.append([1, 'b', 0.25])
book.active.append([None, True, -7])
book.create_sheet('Other')
book.save(sys.argv[1])
)",
                                                      {file(L"theirs.xlsx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  CStringArray names;
  names.Add(L"kept");
  ASSERT_EQ(M_GetExcelSheetName(file(L"theirs.xlsx"), names), 1);
  // Names are appended behind what the array already holds, in the order of the sheets.
  EXPECT_EQ(entries(names), (std::vector<std::wstring>{L"kept", L"坐标", L"Other"}));

  CStringArray cells;
  int columns = 0;
  ASSERT_EQ(M_ReadFromExcel(file(L"theirs.xlsx"), L"坐标", cells, columns), 1);
  EXPECT_EQ(columns, 3);
  // An empty cell in the name row gets a name from its position, F2 for the second column, while
  // an empty data cell becomes an empty text. Booleans read as words.
  EXPECT_EQ(entries(cells), (std::vector<std::wstring>{L"X", L"F2", L"Z", L"1", L"b", L"0.25", L"",
                                                       L"TRUE", L"-7"}));
}

TEST_F(ExcelFiles, WhatCannotBeReadAppendsNothing) {
  ASSERT_TRUE(writeFileAtomically(file(L"text.xlsx"), "序号,X\n1,2\n"));
  CStringArray rows = listOf({L"A", L"A TEXT", L"'a'"});
  ASSERT_EQ(M_WriteToExcel(file(L"good.xlsx"), rows), 1);
  // The first file is plain text under a workbook's extension, the second does not exist, and the
  // third is a real workbook that lacks the sheet asked for. The column count must stay -1 in each
  // case.
  for (const wchar_t* path : {L"text.xlsx", L"missing.xlsx", L"good.xlsx"}) {
    CStringArray cells, names;
    int columns = -1;
    EXPECT_EQ(M_ReadFromExcel(file(path), L"NoSuchSheet", cells, columns), 0) << path;
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_EQ(columns, -1);
    // The good workbook would list its sheet, so the names are asked only of the other two.
    if (std::wstring(path) != L"good.xlsx") {
      EXPECT_EQ(M_GetExcelSheetName(file(path), names), 0) << path;
    }
    EXPECT_TRUE(names.IsEmpty());
  }
}

TEST_F(ExcelFiles, TheDriverListIsWalkedToItsEndOrItsFirstEmptyName) {
  struct Case {
    // A plain function pointer takes only lambdas without captures, which is why longList below is
    // static.
    std::wstring_view (*list)();
    const wchar_t* driver;
  };
  // The filler and its null take 1976 characters, which leaves 24 of the 2000 for the driver's
  // name: "Microsoft Excel Driver (" is exactly that long.
  static const std::wstring longList =
      std::wstring(1975, L'x') + L'\0' + L"Microsoft Excel Driver (*.xls)";
  // Lengths are given explicitly because a view built from the literal alone would end at its
  // first null. In the second list the empty name after "SQL Server" ends the walk before the
  // Excel driver is reached.
  const Case cases[] = {
      {[] { return std::wstring_view(L"SQL Server\0Microsoft Excel Driver (*.xls)\0\0", 44); },
       L"Microsoft Excel Driver (*.xls)"},
      {[] { return std::wstring_view(L"SQL Server\0\0Microsoft Excel Driver\0\0", 37); }, L""},
      // Without its closing empty name the walk stops at the 2000th character.
      {[] { return std::wstring_view(longList); }, L"Microsoft Excel Driver ("},
      {[] { return std::wstring_view(L"Microsoft Excel Driver", 22); }, L"Microsoft Excel Driver"},
  };
  CapturedOutput quiet;
  for (const Case& c : cases) {
    plandb::setDriverListSource(c.list);
    EXPECT_EQ(M_GetExcelDriver(), c.driver);
  }
}

TEST_F(ExcelFiles, WithoutTheDriverNothingIsReadOrWritten) {
  CStringArray rows = listOf({L"A", L"A TEXT", L"'a'"});
  ASSERT_EQ(M_WriteToExcel(file(L"good.xlsx"), rows), 1);
  // The good workbook was written before this switch, so the reads below fail for lack of a driver
  // and not of a file.
  plandb::setDriverListSource([] { return std::wstring_view(); });
  CapturedOutput out;
  CStringArray cells;
  int columns = -1;
  EXPECT_EQ(M_WriteToExcel(file(L"new.xlsx"), rows), 0);
  EXPECT_EQ(M_ReadFromExcel(file(L"good.xlsx"), L"Sheet1", cells, columns), 0);
  EXPECT_EQ(M_GetExcelSheetName(file(L"good.xlsx"), cells), 0);
  // Three calls print three messages, so each helper looks for the driver itself.
  EXPECT_EQ(out.text(),
            L"\n没有安装Microsoft Excel驱动程序!\n没有安装Microsoft Excel驱动程序!"
            L"\n没有安装Microsoft Excel驱动程序!");
  EXPECT_FALSE(fileExists(file(L"new.xlsx")));
  EXPECT_TRUE(cells.IsEmpty());
}

TEST_F(ExcelFiles, TheCatalogListsOneTableRowPerSheetCutTo255Characters) {
  CStringArray rows = listOf({L"A", L"A TEXT", L"'a'"});
  const CString path = file((std::wstring(120, L'd') + L".xlsx").c_str());
  ASSERT_EQ(M_WriteToExcel(path, L"First", rows), 1);
  // A catalog over a file that was never opened fails to open and already stands at its end.
  TableFile unopened;
  CTables closed(&unopened);
  EXPECT_EQ(closed.Open(), 0);
  EXPECT_TRUE(closed.IsEOF());

  TableFile tables;
  ASSERT_TRUE(tables.open(path));
  CTables catalog(&tables);
  // The type filter is given in lower case and still finds the row whose type is "TABLE".
  ASSERT_EQ(catalog.Open(nullptr, L"", nullptr, L"table"), 1);
  ASSERT_FALSE(catalog.IsEOF());
  EXPECT_EQ(catalog.m_strTableName, L"First");
  EXPECT_EQ(catalog.m_strTableType, L"TABLE");
  EXPECT_EQ(catalog.m_strTableQualifier, path.Left(255));
  catalog.MoveNext();
  EXPECT_TRUE(catalog.IsEOF());
  // A name that matches no sheet still opens with 1; only IsEOF() tells that the result is empty.
  // The same catalog can be opened again without closing it first.
  ASSERT_EQ(catalog.Open(nullptr, nullptr, L"Other"), 1);
  EXPECT_TRUE(catalog.IsEOF());
}

// Each pick starts from the path "kept": a pick that fails must leave it.
struct Pick {
  int (*choose)(CString&);
  int result;
  CString path;
};

void expectPicks(const std::vector<Pick>& picks) {
  for (const Pick& pick : picks) {
    CString path = L"kept";
    EXPECT_EQ(pick.choose(path), pick.result);
    EXPECT_EQ(path, pick.result ? pick.path : CString(L"kept"));
  }
}

TEST_F(ExcelFiles, ChoosersOfferXlsxAndKeepThePathWhenCancelled) {
  // The content is no workbook: choosers return a path without reading the file behind it.
  ASSERT_TRUE(writeFileAtomically(file(L"book.xlsx"), "x"));
  QueuedActions actions;
  // The actions are used up in order, one for each pick below, so the two lists must be changed
  // together. The names are typed without an extension and come back with .xlsx.
  for (const CString& action : {L"file " + quoted(file(L"book")), CString(L"click cancel"),
                                L"file " + quoted(file(L"out")), CString(L"click cancel")})
    actions.add(action);
  SilentOutput output;
  DialogRunner runner(actions, output);
  ScopedDialogRunner installed(runner);
  // FILEDIA 1 sends the choosers to the dialog, and 0 to the command line as in the next test.
  M_SetSysVar(L"FILEDIA", 1);
  expectPicks({{M_GetExcelInFileName, 1, file(L"book.xlsx")},
               {M_GetExcelInFileName, 0, L""},
               {M_GetExcelOutFileName, 1, file(L"out.xlsx")},
               {M_GetExcelOutFileName, 0, L""}});
  using ::testing::Contains;
  EXPECT_THAT(
      runner.transcript(),
      Contains(CString(
          L"choose-file open \"\" \"Microsoft Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*|\"")));
  EXPECT_THAT(
      runner.transcript(),
      Contains(CString(
          L"choose-file save \"\" \"Microsoft Excel 文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*|\"")));
}

TEST_F(ExcelFiles, WithFiledia0TheCommandLineAsksForTheFile) {
  ASSERT_TRUE(writeFileAtomically(file(L"book.xlsx"), "x"));
  M_SetSysVar(L"FILEDIA", 0);
  const std::wstring folder = folder_.path().str();
  // One answer serves each pick, in order. The quoted path loses its quotes and gains .xlsx, the
  // missing file is refused under its completed name, and a cancel or an empty answer gives up.
  // The last name keeps its own .xls and need not exist, since it is for saving.
  ScriptedAnswers answers{L"\"" + folder + L"/book\"", folder + L"/missing", L"*cancel*", L"",
                          folder + L"/new.xls"};
  CapturedOutput out;
  expectPicks({{M_GetExcelInFileName, 1, file(L"book.xlsx")},
               {M_GetExcelInFileName, 0, L""},
               {M_GetExcelOutFileName, 0, L""},
               {M_GetExcelOutFileName, 0, L""},
               {M_GetExcelOutFileName, 1, file(L"new.xls")}});
  EXPECT_NE(out.text().find(L"Enter name of Excel file to open: "), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Cannot find " + folder + L"/missing.xlsx."), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Enter name of Excel file to save: "), std::wstring::npos);
}

}  // namespace
