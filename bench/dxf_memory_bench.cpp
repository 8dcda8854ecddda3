// Peak memory of DXFIN (aim at most 300 MiB at a million entities) of a planning drawing (lines,
// polylines with arcs, circles, Chinese texts, hatches one entity in twenty, inserts;
// DxfInPeakMemory) and of a drawing as a plan holds it (realistic_drawing.h: hatches of user
// lines and of patterns, texts in two styles, inserts of three blocks; DxfInPeakMemoryRealistic):
// each run reads the file in a process of its own. Beside it, the peak of the same drawing made in
// memory without a file (what the database itself holds), of cadhost reading it with DXFIN as a
// planner does (the command's undo step included: cadhost_MiB) and of GDAL's ogr2ogr turning the
// file into a GeoPackage when it is installed.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bench/child_process.h"
#include "bench/planning_drawing.h"
#include "bench/realistic_drawing.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace child_process;

// LINE, LWPOLYLINE, CIRCLE, TEXT, HATCH and INSERT.
constexpr std::size_t kEntityKinds = 6;

double megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

// Fills a drawing with that many entities.
using Fill = void (*)(AcDbDatabase&, std::int64_t);

// The benchmark's DXF file, written in a child process (so that this one stays small) and
// removed at exit.
struct BenchFile {
  fs::path path =
      fs::temp_directory_path() / ("pxa_dxf_memory_bench_" + std::to_string(::getpid()) + ".dxf");
  bool written = false;
  BenchFile(Fill fill, std::int64_t entities) {
    written =
        inChild([&] {
          AcDbDatabase db;
          fill(db, entities);
          DxfWriteReport report;
          return Outcome{acdbWriteDxfFile(&db, path.wstring(), report) == Acad::eOk ? 0.0 : -1.0};
        }).seconds >= 0;
  }
  ~BenchFile() { fs::remove(path); }
};

void peakMemoryOfDxfIn(benchmark::State& state, Fill fill) {
  const std::int64_t entities = state.range(0);
  const BenchFile file(fill, entities);
  if (!file.written) return state.SkipWithError("the DXF file could not be written");
  for (auto _ : state) {
    const Outcome read = inChild([&] {
      AcDbDatabase db;
      DxfReadReport report;
      const Stopwatch watch;
      const Acad::ErrorStatus es = acdbReadDxfFile(&db, file.path.wstring(), report);
      return watch.outcome(es == Acad::eOk && report.read.size() == kEntityKinds);
    });
    if (read.seconds < 0) return state.SkipWithError("the reader refused the file");
    state.SetIterationTime(read.seconds);
    state.counters["peak_MiB"] = megabytes(read.peakKilobytes);
  }
  const Outcome made = inChild([&] {
    AcDbDatabase db;
    fill(db, entities);
    return Outcome{0};
  });
  state.counters["made_in_memory_MiB"] = megabytes(made.peakKilobytes);
  const fs::path script = fs::path(file.path).replace_extension(".scr");
  std::ofstream(script) << "DXFIN\n" << file.path.string() << "\nQUIT\nN\n";
  const fs::path cadhost = fs::read_symlink("/proc/self/exe").parent_path() / "cadhost";
  const Outcome program = runQuietly({cadhost.string(), "-s", script.string()});
  fs::remove(script);
  if (program.seconds >= 0) state.counters["cadhost_MiB"] = megabytes(program.peakKilobytes);
  const fs::path package = fs::path(file.path).replace_extension(".gpkg");
  const Outcome gdal =
      runQuietly({"ogr2ogr", "-f", "GPKG", "-overwrite", package.string(), file.path.string()});
  fs::remove(package);
  if (gdal.seconds >= 0) state.counters["ogr2ogr_MiB"] = megabytes(gdal.peakKilobytes);
}

void DxfInPeakMemory(benchmark::State& state) { peakMemoryOfDxfIn(state, &planning_drawing::fill); }
void DxfInPeakMemoryRealistic(benchmark::State& state) {
  peakMemoryOfDxfIn(state, &realistic_drawing::fill);
}
BENCHMARK(DxfInPeakMemory)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(DxfInPeakMemoryRealistic)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
