// Reading a DXF of 100,000 entities with our reader and with GDAL's (ogrinfo -al -so) on the
// same file in the same run; the ratio says how many times faster ours is.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/dxf_drawing.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The benchmark's DXF file, written once and removed at exit.
struct BenchFile {
  fs::path path =
      fs::temp_directory_path() / ("pxa_dxf_bench_" + std::to_string(::getpid()) + ".dxf");
  bool written = false;
  explicit BenchFile(std::int64_t entities) {
    AcDbDatabase db;
    dxf_drawing::fill(db, entities);
    DxfWriteReport report;
    written = acdbWriteDxfFile(&db, path.wstring(), report) == Acad::eOk;
  }
  ~BenchFile() { fs::remove(path); }
};

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ReadDxfAgainstOgrinfo(benchmark::State& state) {
  BenchFile file(state.range(0));
  if (!file.written) return state.SkipWithError("the DXF file could not be written");
  bool haveOgr = std::system("ogrinfo --version >/dev/null 2>&1") == 0;
  std::string ogrinfo = "ogrinfo -ro -al -so '" + file.path.string() + "' >/dev/null 2>&1";
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    {
      AcDbDatabase db;
      DxfReadReport report;
      if (acdbReadDxfFile(&db, file.path.wstring(), report) != Acad::eOk || report.read.empty())
        return state.SkipWithError("our reader refused the file");
    }
    Clock::duration took = Clock::now() - start;
    ours += secondsOf(took);
    state.SetIterationTime(secondsOf(took));
    if (haveOgr) {
      start = Clock::now();
      if (std::system(ogrinfo.c_str()) != 0) return state.SkipWithError("ogrinfo failed");
      theirs += secondsOf(Clock::now() - start);
    }
  }
  state.counters["entities_per_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()) / ours);
  if (haveOgr) {
    state.counters["ogrinfo_s"] = theirs / static_cast<double>(state.iterations());
    state.counters["ogrinfo_over_ours"] = theirs / ours;  // above 1: ours is faster
  }
}
BENCHMARK(ReadDxfAgainstOgrinfo)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
