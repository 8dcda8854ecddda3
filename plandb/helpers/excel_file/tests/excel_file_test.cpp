// CExcelFileW on the office layer, every workbook it writes read back by openpyxl: argument
// checks, heads alone, replacing an old file only with a complete new one, the text format,
// placeholders filled over "Sheet1", used ranges read as text.
#include "plandb/helpers/excel_file/excel_file.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/package.h"
#include "host/office/tests/independent_python.h"
#include "host/office/workbook_writer.h"
#include "plandb/helpers/tests/string_lists.h"

namespace {

CellValue text(const wchar_t* t) { return CellValue::ofText(t); }

// Each test gets a fresh fixture and so its own folder, which lets tests reuse names such as
// out.xlsx without meeting each other's files.
class ExcelFile : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }

  // A template (by its content type) of the sheets given.
  CString makeTemplate(const std::vector<WorkbookSheet>& sheets,
                       const wchar_t* name = L"EXCEL表格.xlt") const {
    // Builds an ordinary workbook and then changes only the main part's content type to that of a
    // template.
    OfficePackage package;
    std::wstring why;
    // EXPECT_ rather than ASSERT_, because a fatal assertion returns without a value and cannot
    // stand in a function that returns one.
    EXPECT_TRUE(buildWorkbook(sheets, package, why)) << why;
    package.setContentType(
        "xl/workbook.xml",
        "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml");
    EXPECT_TRUE(package.save(file(name))) << package.error();
    return file(name);
  }
  CString emptyTemplate() const { return makeTemplate({{L"Sheet1", {}}}); }

  // Reads the file with an independent library, so that a mistake shared by the office layer's
  // writer and reader would still show. Each sheet gives a heading line, then one line per cell:
  // address, value, number format.
  static std::string dump(const CString& path) {
    office_test::PythonRun run = office_test::openpyxlDump(path.GetString(), true);
    EXPECT_TRUE(run.ok) << run.output;
    return run.output;
  }
  // The raw bytes, for output files that are still the plain text "old" and no workbook.
  static std::string contents(const CString& path) {
    std::string bytes;
    readWholeFile(path, bytes);
    return bytes;
  }

  TemporaryFolder folder_{L"pxa-excel-file"};
  CExcelFileW excel_;
};

TEST_F(ExcelFile, WriteSheetRefusesWhatIsNotWholeRowsOrHasNoTemplate) {
  const CString templatePath = emptyTemplate();
  struct Case {
    const wchar_t* what;
    CStringArray heads, cells;
    CString templatePath;
  };
  // Each case has one ground for refusal: seven cells are not whole rows of three, an empty head
  // list has no columns, and the last has a whole row but no template file.
  const std::vector<Case> cases = {
      {L"3 heads, 7 cells", listOf({L"a", L"b", L"c"}),
       listOf({L"1", L"2", L"3", L"4", L"5", L"6", L"7"}), templatePath},
      {L"no heads", listOf({}), listOf({}), templatePath},
      {L"no template", listOf({L"a"}), listOf({L"1"}), file(L"missing.xlt")},
  };
  // Copied on purpose: WriteSheet takes its lists by non-const reference, while the cases are
  // const.
  for (Case c : cases) {
    EXPECT_EQ(excel_.WriteSheet(c.templatePath, file(L"out.xlsx"), c.heads, c.cells, 0), 0)
        << c.what;
    EXPECT_FALSE(fileExists(file(L"out.xlsx"))) << c.what;
  }
}

TEST_F(ExcelFile, WriteSheetReplacesAnOldFileWithTheTable) {
  // Not a workbook, so a dump that succeeds below shows that the whole file was replaced.
  ASSERT_TRUE(writeFileAtomically(file(L"out.xlsx"), "old"));
  CStringArray heads = listOf({L"地块编号", L"面积"}), none;
  // No cells count as whole rows, so the heads alone are written.
  ASSERT_EQ(excel_.WriteSheet(emptyTemplate(), file(L"out.xlsx"), heads, none, 0), 1);
  EXPECT_EQ(dump(file(L"out.xlsx")), "sheet Sheet1\nA1 '地块编号' General\nB1 '面积' General\n");

  CStringArray cells = listOf({L"A-01", L"0012", L"O'Brien \"x\"", L""});
  // Four cells under two heads fill rows 2 and 3. With the text format, 0012 keeps its zeros and
  // the empty last cell still appears as a formatted one.
  ASSERT_EQ(excel_.WriteSheet(emptyTemplate(), file(L"out.xlsx"), heads, cells, 1), 1);
  EXPECT_EQ(dump(file(L"out.xlsx")),
            "sheet Sheet1\nA1 '地块编号' @\nB1 '面积' @\nA2 'A-01' @\nB2 '0012' @\n"
            "A3 'O\\'Brien \"x\"' @\nB3 '' @\n");
}

TEST_F(ExcelFile, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(writeFileAtomically(file(L"out.xlsx"), "old"));
  ASSERT_TRUE(writeFileAtomically(file(L"damaged.xlt"), "PK not really"));
  CStringArray heads = listOf({L"a"}), cells = listOf({L"1"}), names, values;
  names.Add(L"a");
  values.Add(L"b");
  // The two templates fail at different steps: the first opens but has no Sheet1, the second
  // cannot be opened as a package at all.
  for (const CString& templatePath :
       {makeTemplate({{L"Data", {{text(L"a")}}}}, L"nosheet1.xlt"), file(L"damaged.xlt")}) {
    EXPECT_EQ(excel_.WriteSheet(templatePath, file(L"out.xlsx"), heads, cells, 1), 0);
    EXPECT_EQ(excel_.FillTemplate(templatePath, file(L"out.xlsx"), names, values), 0);
    EXPECT_EQ(contents(file(L"out.xlsx")), "old");
  }
}

