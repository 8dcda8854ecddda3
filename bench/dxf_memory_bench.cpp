// Peak memory of DXFIN (aim at most 300 MiB at a million entities): each run reads the file in a
// process of its own. Beside it, the peak of the same drawing made in memory without a file
// (what the database itself holds) and of GDAL's ogr2ogr turning the file into a GeoPackage
// when it is installed.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/child_process.h"
#include "bench/dxf_drawing.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace child_process;

double megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

// The benchmark's DXF file, written in a child process (so that this one stays small) and
// removed at exit.
struct BenchFile {
  fs::path path =
      fs::temp_directory_path() / ("pxa_dxf_memory_bench_" + std::to_string(::getpid()) + ".dxf");
  bool written = false;
  explicit BenchFile(std::int64_t entities) {
    written = inChild([&] {
                AcDbDatabase db;
                dxf_drawing::fill(db, entities);
                DxfWriteReport report;
                return Outcome{
                    acdbWriteDxfFile(&db, path.wstring(), report) == Acad::eOk ? 0.0 : -1.0};
              }).seconds >= 0;
  }
  ~BenchFile() { fs::remove(path); }
};

void DxfInPeakMemory(benchmark::State& state) {
  const std::int64_t entities = state.range(0);
  const BenchFile file(entities);
  if (!file.written) return state.SkipWithError("the DXF file could not be written");
  for (auto _ : state) {
    const Outcome read = inChild([&] {
      AcDbDatabase db;
      DxfReadReport report;
      const Stopwatch watch;
      const Acad::ErrorStatus es = acdbReadDxfFile(&db, file.path.wstring(), report);
      return watch.outcome(es == Acad::eOk && report.read.size() == 4);
    });
    if (read.seconds < 0) return state.SkipWithError("the reader refused the file");
    state.SetIterationTime(read.seconds);
    state.counters["peak_MiB"] = megabytes(read.peakKilobytes);
  }
  const Outcome made = inChild([&] {
    AcDbDatabase db;
    dxf_drawing::fill(db, entities);
    return Outcome{0};
  });
  state.counters["made_in_memory_MiB"] = megabytes(made.peakKilobytes);
  const fs::path package = fs::path(file.path).replace_extension(".gpkg");
  const Outcome gdal =
      runQuietly({"ogr2ogr", "-f", "GPKG", "-overwrite", package.string(), file.path.string()});
  fs::remove(package);
  if (gdal.seconds >= 0) state.counters["ogr2ogr_MiB"] = megabytes(gdal.peakKilobytes);
}
BENCHMARK(DxfInPeakMemory)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
