// Word documents and templates changed in place, read back by python-docx: text replaced across
// formatting runs, tables read, grown in their neighbours' format and written, fields marked.
#include "host/office/document_editor.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/tests/independent_python.h"

namespace {

using office_test::runPython;

constexpr const char* kDocumentPart = "word/document.xml";

class DocumentEditing : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }

  // A template written by python-docx: a title split over three runs, a bold 1 × 1 table and a
  // 2 × 3 table; saved with a template's content type.
  CString makeTemplate() const {
    CString made = file(L"made.docx");
    office_test::PythonRun run = runPython(R"(import sys, docx
d = docx.Document()
p = d.add_paragraph()
p.add_run('表格：[表').bold = True
p.add_run('名')
p.add_run('] and [表名]')
t = d.add_table(rows=1, cols=1)
t.cell(0, 0).paragraphs[0].add_run('head').bold = True
u = d.add_table(rows=2, cols=3)
for r in range(2):
    for c in range(3):
        u.cell(r, c).text = '%d,%d' % (r, c)
d.save(sys.argv[1])
)",
                                           {made.GetString()});
    EXPECT_TRUE(run.ok) << run.output;
    OfficePackage package;
    EXPECT_TRUE(package.open(made)) << package.error();
    package.setContentType(
        kDocumentPart,
        "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
    CString path = file(L"WORD表格.dot");
    EXPECT_TRUE(package.save(path)) << package.error();
    return path;
  }

  TemporaryFolder folder_{L"pxa-document-editing"};
};

// The paragraphs, then each table's rows as python-docx reads them, with bold cells starred.
std::string describe(const CString& path) {
  office_test::PythonRun run = runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
for p in d.paragraphs:
    print('p', repr(p.text))
for t in d.tables:
    print('table', len(t.columns))
    for row in t.rows:
        print(' ', ' | '.join(c.text + ('*' if any(r.bold for r in c.paragraphs[0].runs) else '')
                              for c in row.cells))
)",
                                         {path.GetString()});
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

TEST_F(DocumentEditing, TextIsReplacedAcrossRunsIgnoringCase) {
  DocumentEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  EXPECT_EQ(editor.replaceText(L"[表名]", L"用地平衡表"), 2);
  EXPECT_EQ(editor.replaceText(L"AND", L"&"), 1);
  EXPECT_EQ(editor.replaceText(L"absent", L"x"), 0);
  ASSERT_TRUE(editor.save(file(L"out.docx"))) << editor.error();
  EXPECT_EQ(describe(file(L"out.docx")),
            "p '表格：用地平衡表 & 用地平衡表'\n"
            "table 1\n  head*\n"
            "table 3\n  0,0 | 0,1 | 0,2\n  1,0 | 1,1 | 1,2\n");
  OfficePackage saved;
  ASSERT_TRUE(saved.open(file(L"out.docx"))) << saved.error();
  EXPECT_EQ(saved.contentType(kDocumentPart),
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
}

TEST_F(DocumentEditing, TablesAreReadGrownInTheirFormatAndWritten) {
  DocumentEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  EXPECT_EQ(editor.tableCount(), 2);
  std::vector<DocumentEditor::TableCell> cells;
  int rows = 0, columns = 0;
  ASSERT_TRUE(editor.tableCells(1, cells, rows, columns));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 3);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[5].row, 1);
  EXPECT_EQ(cells[5].column, 2);
  EXPECT_EQ(cells[5].text, L"1,2");
  EXPECT_FALSE(editor.tableCells(2, cells, rows, columns));

  // The 1 × 1 table grows to 2 × 3 before its cell, which moves to the bottom right; the new
  // cells, empty ones too, keep its bold run.
  ASSERT_TRUE(editor.insertColumns(0, 0, 2));
  ASSERT_TRUE(editor.insertRows(0, 0, 1));
  EXPECT_FALSE(editor.insertRows(0, 2, 1));
  EXPECT_FALSE(editor.insertColumns(0, 3, 1));
  EXPECT_FALSE(editor.insertRows(2, 0, 1));
  ASSERT_TRUE(editor.setCellText(0, 0, 0, L"名称"));
  ASSERT_TRUE(editor.setCellText(0, 1, 1, L"  a 'quote' "));
  EXPECT_FALSE(editor.setCellText(0, 2, 0, L"outside"));
  ASSERT_TRUE(editor.save(file(L"grown.docx"))) << editor.error();
  EXPECT_EQ(describe(file(L"grown.docx")),
            "p '表格：[表名] and [表名]'\n"
            "table 3\n  名称* | * | *\n  * |   a 'quote' * | head*\n"
            "table 3\n  0,0 | 0,1 | 0,2\n  1,0 | 1,1 | 1,2\n");
}

