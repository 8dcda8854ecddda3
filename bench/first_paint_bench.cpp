// The window's first paint of a whole planning drawing (lines, polylines with arcs, circles,
// Chinese texts, hatches, inserts) of 100,000 and 1,000,000 entities in a 1600 x 1000 canvas.
// Aims: 0.3 s and 1.5 s. Each iteration paints with a picture made afresh, as a window does
// when it opens the drawing.
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "bench/planning_drawing.h"
#include "host/ed/view.h"
#include "host/gui/view_picture.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

// The drawings stay to the end of the program: destroyed at exit, they would outlive the host's
// own table of live databases.
AcDbDatabase& drawingOf(std::int64_t count) {
  static auto* drawings = new std::map<std::int64_t, std::unique_ptr<AcDbDatabase>>;
  std::unique_ptr<AcDbDatabase>& db = (*drawings)[count];
  if (db) return *db;
  db = std::make_unique<AcDbDatabase>();
  planning_drawing::fill(*db, count);
  return *db;
}

void FirstPaint(benchmark::State& state) {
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
BENCHMARK(FirstPaint)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
