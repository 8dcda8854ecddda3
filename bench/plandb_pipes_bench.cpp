// A pipe run of 20,000 wells: its record written and read back (the aim is below 50 ms), and a
// well inserted near its end (the aim is below 5 ms).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"

namespace {

constexpr int kWells = 20000;

std::unique_ptr<AcdbPxaxgRain> longRun() {
  auto run = std::make_unique<AcdbPxaxgRain>();
  run->setTexthgt(3.5);
  run->setWellPoints(pipe_sample::eastward(kWells, 0, 0, 30), 0.6, 400);
  return run;
}

void BM_FileAndReadBack20000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  auto run = longRun();
  for (auto _ : state) {
    RecordingDwgFiler out;
    run->dwgOutFields(&out);
    AcdbPxaxgRain back;
    AcDbBufferFiler in = out.reader();
    benchmark::DoNotOptimize(back.dwgInFields(&in));
  }
}

void BM_InsertNearTheEndOf20000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  auto run = longRun();
  const double x = 30.0 * (kWells - 2) + 15;
  for (auto _ : state) {
    benchmark::DoNotOptimize(run->insertPt(AcGePoint3d(x, 0, 0)));
    state.PauseTiming();
    run->delPoint(kWells - 1);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_FileAndReadBack20000Wells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertNearTheEndOf20000Wells)->Unit(benchmark::kMillisecond);