// A 3 × 3 table by python-docx: column 2 is 100 points wide, the others 144; row 1 is 20
// points high; the first column's cells of rows 1 and 2 are merged; cell (1, 2) has a 12-point
// run, cell (3, 3) a paragraph in a style of 9 points, the rest the document's 11 points.
TEST_F(DocumentEditing, TableGeometryFollowsGridRowsMergesAndFonts) {
  const CString made = file(L"geometry.docx");
  office_test::PythonRun run = runPython(R"(import sys, docx
from docx.shared import Pt
from docx.enum.style import WD_STYLE_TYPE
d = docx.Document()
small = d.styles.add_style('Small', WD_STYLE_TYPE.PARAGRAPH)
small.font.size = Pt(9)
t = d.add_table(rows=3, cols=3)
t.cell(0, 0).merge(t.cell(1, 0))
t.rows[0].height = Pt(20)
t.columns[1].width = Pt(100)
t.cell(0, 1).paragraphs[0].add_run('twelve').font.size = Pt(12)
t.cell(2, 2).paragraphs[0].style = small
t.cell(2, 2).paragraphs[0].add_run('nine')
d.save(sys.argv[1])
)",
                                         {made.GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  DocumentEditor editor;
  ASSERT_TRUE(editor.open(made)) << editor.error();
  std::vector<DocumentEditor::TableCell> cells;
  int rows = 0, columns = 0;
  ASSERT_TRUE(editor.tableCells(0, cells, rows, columns));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(columns, 3);
  std::string seen;
  for (const DocumentEditor::TableCell& cell : cells) {
    char line[128];
    std::snprintf(line, sizeof line, "%d,%d w%g h%.10g f%g %s\n", cell.row, cell.column, cell.width,
                  cell.height, cell.fontSize, wideToUtf8(cell.text).c_str());
    seen += line;
  }
  // The continuation at (1, 0) is left out; the merge's start has the undefined height.
  EXPECT_EQ(seen,
            "0,0 w144 h9999999 f11 \n"
            "0,1 w100 h20 f12 twelve\n"
            "0,2 w144 h20 f11 \n"
            "1,1 w100 h0 f11 \n"
            "1,2 w144 h0 f11 \n"
            "2,0 w144 h0 f11 \n"
            "2,1 w100 h0 f11 \n"
            "2,2 w144 h0 f9 nine\n");

  EXPECT_FALSE(editor.setCellText(0, 1, 0, L"continuation"));
  ASSERT_TRUE(editor.setCellText(0, 0, 1, L"one\r\ntwo\nthree\x01\x0b"));
  ASSERT_TRUE(editor.save(file(L"lines.docx"))) << editor.error();
  run = runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
c = d.tables[0].cell(0, 1)
print([p.text for p in c.paragraphs], [r.font.size.pt for p in c.paragraphs for r in p.runs])
)",
                  {file(L"lines.docx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output, "['one', 'two', 'three'] [12.0, 12.0, 12.0]\n");
}

TEST_F(DocumentEditing, FieldsAreMarkedForUpdateInTheSettings) {
  DocumentEditor editor;
  ASSERT_TRUE(editor.open(makeTemplate())) << editor.error();
  ASSERT_TRUE(editor.markFieldsForUpdate()) << editor.error();
  ASSERT_TRUE(editor.save(file(L"fields.docx"))) << editor.error();
  office_test::PythonRun run = runPython(R"(import sys, docx
with open(sys.argv[1], 'rb') as f:
    d = docx.Document(f)
s = d.settings.element
names = [c.tag.split('}')[1] for c in s]
update = s.find(docx.oxml.ns.qn('w:updateFields'))
print(update.get(docx.oxml.ns.qn('w:val')), names.index('updateFields') < names.index('compat'))
)",
                                         {file(L"fields.docx").GetString()});
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output, "true True\n");
}

TEST_F(DocumentEditing, WhatIsNoDocumentIsRefused) {
  ASSERT_TRUE(writeFileAtomically(file(L"plain.docx"), "just text"));
  DocumentEditor plain;
  EXPECT_FALSE(plain.open(file(L"plain.docx")));
  OfficePackage package;
  package.put("_rels/.rels",
              relationshipsXml({{"rId1",
                                 "http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "relationships/officeDocument",
                                 kDocumentPart}}));
  package.put(kDocumentPart, "<w:document><w:body>", "application/xml");
  ASSERT_TRUE(package.save(file(L"broken.docx"))) << package.error();
  DocumentEditor broken;
  EXPECT_FALSE(broken.open(file(L"broken.docx")));
}

}  // namespace
