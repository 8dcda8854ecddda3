// PNGOUT of a planning drawing's extents (lines, polylines with arcs, circles, Chinese texts,
// hatches, inserts) at 2000 x 1500, over 200,000 and 1,000,000 entities. Aims: 0.6 s and 1.5 s
// beyond OPEN; the program's peak resident set by entity (peak_B_per_entity of PngoutInCadhost)
// 700 B and 500 B.
// The drawing is made once per size. PngoutExtents writes the picture afresh each iteration;
// PngoutInCadhost saves the drawing and times the whole program as a person runs it: cadhost
// opens the drawing, zooms to its extents and writes the picture with PNGOUT; the same for a
// small window in PngoutWindowInCadhost; OpenInCadhost times the program opening the drawing
// alone. The benchmarks named ...Realistic do the same on the drawing of realistic_drawing.h
// (entities of many sizes, hatches of user lines and patterns, texts in two styles, three blocks)
// in place of the planning drawing's one-cell entities.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/child_process.h"
#include "bench/planning_drawing.h"
#include "bench/realistic_drawing.h"
#include "host/plot/drawingpicture.h"

namespace {

using realistic_drawing::DrawingOf;

void pngoutExtents(benchmark::State& state, DrawingOf drawingOf) {
  AcDbDatabase& db = drawingOf(state.range(0));
  const double side = static_cast<double>(planning_drawing::sideOf(state.range(0)));
  const std::string path =
      (std::filesystem::temp_directory_path() / "pxa_pngout_bench.png").string();
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {side, side}, 2000, 1500);
  for (auto _ : state) {
    if (AcPlDrawingPicture(&db).write(view, path, options) != Acad::eOk)
      state.SkipWithError("the picture was not written");
  }
  std::filesystem::remove(path);
}
ON_BOTH_DRAWINGS(PngoutExtents, pngoutExtents)

namespace fs = std::filesystem;

// Times cadhost as a person runs it on the saved drawing with a script of these lines ("{png}"
// standing for the picture's file name). A child's peak resident set counts what its parent held
// when it forked, so the drawing is made and saved in a child of its own and this process holds
// none (the in-process benchmarks, which keep theirs, run after these).
void timeCadhost(benchmark::State& state, DrawingOf drawingOf, const std::string& lines) {
  const fs::path folder = fs::temp_directory_path() / "pxa_pngout_bench";
  fs::create_directories(folder);
  const fs::path drawing = folder / "drawing.dwg", script = folder / "run.scr";
  const child_process::Outcome saved = child_process::inChild([&] {
    const bool ok = drawingOf(state.range(0)).saveAs(drawing.wstring().c_str()) == Acad::eOk;
    return child_process::Outcome{ok ? 0.0 : -1.0};
  });
  if (saved.seconds < 0) return state.SkipWithError("the drawing was not saved");
  const fs::path picture = folder / "extents.png";
  std::string text = lines;
  if (const std::size_t at = text.find("{png}"); at != std::string::npos)
    text.replace(at, 5, picture.string());
  std::ofstream(script) << text;
  const fs::path cadhost = fs::read_symlink("/proc/self/exe").parent_path() / "cadhost";
  long peakKilobytes = 0;
  for (auto _ : state) {
    // PNGOUT asks before it replaces a picture, and the script's empty answer keeps it.
    fs::remove(picture);
    const child_process::Outcome run =
        child_process::runQuietly({cadhost.string(), "-s", script.string(), drawing.string()});
    if (run.seconds < 0) return state.SkipWithError("cadhost failed");
    state.SetIterationTime(run.seconds);
    peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
    if (lines.find("{png}") != std::string::npos && !fs::exists(picture))
      return state.SkipWithError("PNGOUT wrote no picture");
  }
  // The program's peak resident set by entity, as the picture's memory is measured.
  state.counters["peak_B_per_entity"] =
      static_cast<double>(peakKilobytes) * 1024 / static_cast<double>(state.range(0));
  fs::remove_all(folder);
}

// cadhost opens the drawing, zooms to its extents and writes the picture with PNGOUT.
void extentsPicture(benchmark::State& state, DrawingOf drawingOf) {
  timeCadhost(state, drawingOf, "ZOOM\nE\nPNGOUT\n{png}\n\n");
}
ON_BOTH_DRAWINGS(PngoutInCadhost, extentsPicture)

// cadhost opens the drawing, zooms to a small window in its middle (a hundredth of its side
// across) and writes the picture with PNGOUT (aim beyond OPEN at 1,000,000 entities: 0.05 s).
void smallWindowPicture(benchmark::State& state, DrawingOf drawingOf) {
  const double side = static_cast<double>(planning_drawing::sideOf(state.range(0)));
  const double lo = side * 0.495, hi = side * 0.505;
  const std::string corner1 = std::to_string(lo) + "," + std::to_string(lo);
  const std::string corner2 = std::to_string(hi) + "," + std::to_string(hi);
  timeCadhost(state, drawingOf, "ZOOM\nW\n" + corner1 + "\n" + corner2 + "\nPNGOUT\n{png}\n\n");
}
ON_BOTH_DRAWINGS(PngoutWindowInCadhost, smallWindowPicture)

// cadhost opens the drawing and ends (aim at 1,000,000 entities: below 1 s).
void openAlone(benchmark::State& state, DrawingOf drawingOf) { timeCadhost(state, drawingOf, ""); }
ON_BOTH_DRAWINGS(OpenInCadhost, openAlone)

#define CADHOST_BENCHMARK(name, ...) \
  BENCHMARK(name)->__VA_ARGS__->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)

CADHOST_BENCHMARK(PngoutWindowInCadhost, Arg(1000000));
CADHOST_BENCHMARK(OpenInCadhost, Arg(200000)->Arg(1000000));
CADHOST_BENCHMARK(PngoutInCadhost, Arg(200000)->Arg(1000000));
CADHOST_BENCHMARK(PngoutWindowInCadhostRealistic, Arg(1000000));
CADHOST_BENCHMARK(OpenInCadhostRealistic, Arg(200000)->Arg(1000000));
CADHOST_BENCHMARK(PngoutInCadhostRealistic, Arg(200000)->Arg(1000000));

BENCHMARK(PngoutExtents)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PngoutExtentsRealistic)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
