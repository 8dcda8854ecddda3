// PLOT to PDF of a planning drawing's extents on an A3 sheet, over 100,000 and 1,000,000
// entities (lines, polylines with arcs, circles, Chinese texts, hatches, inserts), as a person
// runs cadhost: the program opens the saved drawing and plots it. OpenForPlotInCadhost times the
// program opening the drawing alone, so that the plot's own time is the difference. Each run's
// peak resident set and processor time are counters. Aim at 1,000,000 entities: the plot within
// 10 s beyond OPEN and below 1 GB at its peak.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bench/child_process.h"
#include "bench/planning_drawing.h"

namespace {

namespace fs = std::filesystem;
using namespace child_process;

// The drawing of `entities`, made and saved in a child process (so that this one stays small),
// removed at exit.
struct SavedDrawing {
  fs::path folder;
  fs::path drawing;
  bool saved = false;
  explicit SavedDrawing(std::int64_t entities)
      : folder(fs::temp_directory_path() /
               ("pxa_plot_pdf_bench_" + std::to_string(::getpid()) + "_" +
                std::to_string(entities))),
        drawing(folder / "drawing.dwg") {
    fs::create_directories(folder);
    saved = inChild([&] {
              AcDbDatabase db;
              planning_drawing::fill(db, entities);
              return Outcome{db.saveAs(drawing.wstring().c_str()) == Acad::eOk ? 0.0 : -1.0};
            }).seconds >= 0;
  }
  ~SavedDrawing() { fs::remove_all(folder); }
};

// Runs cadhost on the drawing with a script of these lines.
Outcome runCadhost(const SavedDrawing& drawing, const std::string& lines) {
  const fs::path script = drawing.folder / "run.scr";
  std::ofstream(script) << lines;
  const fs::path cadhost = fs::read_symlink("/proc/self/exe").parent_path() / "cadhost";
  return runQuietly({cadhost.string(), "-s", script.string(), drawing.drawing.string()});
}

void timeRuns(benchmark::State& state, const std::string& lines, const fs::path* output) {
  const SavedDrawing drawing(state.range(0));
  if (!drawing.saved) return state.SkipWithError("the drawing was not saved");
  for (auto _ : state) {
    if (output) fs::remove(*output);
    const Outcome run = runCadhost(drawing, lines);
    if (run.seconds < 0) return state.SkipWithError("cadhost failed");
    if (output && (!fs::exists(*output) || fs::file_size(*output) == 0))
      return state.SkipWithError("no PDF was written");
    state.SetIterationTime(run.seconds);
    state.counters["peak_MiB"] = double(run.peakKilobytes) / 1024.0;
    state.counters["cpu_s"] = run.cpuSeconds;
  }
}

// cadhost opens the drawing and plots its extents on an A3 sheet to a PDF, fitted, in colour.
void PlotPdfInCadhost(benchmark::State& state) {
  const fs::path pdf = fs::temp_directory_path() /
                       ("pxa_plot_pdf_bench_" + std::to_string(::getpid()) + ".pdf");
  timeRuns(state, "PLOT\n" + pdf.string() + "\nExtents\n420,297\nFit\nN\n", &pdf);
  if (!std::getenv("PXA_KEEP_PICTURE")) fs::remove(pdf);
}

// cadhost opens the drawing and ends.
void OpenForPlotInCadhost(benchmark::State& state) { timeRuns(state, "", nullptr); }

BENCHMARK(OpenForPlotInCadhost)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(PlotPdfInCadhost)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
