// Workbooks and templates changed in place, read back by openpyxl: templates saved as
// workbooks with their other parts kept, string cells, entries that are numbers, the text
// format, case-free replacing.
#include "host/office/workbook_editor.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/tests/cell_printing.h"
#include "host/office/tests/independent_python.h"
#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"

namespace {

// The content type of xl/workbook.xml is what tells a template from a workbook inside the package;
// makeTemplate() sets this one, and saving through the editor has to turn it into the one below.
constexpr const char* kTemplateType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr const char* kWorkbookType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr const char* kExtraPart = "docProps/custom.xml";

using office_test::text;

// The tests share one pattern: write a package into the folder, change it through WorkbookEditor,
// save under another name, and compare what openpyxl finds there with a literal dump.
class WorkbookEditing : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }

  // A template of two sheets with shared strings, a number and a part no workbook reader knows.
  CString makeTemplate() const {
    // The workbook is built in memory first, so that its content type can be changed and the extra
    // part added before anything is saved.
    OfficePackage package;
    std::wstring why;
    // EXPECT is used here because gtest's ASSERT macros return without a value, which a function
    // returning a CString cannot do.
    EXPECT_TRUE(buildWorkbook({{L"Sheet1",
                                {{text(L"标题 [名称]"), CellValue::ofNumber(2.5)},
                                 {text(L"[名称]"), CellValue{}, text(L"keep")}}},
                               {L"Other", {{text(L"[名称]")}}}},
                              package, why))
        << why;
    package.setContentType("xl/workbook.xml", kTemplateType);
    package.put(kExtraPart, "<Properties>kept</Properties>", "application/x-custom+xml");
    // The name ends in .xlt although the bytes are an OOXML package. The tests open it all the
    // same, so the editor must not go by the extension.
    CString path = file(L"EXCEL表格.xlt");
    EXPECT_TRUE(package.save(path)) << package.error();
    return path;
  }

  // Passing true makes the dump print each cell's number format after its value. Empty cells are
  // left out, so a gap in the expected text means that no cell is there.
  static std::string dump(const CString& path) {
    office_test::PythonRun run = office_test::openpyxlDump(path.GetString(), true);
    EXPECT_TRUE(run.ok) << run.output;
    return run.output;
  }

  TemporaryFolder folder_{L"pxa-workbook-editing"};
};

TEST_F(WorkbookEditing, ATemplateIsSavedAsAWorkbookWithItsOtherPartsKept) {
  WorkbookEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  ASSERT_EQ(editor.sheetNames(), (std::vector<std::wstring>{L"Sheet1", L"Other"}));
  // Sheet names are matched without regard to case, and an unknown name gives -1, not an error.
  EXPECT_EQ(editor.findSheet(L"sheet1"), 0);
  EXPECT_EQ(editor.findSheet(L"Sheet2"), -1);
  // Out of order, over a number, between existing cells, and far below.
  ASSERT_TRUE(editor.setText(0, {5, 1}, L" far "));
  // Positions are zero-based, row first: {0, 1} is B1, which held the number 2.5 and must become a
  // string cell.
  ASSERT_TRUE(editor.setText(0, {0, 1}, L"over a number"));
  // B2 did not exist, so it has to be put between A2 and C2; the text carries both kinds of quote.
  ASSERT_TRUE(editor.setText(0, {1, 1}, L"O'Brien \"甲\""));
  ASSERT_TRUE(editor.setText(0, {0, 3}, L"<&>"));
  // kSheetRows is one past the last zero-based row. The refusal leaves the editor usable: the save
  // below succeeds and holds the earlier changes.
  EXPECT_FALSE(editor.setText(0, {kSheetRows, 0}, L"beyond"));
  ASSERT_TRUE(editor.save(file(L"out.xlsx"))) << editor.error();

  EXPECT_EQ(dump(file(L"out.xlsx")),
            "sheet Sheet1\n"
            "A1 '标题 [名称]' General\nB1 'over a number' General\nD1 '<&>' General\n"
            "A2 '[名称]' General\nB2 'O\\'Brien \"甲\"' General\nC2 'keep' General\n"
            "B6 ' far ' General\n"
            "sheet Other\nA1 '[名称]' General\n");
  OfficePackage saved;
  ASSERT_TRUE(saved.open(file(L"out.xlsx"))) << saved.error();
  // Saving changed the type of the main part, while the part the editor does not know kept both
  // its bytes and its own type.
  EXPECT_EQ(saved.contentType("xl/workbook.xml"), kWorkbookType);
  std::string extra;
  ASSERT_TRUE(saved.read(kExtraPart, extra));
  EXPECT_EQ(extra, "<Properties>kept</Properties>");
  EXPECT_EQ(saved.contentType(kExtraPart), "application/x-custom+xml");
}

TEST_F(WorkbookEditing, TheTextFormatReachesEveryCellOldAndNew) {
  WorkbookEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  ASSERT_TRUE(editor.setTextFormat(0)) << editor.error();
  // Neither row 4 nor its cell existed when the format was set, so the format has to reach cells
  // made later too.
  ASSERT_TRUE(editor.setText(0, {3, 0}, L"0012"));
  ASSERT_TRUE(editor.save(file(L"text.xlsx"))) << editor.error();
  // B1 is still the number 2.5: the format @ changes how a cell is shown, not the value it already
  // has. The other sheet stays General.
  EXPECT_EQ(dump(file(L"text.xlsx")),
            "sheet Sheet1\n"
            "A1 '标题 [名称]' @\nB1 2.5 @\nA2 '[名称]' @\nC2 'keep' @\nA4 '0012' @\n"
            "sheet Other\nA1 '[名称]' General\n");
}

