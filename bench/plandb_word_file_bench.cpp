// CWordFileW reading a table of 1,000 rows of 10 columns with its geometry (aim: under 2 s).
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/office/package.h"
#include "plandb/helpers/word_file/word_file.h"

namespace {

// Times opening a Word document and reading its one table. Document first saves a minimal package
// as a template, then opens it through CWordFileW, grows the table, fills it and saves the result
// under a second name. Each timed iteration opens that result with a new CWordFileW and checks
// what ReadTable gives back.
constexpr int kRows = 1000, kColumns = 10;

// A document of one table of one cell, grown and filled through CWordFileW.
struct Document {
  Document() : folder(L"pxa-word-bench") {
    OfficePackage package;
    package.put("_rels/.rels", relationshipsXml({{"rId1",
                                                  "http://schemas.openxmlformats.org/"
                                                  "officeDocument/2006/relationships/"
                                                  "officeDocument",
                                                  "word/document.xml"}}));
    package.put("word/document.xml",
                "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                "main\"><w:body><w:tbl><w:tblGrid><w:gridCol w:w=\"1000\"/></w:tblGrid><w:tr>"
                "<w:trPr><w:trHeight w:val=\"300\"/></w:trPr><w:tc><w:p><w:r><w:rPr><w:sz "
                "w:val=\"21\"/></w:rPr><w:t>x</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:body>"
                "</w:document>",
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    templatePath = joinPath(folder.path(), L"table.dot");
    path = joinPath(folder.path(), L"table.docx");
    package.save(templatePath);
    CWordFileW word;
    word.Open(templatePath);
    // The template's table already has one row and one column, so one less than the full count of
    // each is inserted.
    word.InsertColumns(1, 1, kColumns - 1);
    word.InsertRows(1, 1, kRows - 1);
    std::vector<int> rows, columns;
    CStringArray texts;
    // Rows and columns count from 1, and the three arrays run in step, one entry to a cell. The
    // numbers differ from cell to cell: 11 in the first, 20 at the end of row 1, 21 next, 10010 in
    // the last.
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c) {
        rows.push_back(r);
        columns.push_back(c);
        texts.Add(CString(std::to_wstring(r * kColumns + c).c_str()) + L"号地块");
      }
    word.SetTableCells(1, rows, columns, texts);
    word.SaveAs(path);
  }
  TemporaryFolder folder;
  CString templatePath, path;
};

void BM_ReadTable(benchmark::State& state) {
  // Static, so the document is built on the first call and kept when the library calls the
  // function again to settle its iteration count.
  static Document document;
  for (auto _ : state) {
    CWordFileW word;
    std::vector<WordCell> cells;
    int rows = 0, columns = 0;
    // The order matters: cells.back() needs a filled vector, so it is reached only after the read
    // has succeeded with the expected size. Text in the last cell shows that the filling reached
    // the table's end.
    if (word.Open(document.path) != 1 || word.ReadTable(1, 1, cells, rows, columns) != 1 ||
        rows != kRows || columns != kColumns || cells.back().cellText.IsEmpty())
      state.SkipWithError("not read");
  }
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond);

}  // namespace
