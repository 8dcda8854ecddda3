// The viewport draw of a building of 30 floors with 400 windows, on straight walls and on a
// curved one: walls cut by their openings, panes and frames (the aim is below 50 ms).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/building/building.h"

namespace {

// A 60 x 20 block whose north wall bows out in an arc, with 30 floors of 3; 400 windows.
AcDbPxaBuild* tower() {
  auto* b = new AcDbPxaBuild;
  AcGePoint2dArray outline;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {60.0, 0.0}, {60.0, 20.0}, {0.0, 20.0}})
    outline.append(AcGePoint2d(x, y));
  AcGeDoubleArray bulges;
  for (double bulge : {0.0, 0.0, 0.4, 0.0}) bulges.append(bulge);
  b->addPline(outline, bulges);
  AcGeDoubleArray floors;
  for (int f = 0; f < 30; ++f) floors.append(3.0);
  b->setFloorhgts(floors);
  // Floor by floor, 6 on the south wall, 6 on the curved north wall and one on each short wall,
  // until there are 400.
  int added = 0;
  for (int f = 0; f < 30; ++f)
    for (int segment = 0; segment < 4; ++segment)
      for (int w = 0; w < (segment % 2 ? 1 : 6) && added < 400; ++w, ++added)
        b->addHoleParm(0, segment, w, f, 2 + w * 10.0, 2.4, 1.6, 0.9);
  return b;
}

void BM_ViewportDrawOf30FloorsAnd400Windows(benchmark::State& state) {
  WorkingDrawing drawing;
  std::unique_ptr<AcDbPxaBuild> b(tower());
  int windows = 0;
  b->M_GetHoleCounts(windows);
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    capture.setDatabase(&drawing.db);
    b->M_ViewportDraw(&capture.viewportDraw());
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["windows"] = windows;
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_ViewportDrawOf30FloorsAnd400Windows)->Unit(benchmark::kMillisecond);
