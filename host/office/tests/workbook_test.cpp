// Workbooks written and read back by us and by openpyxl, legacy workbooks written by xlwt, and
// damaged workbooks refused.
#include "host/office/workbook.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/cell_text_limit.h"
#include "host/office/package.h"
#include "host/office/tests/cell_printing.h"
#include "host/office/tests/independent_python.h"
#include "host/office/workbook_writer.h"

namespace {

using office_test::openpyxlDump;
using office_test::runPython;

using office_test::number;
using office_test::text;

// Texts that XML would spoil if written as they are.
const std::vector<CellValue> kAwkwardTexts = {
    text(L"地块编号"),
    text(L"O'Brien, \"quoted\""),
    text(L"  blanks at both ends  "),
    text(L"a\ttab\nand lines"),
    text(L"_x0041_ stays"),
    text(L"<&>"),
    text(L""),
    text(L"\U0001F600 beyond 16 bits"),
};
// Texts that only the OOXML escapes hold (openpyxl 3.0 leaves them escaped).
const std::vector<CellValue> kEscapedTexts = {text(L"\x01\x1F control"), text(L"lines\r\n")};

// The samples cover each kind of cell, with an empty one at the start of a row, and numbers both
// huge and tiny. All the awkward texts stand in one row, so they land in A1 to H1 of the second
// sheet.
std::vector<WorkbookSheet> sampleSheets() {
  return {
      {L"数据",
       {{text(L"名称"), text(L"X"), text(L"Y")},
        {text(L"甲"), number(0.1), number(-1e300)},
        {CellValue{}, number(12), CellValue::ofBoolean(true)},
        {CellValue::ofError(L"#DIV/0!"), CellValue::ofBoolean(false), number(1e-7)}}},
      {L"Texts", {kAwkwardTexts}},
  };
}

// Each test gets its own fixture object and writes the workbooks it needs into folder_; the
// damaged samples are read from the source tree instead.
class Workbooks : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }
  TemporaryFolder folder_{L"pxa-workbooks"};
};

// A failure is recorded here but does not stop the test, and the result may then be null, so
// callers must check the pointer before they use it.
std::unique_ptr<WorkbookReader> reopen(const CString& path) {
  std::wstring why;
  auto workbook = openWorkbook(path, why);
  EXPECT_TRUE(workbook) << why;
  return workbook;
}

TEST_F(Workbooks, WhatWeWriteReadsBackCellForCell) {
  std::wstring why;
  std::vector<WorkbookSheet> sheets = sampleSheets();
  // These texts are added in this test alone, since our own reader undoes the escapes that
  // openpyxl would show as written.
  sheets.push_back({L"Escaped", {kEscapedTexts}});
  ASSERT_TRUE(writeWorkbook(file(L"out.xlsx"), sheets, why)) << why;
  auto workbook = reopen(file(L"out.xlsx"));
  ASSERT_TRUE(workbook);
  ASSERT_EQ(workbook->sheetNames(), (std::vector<std::wstring>{L"数据", L"Texts", L"Escaped"}));
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    SheetCells cells;
    ASSERT_TRUE(workbook->readSheet(s, cells)) << workbook->error();
    SheetCells expected;
    // Empty cells are skipped, as the reader reports just the cells that hold something, row by
    // row. An empty text is not an empty cell: text(L"") has to come back.
    for (std::size_t r = 0; r < sheets[s].rows.size(); ++r)
      for (std::size_t c = 0; c < sheets[s].rows[r].size(); ++c)
        if (sheets[s].rows[r][c].kind != CellKind::Empty)
          expected.push_back(SheetCell{{int(r), int(c)}, sheets[s].rows[r][c]});
    EXPECT_EQ(cells, expected);
  }
}

TEST_F(Workbooks, OpenpyxlReadsOurNamesTypesAndTexts) {
  std::wstring why;
  ASSERT_TRUE(writeWorkbook(file(L"out.xlsx"), sampleSheets(), why)) << why;
  // Without the second argument the dump prints the Python type of each value in place of its
  // format.
  office_test::PythonRun run = openpyxlDump(file(L"out.xlsx").GetString());
  ASSERT_TRUE(run.ok) << run.output;
  // Numbers have one kind on our side, but openpyxl gives int for 12 and float for 0.1. The error
  // arrives as a str, and G1 shows that an empty text is still written as a cell.
  const std::string expected =
      "sheet 数据\n"
      "A1 str '名称'\nB1 str 'X'\nC1 str 'Y'\n"
      "A2 str '甲'\nB2 float 0.1\nC2 float -1e+300\n"
      "B3 int 12\nC3 bool True\n"
      "A4 str '#DIV/0!'\nB4 bool False\nC4 float 1e-07\n"
      "sheet Texts\n"
      "A1 str '地块编号'\nB1 str 'O\\'Brien, \"quoted\"'\nC1 str '  blanks at both ends  '\n"
      "D1 str 'a\\ttab\\nand lines'\nE1 str '_x0041_ stays'\nF1 str '<&>'\nG1 str ''\n"
      "H1 str '😀 beyond 16 bits'\n";
  EXPECT_EQ(run.output, expected);
}

