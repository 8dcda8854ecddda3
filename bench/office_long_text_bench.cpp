// A small workbook with one long cell text (a shared string of 200,000,000 blanks packs into about
// 200 kB): reading it is refused at the bound on a cell's text. Aim: refused within 50 ms with a
// peak resident set under 64 MiB (it took a minute and gigabytes when the text was read whole).
// Each run reads in a process of its own, so that its peak is the reading's.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/child_process.h"
#include "host/office/package.h"
#include "host/office/workbook.h"

namespace {

namespace fs = std::filesystem;
using namespace child_process;

constexpr std::size_t kBlanks = 200000000;

// The workbook's parts but its shared strings.
constexpr struct {
  const char* name;
  const char* xml;
} kParts[] = {
    {"_rels/.rels",
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
     R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
     R"(relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
    {"xl/workbook.xml",
     R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
     R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
     R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
    {"xl/_rels/workbook.xml.rels",
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
     R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
     R"(relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
     R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
     R"(relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
    {"xl/worksheets/sheet1.xml",
     R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
     R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>)"},
};

// The workbook, made in a child process (so that this one stays small) and removed at exit.
struct BenchWorkbook {
  fs::path path = fs::temp_directory_path() /
                  ("pxa_office_long_text_bench_" + std::to_string(::getpid()) + ".xlsx");
  bool written = false;
  BenchWorkbook() {
    const Outcome made = inChild([&] {
      OfficePackage package;
      for (const auto& part : kParts) package.put(part.name, part.xml);
      package.put("xl/sharedStrings.xml",
                  R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                  R"(<si><t xml:space="preserve">)" +
                      std::string(kBlanks, ' ') + "</t></si></sst>");
      return Outcome{package.save(path.wstring().c_str()) ? 0.0 : -1.0};
    });
    written = made.seconds >= 0;
  }
  ~BenchWorkbook() { fs::remove(path); }
};

void LongCellTextIsRefused(benchmark::State& state) {
  const BenchWorkbook workbook;
  if (!workbook.written) return state.SkipWithError("the workbook could not be written");
  for (auto _ : state) {
    const Outcome read = inChild([&] {
      const Stopwatch watch;
      std::wstring why;
      std::unique_ptr<WorkbookReader> book = openWorkbook(workbook.path.wstring().c_str(), why);
      SheetCells cells;
      const bool refused = book && !book->readSheet(0, cells) &&
                           book->error().find(L"holds a text of more than") != std::wstring::npos;
      return watch.outcome(refused);
    });
    if (read.seconds < 0) return state.SkipWithError("the workbook was not refused");
    state.SetIterationTime(read.seconds);
    state.counters["peak_MiB"] = static_cast<double>(read.peakKilobytes) / 1024.0;
  }
  state.counters["file_kB"] = static_cast<double>(fs::file_size(workbook.path)) / 1000.0;
}
BENCHMARK(LongCellTextIsRefused)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
