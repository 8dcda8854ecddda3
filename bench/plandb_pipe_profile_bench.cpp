// A combined pipe run drawn as its longitudinal profile (2,000 wells, the aim is below 100 ms a
// draw) and as its 3D view of shafts and tubes (5,000 wells, below 100 ms).
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/pipes/pipes.h"

namespace {

// Winding east and falling, the inverts 1.5 below the ground with a drop at every other well.
std::unique_ptr<AcdbPxaxgDrain> windingRun(int wells) {
  auto run = std::make_unique<AcdbPxaxgDrain>();
  AcGePoint3dArray points;
  for (int i = 0; i < wells; ++i)
    points.append(AcGePoint3d(i * 40.0, 300 * std::sin(i * 0.05), 50 - 0.01 * i));
  run->setTexthgt(3.5);
  run->setWellPoints(points);
  for (int i = 0; i < wells; ++i) {
    run->setWellData(1, i, points[i].z - 1.5);
    run->setWellData(2, i, points[i].z - 1.5 - (i % 2 ? 0.05 : 0));
  }
  return run;
}

std::size_t drawOnce(AcDbDatabase& db, AcdbPxaxgDrain& run, AcGiRegenType type) {
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(&db);
  capture.draw(&run);
  return list.primitives.size();
}

void BM_ProfileOf2000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  const std::unique_ptr<AcdbPxaxgDrain> run = windingRun(2000);
  run->setViewsectflg(1);
  std::size_t primitives = 0;
  for (auto _ : state) {
    primitives = drawOnce(drawing.db, *run, kAcGiStandardDisplay);
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_View3dOf5000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  const std::unique_ptr<AcdbPxaxgDrain> run = windingRun(5000);
  std::size_t shells = 0;
  for (auto _ : state) {
    shells = drawOnce(drawing.db, *run, kAcGiHideOrShadeCommand);
    benchmark::DoNotOptimize(shells);
  }
  state.counters["shells"] = static_cast<double>(shells);
}

}  // namespace

BENCHMARK(BM_ProfileOf2000Wells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_View3dOf5000Wells)->Unit(benchmark::kMillisecond);
