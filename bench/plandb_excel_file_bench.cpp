// CExcelFileW writing and reading a sheet of 10,000 rows of 41 columns (aim: under 2 s each).
#include <benchmark/benchmark.h>

#include "host/base/paths.h"
#include "host/office/package.h"
#include "host/office/workbook_writer.h"
#include "plandb/helpers/excel_file/excel_file.h"

namespace {

// Times CExcelFileW on one shared Table, whose constructor makes the 41 headings, 410,000 cell
// texts and a saved template. The write benchmark makes a fresh CExcelFileW each pass; the read
// benchmark first writes the sheet itself, outside the timed loop, so it can run alone.
constexpr int kRows = 10000, kColumns = 41;

struct Table {
  Table() : folder(L"pxa-excel-bench") {
    for (int c = 0; c < kColumns; ++c)
      heads.Add(CString(L"列") + CString(std::to_wstring(c).c_str()));
    // Row by row into one flat array, so cell (r, c) is at r * 41 + c: row 2, column 3 holds
    // "85号地块".
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        cells.Add(CString(std::to_wstring(r * kColumns + c).c_str()) + L"号地块");
    OfficePackage package;
    std::wstring why;
    buildWorkbook({{L"Sheet1", {}}}, package, why);
    templatePath = joinPath(folder.path(), L"EXCEL表格.xlt");
    outPath = joinPath(folder.path(), L"out.xlsx");
    package.save(templatePath);
  }
  TemporaryFolder folder;
  CStringArray heads, cells;
  CString templatePath, outPath;
};

Table& table() {
  // Built on the first call, which both benchmarks make before their timed loops, and then shared.
  static Table t;
  return t;
}

void BM_WriteSheet(benchmark::State& state) {
  Table& t = table();
  for (auto _ : state) {
    CExcelFileW excel;
    if (excel.WriteSheet(t.templatePath, t.outPath, t.heads, t.cells, 1) != 1)
      state.SkipWithError("not written");
  }
}
BENCHMARK(BM_WriteSheet)->Unit(benchmark::kMillisecond);

void BM_ReadSheet(benchmark::State& state) {
  Table& t = table();
  CExcelFileW excel;
  excel.WriteSheet(t.templatePath, t.outPath, t.heads, t.cells, 0);
  for (auto _ : state) {
    CStringArray heads, cells;
    // Headings come back in their own array, so cells must hold exactly 410,000 entries.
    if (excel.ReadSheet(t.outPath, L"Sheet1", heads, cells) != 1 ||
        cells.GetSize() != kRows * kColumns)
      state.SkipWithError("not read");
  }
}
BENCHMARK(BM_ReadSheet)->Unit(benchmark::kMillisecond);

}  // namespace