TEST_F(ExcelFile, FillTemplateReplacesEveryPlaceholderItFinds) {
  // The placeholder stands alone in A1, within a longer text in B1, before a percent sign in A2,
  // and on a second sheet that must stay untouched.
  const CString templatePath =
      makeTemplate({{L"Sheet1",
                     {{text(L"_[城市建设用地]_"), text(L"合计 _[城市建设用地]_ 公顷")},
                      {text(L"_<比例>_%"), CellValue::ofNumber(3)}}},
                    {L"Sheet2", {{text(L"_[城市建设用地]_")}}}});
  // The absent one must not stop those after it or spoil the result.
  CStringArray placeholders = listOf({L"_[城市建设用地]_", L"_[absent]_", L"_<比例>_"});
  CStringArray values = listOf({L"120.5", L"x", L"45.2"});
  ASSERT_EQ(excel_.FillTemplate(templatePath, file(L"filled.xlsx"), placeholders, values), 1);
  // A1 becomes the number 120.5, shown with one decimal, because nothing else is left in the cell.
  // B1 and A2 stay text, since the words around the value and the percent sign keep them from
  // reading as plain numbers.
  EXPECT_EQ(dump(file(L"filled.xlsx")),
            "sheet Sheet1\nA1 120.5 0.0\nB1 '合计 120.5 公顷' General\n"
            "A2 '45.2%' General\nB2 3 General\n"
            "sheet Sheet2\nA1 '_[城市建设用地]_' General\n");

  // Nothing found: the copy is still written, the result is 0.
  CStringArray absent = listOf({L"_[none]_"}), one = listOf({L"1"}), two = listOf({L"1", L"2"});
  EXPECT_EQ(excel_.FillTemplate(templatePath, file(L"unfilled.xlsx"), absent, one), 0);
  EXPECT_TRUE(fileExists(file(L"unfilled.xlsx")));
  // Two values for one placeholder are refused before the save, so here no file appears.
  EXPECT_EQ(excel_.FillTemplate(templatePath, file(L"unequal.xlsx"), absent, two), 0);
  EXPECT_FALSE(fileExists(file(L"unequal.xlsx")));
}

TEST_F(ExcelFile, ReadSheetTakesTheUsedRangeAsText) {
  std::wstring why;
  const CellValue none;
  // The second sheet's values lie in C3:E5, behind two empty rows and two empty columns, and it is
  // not the first sheet, so it has to be found by name.
  ASSERT_TRUE(writeWorkbook(file(L"in.xlsx"),
                            {{L"First", {{text(L"x")}}},
                             {L"数据",
                              {{},
                               {},
                               {none, none, text(L"名称"), none, text(L"面积")},
                               {none, none, text(L"A-01"), none, CellValue::ofNumber(0.1)},
                               {none, none, none, CellValue::ofNumber(12)}}},
                             {L"Empty", {}}},
                            why))
      << why;
  CStringArray names;
  ASSERT_EQ(excel_.GetSheetNames(file(L"in.xlsx"), names), 1);
  EXPECT_EQ(entries(names), (std::vector<std::wstring>{L"First", L"数据", L"Empty"}));

  CStringArray heads, cells;
  ASSERT_EQ(excel_.ReadSheet(file(L"in.xlsx"), L"数据", heads, cells), 1);
  EXPECT_EQ(entries(heads), (std::vector<std::wstring>{L"名称", L"", L"面积"}));
  // Two rows of three: the gaps at D4, C5 and E5 come back as "", which keeps every row as wide as
  // the heads.
  EXPECT_EQ(entries(cells), (std::vector<std::wstring>{L"A-01", L"", L"0.1", L"", L"12", L""}));

  // One sheet exists but holds no cell, the other does not exist; both answer 0 and append
  // nothing.
  for (const wchar_t* sheet : {L"Empty", L"Missing"}) {
    CStringArray h, c;
    EXPECT_EQ(excel_.ReadSheet(file(L"in.xlsx"), sheet, h, c), 0) << sheet;
    EXPECT_TRUE(h.IsEmpty() && c.IsEmpty()) << sheet;
  }
  CStringArray missing;
  EXPECT_EQ(excel_.GetSheetNames(file(L"absent.xlsx"), missing), 0);
}

TEST_F(ExcelFile, WhatWriteSheetWroteReadsBack) {
  CStringArray heads = listOf({L"编号", L"说明"}),
               cells = listOf({L"1", L"它's \"ok\"", L"2", L""});
  // Format 0 lets "1" and "2" be stored as numbers, which must read back as the same texts. The
  // empty last cell survives because the head above it keeps its column in the used range.
  ASSERT_EQ(excel_.WriteSheet(emptyTemplate(), file(L"round.xlsx"), heads, cells, 0), 1);
  CStringArray readHeads, readCells;
  // The lower-case name checks that sheets are found ignoring case.
  ASSERT_EQ(excel_.ReadSheet(file(L"round.xlsx"), L"sheet1", readHeads, readCells), 1);
  EXPECT_EQ(entries(readHeads), entries(heads));
  EXPECT_EQ(entries(readCells), entries(cells));
}

}  // namespace
