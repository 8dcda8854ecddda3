// Plain tables drawn as host tables and written to Excel, and the output file's kind.
#include "rgix/indexes/reports/table_output.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/table.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/tests/reports_fixture.h"

namespace {

using reportstest::ReportsTest;

// The kinds are 1 for a workbook, 2 for a document and 0 for anything else. A dot in a folder name
// does not count, and neither does a bare "xls" without a dot.
TEST(TableOutKind, TakesTheExtensionWithoutRegardToCase) {
  struct Case {
    const wchar_t* path;
    int kind;
  };
  for (const Case& c :
       {Case{L"a.xls", 1}, Case{L"a.XLS", 1}, Case{L"b.xlsx", 1}, Case{L"c.doc", 2},
        Case{L"c.Docx", 2}, Case{L"d.txt", 0}, Case{L"dir.xls/e", 0}, Case{L"xls", 0}})
    EXPECT_EQ(rgix::M_TableOutKind(c.path), c.kind) << c.path;
}

class TableOutput : public ReportsTest {
 protected:
  CStringArray heads = listOf({L"地块编号", L"用地代码", L"用地面积(㎡)"});
  // Cells are a flat list, row by row; with three heads these six make two rows.
  CStringArray cells = listOf({L"A-01", L"R2", L"1000.00", L"A-02", L"B1", L"250.50"});

  // Gives the last table found, or a null id when there is none; it does not check that there is
  // only one.
  AcDbObjectId onlyTable() {
    AcDbObjectId found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<AcDbTable> table(id, AcDb::kForRead);
      if (table) found = id;
    }
    return found;
  }
  // Chooses the file, checks its kind and writes the table into it: its path.
  CString writeChosen(const wchar_t* name, int expectedKind) {
    // The path and kind given by the chooser are passed on to the writer, as a command would do.
    int kind = 0;
    CString path;
    chooseFile(name);
    EXPECT_EQ(rgix::M_GetTableOutFile(path, kind), 1);
    EXPECT_EQ(kind, expectedKind);
    // Capturing starts after the chooser, so the exact comparison below sees only what the writer
    // prints.
    CapturedOutput out;
    EXPECT_EQ(rgix::M_OutTableByTemplate(path, kind, L"用地表", heads, cells), 1);
    EXPECT_EQ(out.text(), L"\n输出成功!");
    return path;
  }
  AcDbObjectId styleNamed(const wchar_t* name) {
    AcDbObjectId id;
    M_GetTextstyleId(name, id);
    return id;
  }
};

TEST_F(TableOutput, ADrawnTableHasATitleRowWithoutGridAndItsRowsTwiceTheTextHeight) {
  // The last check of this test looks at this layer, which must be off after the table is drawn.
  M_GetLayerText(L"Defpoints", 1);
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  ASSERT_EQ(rgix::M_DrawTableInDwg(layer, AcGePoint3d(5, 6, 0), L"用地表", heads, cells), 1);
  Opened<AcDbTable> table(onlyTable(), AcDb::kForRead);
  ASSERT_TRUE(table);
  // One title row, one head row and two rows of cells.
  ASSERT_EQ(table->numRows(), 4);
  ASSERT_EQ(table->numColumns(), 3);
  EXPECT_EQ(CString(table->layer()), layer);
  EXPECT_EQ(table->position(), AcGePoint3d(5, 6, 0));
  int r0, r1, c0, c1;
  // The title cell must span columns 0 to 2, the whole width of the table.
  ASSERT_TRUE(table->isMergedCell(0, 0, &r0, &r1, &c0, &c1));
  EXPECT_EQ(c1, 2);
  EXPECT_EQ(table->textString(0, 0), L"用地表");
  // With a text height of 3.5, rows are 2 x 3.5 = 7 high and the title row is twice that, 14; the
  // title's own text is 1.5 x 3.5 = 5.25.
  EXPECT_DOUBLE_EQ(table->rowHeight(0), 14.0);
  const AcDbObjectId heiti = styleNamed(L"黑体"), songti = styleNamed(L"宋体");
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      const bool title = r == 0;
      if (!title) { EXPECT_DOUBLE_EQ(table->rowHeight(r), 7.0); }
      // In the title row only the first cell carries the text, the others being merged into it, so
      // text properties are checked there alone. Grid lines are checked on every cell.
      if (c == 0 || !title) {
        EXPECT_DOUBLE_EQ(table->textHeight(r, c), title ? 5.25 : 3.5);
        EXPECT_EQ(table->textStyle(r, c), title ? heiti : songti);
        EXPECT_EQ(table->alignment(r, c), AcDb::kMiddleCenter);
      }
      for (AcDb::CellEdgeMask edge :
           {AcDb::kTopMask, AcDb::kRightMask, AcDb::kBottomMask, AcDb::kLeftMask})
        EXPECT_EQ(table->gridVisibility(r, c, edge), title ? AcDb::kInvisible : AcDb::kVisible);
    }
  EXPECT_EQ(table->textString(1, 2), L"用地面积(㎡)");
  EXPECT_EQ(table->textString(3, 2), L"250.50");
  // Drawing has a lasting effect on the drawing's settings: the title's style becomes the current
  // text style.
  EXPECT_EQ(drawing.db.textstyle(), heiti);
  AcDbObjectId layerId;
  {
    Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForRead);
    ASSERT_EQ(layers->getAt(L"Defpoints", layerId), Acad::eOk);
  }
  Opened<AcDbLayerTableRecord> defpoints(layerId, AcDb::kForRead);
  EXPECT_TRUE(defpoints->isOff());
}