TEST_F(WorkbookEditing, ReplacingIgnoresCaseAndStaysOnItsSheet) {
  WorkbookEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  ASSERT_TRUE(editor.setText(0, {2, 0}, L"Keep KEEP"));
  // A1 and A2 match. The same text on the sheet Other is neither counted nor changed.
  EXPECT_EQ(editor.replaceText(0, L"[名称]", L"用地"), 2);
  // The result counts cells, not occurrences: C2 has one match and A3 has two, which gives 2, and
  // both words in A3 are replaced.
  EXPECT_EQ(editor.replaceText(0, L"kEEp", L"新"), 2);
  EXPECT_EQ(editor.replaceText(0, L"absent", L"x"), 0);
  ASSERT_TRUE(editor.save(file(L"replaced.xlsx"))) << editor.error();
  EXPECT_EQ(dump(file(L"replaced.xlsx")),
            "sheet Sheet1\n"
            "A1 '标题 用地' General\nB1 2.5 General\nA2 '用地' General\nC2 '新' General\n"
            "A3 '新 新' General\n"
            "sheet Other\nA1 '[名称]' General\n");
}

TEST_F(WorkbookEditing, EntriesThatReadAsNumbersAreNumbersInTheirCellsFormat) {
  OfficePackage package;
  std::wstring why;
  // The second argument of ofNumber is the count of decimals, so B1 starts with the format 0.000.
  ASSERT_TRUE(buildWorkbook(
      {{L"Sheet1",
        {{text(L"[面积]"), CellValue::ofNumber(1, 3), text(L"代码 [面积]")}, {text(L"head")}}}},
      package, why))
      << why;
  ASSERT_TRUE(package.save(file(L"formats.xlsx"))) << package.error();
  WorkbookEditor editor;
  ASSERT_TRUE(editor.open(file(L"formats.xlsx"))) << editor.error();
  // A general cell shows the decimals typed; a cell of its own number format keeps it.
  ASSERT_TRUE(editor.setEntry(0, {1, 1}, L"12.50"));
  ASSERT_TRUE(editor.setEntry(0, {1, 2}, L"7"));
  // B1 keeps 0.000 although the entry has one decimal; B2 above was General and took 0.00 from
  // 12.50, and C2 stays General as 7 has no decimals.
  ASSERT_TRUE(editor.setEntry(0, {0, 1}, L"2.5"));
  // A leading zero, a letter, an inner dash or an exponent keeps an entry a text, so codes are not
  // turned into numbers.
  for (int column = 3; const wchar_t* code : {L"0101", L"R2", L"A-01", L"1e5"})
    ASSERT_TRUE(editor.setEntry(0, {1, column++}, code));
  // A1 was the placeholder alone, so its new text 0.80 is stored as a number with two decimals. C1
  // has other words around it and stays a text.
  EXPECT_EQ(editor.replaceText(0, L"[面积]", L"0.80"), 2);
  ASSERT_TRUE(editor.save(file(L"entries.xlsx"))) << editor.error();
  EXPECT_EQ(dump(file(L"entries.xlsx")),
            "sheet Sheet1\n"
            "A1 0.8 0.00\nB1 2.5 0.000\nC1 '代码 0.80' General\n"
            "A2 'head' General\nB2 12.5 0.00\nC2 7 General\nD2 '0101' General\nE2 'R2' General\n"
            "F2 'A-01' General\nG2 '1e5' General\n");
  // Read back, a number shows as it was typed.
  std::unique_ptr<WorkbookReader> workbook = openWorkbook(file(L"entries.xlsx"), why);
  ASSERT_TRUE(workbook) << why;
  SheetCells cells;
  ASSERT_TRUE(workbook->readSheet(0, cells));
  // Cells come row by row: A1, B1, C1, A2, B2, so index 4 is B2.
  EXPECT_EQ(cells[0].value.displayText(), L"0.80");
  EXPECT_EQ(cells[4].value.displayText(), L"12.50");
}

TEST_F(WorkbookEditing, EntriesInTextFormattedCellsStayTexts) {
  WorkbookEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  ASSERT_TRUE(editor.setTextFormat(0)) << editor.error();
  // The same entry becomes a number in a General cell; here the format @ set beforehand decides,
  // also for a cell that is new.
  ASSERT_TRUE(editor.setEntry(0, {3, 0}, L"12.50"));
  ASSERT_TRUE(editor.save(file(L"text entries.xlsx"))) << editor.error();
  EXPECT_NE(dump(file(L"text entries.xlsx")).find("A4 '12.50' @\n"), std::string::npos);
}

TEST_F(WorkbookEditing, DamagedWorkbooksAreRefused) {
  WorkbookEditor notAPackage;
  ASSERT_TRUE(writeFileAtomically(file(L"plain.xlsx"), "just text"));
  EXPECT_FALSE(notAPackage.open(file(L"plain.xlsx")));

  OfficePackage package;
  std::wstring why;
  // A valid package is built first and only its sheet part is replaced, with rows in falling order
  // and elements left unclosed, so the damage lies in the sheet and not in the package.
  ASSERT_TRUE(buildWorkbook({{L"Sheet1", {{text(L"a")}}}}, package, why)) << why;
  package.put("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"2\"/><row r=\"1\"/>");
  ASSERT_TRUE(package.save(file(L"broken.xlsx")));
  WorkbookEditor broken;
  // Opening succeeds, so damage inside a sheet shows up at the first change to it. Callers have to
  // check each edit, not just open().
  ASSERT_TRUE(broken.open(file(L"broken.xlsx"))) << broken.error();
  EXPECT_FALSE(broken.setText(0, {0, 0}, L"x"));
  // -1 means failure, as distinct from 0, which means that nothing matched.
  EXPECT_EQ(broken.replaceText(0, L"a", L"b"), -1);
}

}  // namespace
