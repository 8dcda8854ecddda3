// The office templates the build packs into each data folder: the workbook's "Sheet1" takes a
// table, the document's "[表名]" and one-cell table grow into a whole table; both read back by
// openpyxl and python-docx.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/office/document_editor.h"
#include "host/office/tests/independent_python.h"
#include "plandb/helpers/excel_file/excel_file.h"

namespace {

CString dataFile(const wchar_t* folder, const wchar_t* name) {
  return joinPath(joinPath(CString(PXA_SOURCE_DIR), L"dist/data"), CString(folder) + L"/" + name);
}

// The parameter is the name of a data folder, so each test runs once per folder against that
// folder's own templates. Output goes to a temporary folder and the templates are only read.
class OfficeTemplates : public ::testing::TestWithParam<const wchar_t*> {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }
  TemporaryFolder folder_{L"pxa-office-templates"};
};

TEST_P(OfficeTemplates, TheWorkbookTakesATable) {
  CStringArray heads, cells;
  heads.Add(L"地块编号");
  heads.Add(L"面积");
  cells.Add(L"A-01");
  cells.Add(L"1.5");
  CExcelFileW excel;
  // The two heads set the width, so the two cells form one row beneath them. The cell given as the
  // text 1.5 must be stored as a number, which the float in the dump confirms, while A-01 stays
  // text.
  ASSERT_EQ(
      excel.WriteSheet(dataFile(GetParam(), L"EXCEL表格.xlt"), file(L"out.xlsx"), heads, cells, 0),
      1);
  office_test::PythonRun run = office_test::openpyxlDump(file(L"out.xlsx").GetString());
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output,
            "sheet Sheet1\nA1 str '地块编号'\nB1 str '面积'\nA2 str 'A-01'\nB2 float 1.5\n");
}

TEST_P(OfficeTemplates, TheDocumentGrowsItsTable) {
  DocumentEditor document;
  ASSERT_TRUE(document.open(dataFile(GetParam(), L"WORD表格.dot"))) << document.error();
  ASSERT_EQ(document.tableCount(), 1);
  EXPECT_EQ(document.replaceText(L"[表名]", L"用地平衡表"), 1);
  // The template's table has a single cell. One column and one row are added before any text is
  // set, because cells up to (1, 1) must exist for the loop.
  ASSERT_TRUE(document.insertColumns(0, 0, 1));
  ASSERT_TRUE(document.insertRows(0, 0, 1));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      ASSERT_TRUE(document.setCellText(0, r, c, std::to_wstring(r) + L"," + std::to_wstring(c)));
  ASSERT_TRUE(document.markFieldsForUpdate());
  ASSERT_TRUE(document.save(file(L"out.docx"))) << document.error();
  // Empty paragraphs are skipped in the listing, so it shows just the replaced title, followed by
  // the table row by row.
  office_test::PythonRun run = office_test::runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
print([p.text for p in d.paragraphs if p.text])
for row in d.tables[0].rows:
    print([c.text for c in row.cells])
)",
                                                      {file(L"out.docx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output, "['用地平衡表']\n['0,0', '0,1']\n['1,0', '1,1']\n");
}

INSTANTIATE_TEST_SUITE_P(EachDataFolder, OfficeTemplates,
                         ::testing::Values(L"Code2011", L"Code1990", L"Village"));

}  // namespace