TEST_F(Workbooks, WeReadWhatOpenpyxlWrote) {
  // The sheet First is made second but inserted at index 0, so the names must follow the order of
  // the book and not the order of creation.
  office_test::PythonRun run = runPython(R"(import sys, openpyxl
book = openpyxl.Workbook()
first = book.active
first.title = 'Second'
book.create_sheet('First', 0)
first.append(['名称', 'X', None, 'flag'])
first.append(['甲', 1.5, None, True])
first.append([None, -3, None, False])
first['E5'] = ' padded '
book.save(sys.argv[1])
)",
                                         {file(L"theirs.xlsx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  auto workbook = reopen(file(L"theirs.xlsx"));
  ASSERT_TRUE(workbook);
  EXPECT_EQ(workbook->sheetNames(), (std::vector<std::wstring>{L"First", L"Second"}));
  SheetCells cells;
  ASSERT_TRUE(workbook->readSheet(1, cells)) << workbook->error();
  // None leaves no cell behind, so column C is missing, and row 4 is skipped altogether: E5 comes
  // straight after row 3 as {4, 4}.
  const SheetCells expected = {
      {{0, 0}, text(L"名称")},     {{0, 1}, text(L"X")},
      {{0, 3}, text(L"flag")},     {{1, 0}, text(L"甲")},
      {{1, 1}, number(1.5)},       {{1, 3}, CellValue::ofBoolean(true)},
      {{2, 1}, number(-3)},        {{2, 3}, CellValue::ofBoolean(false)},
      {{4, 4}, text(L" padded ")},
  };
  EXPECT_EQ(cells, expected);
  // The vector still holds the nine cells of the other sheet, so this also shows that readSheet()
  // replaces its contents and does not append.
  ASSERT_TRUE(workbook->readSheet(0, cells));
  EXPECT_TRUE(cells.empty());
}

TEST_F(Workbooks, LegacyWorkbooksAreReadThroughFreexl) {
  office_test::PythonRun run = runPython(R"(import sys, xlwt
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('坐标')
sheet.write(0, 0, '序号')
sheet.write(0, 1, 'X')
sheet.write(1, 0, 1)
sheet.write(1, 1, 512345.25)
book.add_sheet('Other')
book.save(sys.argv[1])
)",
                                         {file(L"old.xls").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  auto workbook = reopen(file(L"old.xls"));
  ASSERT_TRUE(workbook);
  EXPECT_EQ(workbook->sheetNames(), (std::vector<std::wstring>{L"坐标", L"Other"}));
  SheetCells cells;
  ASSERT_TRUE(workbook->readSheet(0, cells)) << workbook->error();
  // The order is A1, B1, A2, B2, so indexes 2 and 3 are the second row.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].value, text(L"序号"));
  // The legacy number is shown as 1, without a decimal part.
  EXPECT_EQ(cells[2].value.displayText(), L"1");
  EXPECT_EQ(cells[3].at, (CellPosition{1, 1}));
  EXPECT_EQ(cells[3].value, number(512345.25));
}

// A workbook damaged so that the legacy library reads past its buffers (a fuzzer's find): the
// library reads in a process of its own, which alone goes down, and the workbook is told damaged.
TEST_F(Workbooks, AWorkbookThatOverrunsTheLegacyLibraryIsToldDamaged) {
  std::wstring why;
  // The damage is told at opening here, with no reader returned, unlike the next sample, which
  // opens and fails when its sheet is read.
  EXPECT_FALSE(openWorkbook(CString(PXA_SOURCE_DIR "/host/office/tests/data/overrun.xls"), why));
  EXPECT_EQ(why, L"the legacy workbook is damaged");
}

// A sheet that claims billions of rows (a fuzzer's find) is damaged, not billions of empty rows
// visited.
TEST_F(Workbooks, ASheetLargerThanTheFormatHoldsIsToldDamaged) {
  auto workbook = reopen(CString(PXA_SOURCE_DIR "/host/office/tests/data/huge_sheet.xls"));
  ASSERT_TRUE(workbook);
  SheetCells cells;
  EXPECT_FALSE(workbook->readSheet(0, cells));
  EXPECT_EQ(workbook->error(), L"the sheet cannot be read");
}

// The bound on a cell's text is a setting, and legacy workbooks are held to it as well.
TEST_F(Workbooks, TheBoundOnACellsTextIsASettingForBothKinds) {
  // The text has four characters of three UTF-8 bytes each, 12 bytes in all: it just fits a bound
  // of 12 and is one byte too long for 11.
  office_test::PythonRun run = runPython(R"(import sys, xlwt
book = xlwt.Workbook(encoding='utf-8')
book.add_sheet('坐标').write(0, 0, '规划用地')
book.save(sys.argv[1])
)",
                                         {file(L"old.xls").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  std::wstring why;
  ASSERT_TRUE(writeWorkbook(file(L"new.xlsx"), {{L"坐标", {{text(L"规划用地")}}}}, why)) << why;
  struct Case {
    const wchar_t* file;
    const wchar_t* why;  // at a bound of 11 bytes: the text takes 12
  };
  // The messages differ because the texts are held in different places: the legacy reader can name
  // the sheet, while an .xlsx keeps them in a shared part outside the sheets.
  for (const Case& c :
       {Case{L"old.xls", L"a cell of the sheet 坐标 holds a text of more than 11 bytes"},
        Case{L"new.xlsx",
             L"the part xl/sharedStrings.xml holds a text of more "
             L"than 11 bytes"}}) {
    for (std::size_t bound : {std::size_t(12), std::size_t(11)}) {
      // The bound is set for the whole process, not for one workbook, and it is set before opening
      // so that it holds for all of the reading.
      setWorkbookCellTextLimit(bound);
      auto workbook = reopen(file(c.file));
      SheetCells cells;
      // The null check comes first, as reopen() may have failed.
      const bool read = workbook && workbook->readSheet(0, cells);
      // The default is put back before the ASSERT below, which could leave the test early and let
      // the small bound leak into later tests.
      setWorkbookCellTextLimit(kDefaultCellTextLimit);
      ASSERT_TRUE(workbook);
      // The bound is inclusive. Opening succeeds at both values, so the refusal comes from reading
      // the sheet.
      EXPECT_EQ(read, bound == 12) << c.file;
      if (bound == 11) { EXPECT_EQ(workbook->error(), c.why); }
    }
  }
}

TEST_F(Workbooks, AFileOfAnotherKindIsNoWorkbook) {
  // The content is plain comma-separated text under an .xlsx name, so the name alone must not be
  // enough to pass.
  ASSERT_TRUE(writeFileAtomically(file(L"notes.xlsx"), "序号,X,Y\n1,2,3\n"));
  std::wstring why;
  EXPECT_FALSE(openWorkbook(file(L"notes.xlsx"), why));
  EXPECT_EQ(why, L"not a workbook");
  // For a missing file just the refusal is checked, not the wording.
  EXPECT_FALSE(openWorkbook(file(L"missing.xlsx"), why));
}

TEST_F(Workbooks, AWriteReplacesTheOldFileWholeAndAFailedOneLeavesIt) {
  std::wstring why;
  ASSERT_TRUE(writeWorkbook(file(L"out.xlsx"), sampleSheets(), why)) << why;
  std::string before;
  // The bytes are kept so that the file can be compared after the refused writes, which all aim at
  // this same path.
  ASSERT_TRUE(readWholeFile(file(L"out.xlsx"), before));

  struct Case {
    std::vector<WorkbookSheet> sheets;
    const wchar_t* why;
  };
  // Where the reason is null, any message will do. The 32 letters are one more than the 31 Excel
  // allows in a sheet name, 16385 cells are one more than the 16384 columns of a sheet, and Sheet1
  // and SHEET1 clash because names are compared without case.
  const Case refused[] = {
      {{}, L"a workbook needs a sheet"},
      {{{L"a[1]", {}}}, L"\"a[1]\" is no sheet name"},
      {{{L"'quoted'", {}}}, L"\"'quoted'\" is no sheet name"},
      {{{std::wstring(32, L'x'), {}}}, nullptr},
      {{{L"Sheet1", {}}, {L"SHEET1", {}}}, L"the sheet name \"SHEET1\" is there twice"},
      {{{L"Sheet1", {{number(NAN)}}}}, L"the sheet \"Sheet1\" has a number that is not finite"},
      {{{L"Sheet1", {std::vector<CellValue>(16385, number(1))}}}, nullptr},
  };
  for (const Case& c : refused) {
    // Cleared on each round, so a message found afterwards must come from this write and not from
    // the case before.
    why.clear();
    EXPECT_FALSE(writeWorkbook(file(L"out.xlsx"), c.sheets, why));
    if (c.why) { EXPECT_EQ(why, c.why); }
    EXPECT_FALSE(why.empty());
  }
  std::string after;
  ASSERT_TRUE(readWholeFile(file(L"out.xlsx"), after));
  // Equal bytes show that no refused write touched the file, not even in part.
  EXPECT_EQ(after, before);

  // A valid write then replaces all the sheets: the old names are gone, not merged with the new
  // one.
  ASSERT_TRUE(writeWorkbook(file(L"out.xlsx"), {{L"Only", {{text(L"new")}}}}, why)) << why;
  auto workbook = reopen(file(L"out.xlsx"));
  ASSERT_TRUE(workbook);
  EXPECT_EQ(workbook->sheetNames(), std::vector<std::wstring>{L"Only"});
  EXPECT_EQ(listFolder(folder_.path()).size(), 1u);  // no temporary file left beside it
}

}  // namespace