TEST_F(TableOutput, NothingIsDrawnWithoutTitleOrColumnsAndOnlyWholeRowsAreDrawn) {
  CStringArray none;
  // An empty title is refused, and so is an empty list of heads, before anything is added to model
  // space.
  EXPECT_EQ(rgix::M_DrawTableInDwg(L"0", AcGePoint3d(), L"", heads, cells), 0);
  EXPECT_EQ(rgix::M_DrawTableInDwg(L"0", AcGePoint3d(), L"表", none, cells), 0);
  EXPECT_TRUE(onlyTable().isNull());
  // Seven cells over three columns give 7 / 3 = 2 whole rows; the seventh cell is dropped and the
  // table keeps 1 + 1 + 2 = 4 rows.
  cells.Add(L"A-03");
  ASSERT_EQ(rgix::M_DrawTableInDwg(L"0", AcGePoint3d(), L"表", heads, cells), 1);
  Opened<AcDbTable> table(onlyTable(), AcDb::kForRead);
  EXPECT_EQ(table->numRows(), 4);
}

TEST_F(TableOutput, ExcelLeavesTheTitleOutAndOtherKindsOrAMissingTemplateFail) {
  const CString path = writeChosen(L"out.XLS", 1);
  office_test::PythonRun run = office_test::openpyxlDump(path.GetString());
  ASSERT_TRUE(run.ok) << run.output;
  // The heads stand in row 1, where a title would otherwise be. Texts that are numbers become
  // numbers, so "1000.00" reads back as 1000 and "250.50" as 250.5.
  EXPECT_EQ(run.output,
            "sheet Sheet1\nA1 str '地块编号'\nB1 str '用地代码'\nC1 str '用地面积(㎡)'\n"
            "A2 str 'A-01'\nB2 str 'R2'\nC2 int 1000\nA3 str 'A-02'\nB3 str 'B1'\n"
            "C3 float 250.5\n");

  // The system's message, then the reason: the file and what went wrong.
  ASSERT_TRUE(writeFileAtomically(file(L"kept.xlsx"), "old"));
  // The read-only file has known content, so the test can show afterwards that the failed write
  // left it untouched.
  ASSERT_EQ(::chmod(nativePath(file(L"kept.xlsx")).c_str(), 0444), 0);
  struct Case {
    const wchar_t* target;
    int kind;
    bool removeTemplate;
    std::wstring reason;
  };
  // The case that removes the template must stay last, because the template is not put back and
  // the other workbook cases would then fail for the wrong reason.
  for (const Case& c : {
           Case{L"x.xls", 0, false, L"x.xls: 文件名既不是工作簿(.xlsx)也不是文档(.docx)"},
           Case{L"no/x.xlsx", 1, false,
                L"no/x.xlsx: the file cannot be written (No such file or directory)"},
           Case{L"kept.xlsx", 1, false,
                L"kept.xlsx: the file cannot be written (the file is read-only)"},
           Case{L"x.xls", 1, true, reportstest::dataFile(L"EXCEL表格.xlt").str() + L": 找不到模板"},
       }) {
    SCOPED_TRACE(wideToUtf8(c.reason));
    if (c.removeTemplate) removeFile(file(reportstest::dataFile(L"EXCEL表格.xlt")));
    CapturedOutput out;
    EXPECT_EQ(rgix::M_OutTableByTemplate(file(c.target), c.kind, L"表", heads, cells), 0);
    // Each reason starts with a path relative to the test's folder; file(L"") supplies the folder
    // in front of it.
    EXPECT_EQ(out.text(), L"\n输出失败!\n" + std::wstring(file(L"")) + c.reason);
    // A failure must not leave a partly written output behind. Both cases that target x.xls fail,
    // so it never exists.
    EXPECT_FALSE(fileExists(file(L"x.xls")));
  }
  std::string kept;
  ASSERT_TRUE(readWholeFile(file(L"kept.xlsx"), kept));
  EXPECT_EQ(kept, "old");
}

TEST_F(TableOutput, WordPutsTheTitleInPlaceOfItsMarkAndGrowsTheTable) {
  const CString path = writeChosen(L"out.Docx", 2);
  // python-docx lists only paragraphs outside tables in d.paragraphs, so the title is printed
  // apart from the cells. The script starts at the left margin because Python takes indentation as
  // syntax.
  office_test::PythonRun run = office_test::runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
print([p.text for p in d.paragraphs if p.text])
for row in d.tables[0].rows:
    print([c.text for c in row.cells])
)",
                                                      {path.GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  // The whole first line is compared, so a mark left beside the title, or a second paragraph with
  // text, fails the test.
  EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "['用地表']");
  EXPECT_NE(run.output.find("['地块编号', '用地代码', '用地面积(㎡)']\n['A-01', 'R2', '1000.00']\n"
                            "['A-02', 'B1', '250.50']\n"),
            std::string::npos)
      << run.output;
  // A seventh cell leaves the last row incomplete. The drawn table just drops such a row, but the
  // document writer refuses the whole table.
  cells.Add(L"A-03");
  CapturedOutput out;
  EXPECT_EQ(rgix::M_OutTableByTemplate(file(L"part.docx"), 2, L"用地表", heads, cells), 0);
  EXPECT_EQ(out.text(),
            L"\n输出失败!\n" + std::wstring(file(L"part.docx")) + L": 表格中没有完整的行");
}

TEST_F(TableOutput, ACancelledChooserGivesNoFile) {
  actions.lines.push_back(L"click cancel");
  CString path;
  // The odd starting value shows that a cancelled chooser leaves the kind as it was.
  int kind = -1;
  EXPECT_EQ(rgix::M_GetTableOutFile(path, kind), 0);
  EXPECT_EQ(kind, -1);
}

}  // namespace
