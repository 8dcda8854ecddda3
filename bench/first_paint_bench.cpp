// The window's first paint of a whole planning drawing (lines, polylines with arcs, circles,
// Chinese texts, hatches, inserts) of 100,000 and 1,000,000 entities. Aims: 0.3 s and 1.5 s;
// at 1,000,000 entities a pan inside a filled view 50 ms, the zoom to a hundredth 30 ms.
// FirstPaint paints a 1600 x 1000 canvas's picture made afresh, as a window does when it opens
// the drawing; PanInAFilledView pans a view that the drawing fills (half its side high) by a
// twentieth of its width, as a drag of the window does; ZoomToAHundredth shows a hundredth of
// the drawing's side after its whole view; CadhostTiming saves the drawing and runs `cadhost --gui
// --timing` on it under QT_QPA_PLATFORM=offscreen, taking the times the window prints (first paint,
// and a pan of a twentieth of its width). The benchmarks named ...Realistic do the same on the
// drawing of realistic_drawing.h (entities of many sizes, hatches of user lines and patterns, texts
// in two styles, three blocks) in place of the planning drawing's one-cell entities.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/planning_drawing.h"
#include "bench/realistic_drawing.h"
#include "host/ed/view.h"
#include "host/gui/view_picture.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

using realistic_drawing::DrawingOf;

void firstPaint(benchmark::State& state, DrawingOf drawingOf) {
  AcDbDatabase& db = drawingOf(state.range(0));
  const double side = static_cast<double>(planning_drawing::sideOf(state.range(0)));
  const PxaView whole(side / 2, side / 2, side, kWidth, kHeight);
  int captured = 0;
  for (auto _ : state) {
    PxaViewPicture picture;
    picture.show(&db, whole);
    captured = picture.lastCaptured();
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["captured"] = captured;
}

void panInAFilledView(benchmark::State& state, DrawingOf drawingOf) {
  AcDbDatabase& db = drawingOf(state.range(0));
  const double side = static_cast<double>(planning_drawing::sideOf(state.range(0)));
  PxaView view(side / 2, side / 2, side / 2, kWidth, kHeight);
  PxaViewPicture picture;
  picture.show(&db, view);
  const double step = kWidth / 20 * view.pixelSize();
  int captured = 0;
  for (auto _ : state) {
    view.pan(step, 0);
    picture.show(&db, view);
    captured = picture.lastCaptured();
    if (picture.lastDrawn() != PxaViewPicture::Drawn::kPan) state.SkipWithError("not a pan");
    state.PauseTiming();
    view.pan(-step, 0);  // back, so that every pan draws the same strip
    picture.show(&db, view);
    state.ResumeTiming();
  }
  state.counters["captured"] = captured;
}

void zoomToAHundredth(benchmark::State& state, DrawingOf drawingOf) {
  AcDbDatabase& db = drawingOf(state.range(0));
  const double side = static_cast<double>(planning_drawing::sideOf(state.range(0)));
  const PxaView whole(side / 2, side / 2, side, kWidth, kHeight);
  const PxaView hundredth(side / 2, side / 2, side / 100, kWidth, kHeight);
  PxaViewPicture picture;
  int captured = 0;
  for (auto _ : state) {
    state.PauseTiming();
    picture.show(&db, whole);
    state.ResumeTiming();
    picture.show(&db, hundredth);
    captured = picture.lastCaptured();
  }
  state.counters["captured"] = captured;
}

namespace fs = std::filesystem;

// Runs a command and gives what it printed; false when it could not run or failed.
bool printedBy(const std::string& command, std::string& printed) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) printed += line;
  return ::pclose(pipe) == 0;
}

// The milliseconds of the first paint line of a kind ("first", "pan"); negative when none.
double paintTime(const std::string& printed, const std::string& kind) {
  const std::string mark = "paint: " + kind + " ";
  const std::size_t at = printed.find(mark);
  return at == std::string::npos ? -1 : std::atof(printed.c_str() + at + mark.size());
}

void cadhostTiming(benchmark::State& state, DrawingOf drawingOf) {
  AcDbDatabase& db = drawingOf(state.range(0));
  const fs::path folder = fs::temp_directory_path() / "pxa_first_paint_bench";
  fs::create_directories(folder);
  const fs::path drawing = folder / "drawing.dwg", script = folder / "zoom.scr";
  if (db.saveAs(drawing.wstring().c_str()) != Acad::eOk)
    return state.SkipWithError("the drawing was not saved");
  std::ofstream(script) << "ZOOM\nE\n";
  const fs::path cadhost = fs::read_symlink("/proc/self/exe").parent_path() / "cadhost";
  const std::string command = "QT_QPA_PLATFORM=offscreen '" + cadhost.string() +
                              "' --gui --timing -s '" + script.string() + "' --screenshot '" +
                              (folder / "window.png").string() + "' '" + drawing.string() +
                              "' 2>/dev/null";
  double pan = 0;
  for (auto _ : state) {
    std::string printed;
    if (!printedBy(command, printed) || paintTime(printed, "first") < 0)
      return state.SkipWithError("cadhost printed no paint times");
    state.SetIterationTime(paintTime(printed, "first") / 1000);
    pan = paintTime(printed, "pan");
  }
  state.counters["pan_ms"] = pan;
  fs::remove_all(folder);
}

ON_BOTH_DRAWINGS(FirstPaint, firstPaint)
ON_BOTH_DRAWINGS(PanInAFilledView, panInAFilledView)
ON_BOTH_DRAWINGS(ZoomToAHundredth, zoomToAHundredth)
ON_BOTH_DRAWINGS(CadhostTiming, cadhostTiming)

BENCHMARK(FirstPaint)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PanInAFilledView)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ZoomToAHundredth)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CadhostTiming)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(FirstPaintRealistic)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(PanInAFilledViewRealistic)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ZoomToAHundredthRealistic)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CadhostTimingRealistic)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
