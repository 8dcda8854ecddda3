// The pipe designs on long runs: the rainwater design of 10,000 wells (the aim is below 50 ms),
// the sewage design of 10,000 wells (below 200 ms), and the result rows of a sewage run of 2,000
// segments with their filling searches (below 2 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"

namespace {

// Rain and sewage well codes of the loads.
enum { kIn = 1, kRainArea = 4, kRainConc = 5, kAvgFlow = 7 };

AcGePoint3dArray diameters() {
  AcGePoint3dArray list;
  for (double d : {300, 400, 500, 600, 800, 1000, 1200, 1500, 1800, 2000, 2400, 3000})
    list.append(AcGePoint3d(d, d + 60, 30));
  return list;
}

// A run of wells 30 apart with the ground falling 0.1 a well and a small load on every well.
template <class Run>
std::unique_ptr<Run> loadedRun(int wells) {
  auto run = std::make_unique<Run>();
  run->setTexthgt(3.5);
  if constexpr (std::is_same_v<Run, AcdbPxaxgRain>)
    run->setWellPoints(pipe_sample::eastward(wells, 0, 0, 30), 0.6, 300);
  else
    run->setWellPoints(pipe_sample::eastward(wells, 0, 0, 30));
  run->setDialist(diameters());
  run->setRoughness(0.013);
  run->setWellData(kIn, 0, 8);
  for (int k = 0; k < wells; ++k) {
    if constexpr (std::is_same_v<Run, AcdbPxaxgRain>)
      run->setWellData(kRainArea, k, 200);
    else
      run->setWellData(kAvgFlow, k, 0.05);
  }
  if constexpr (std::is_same_v<Run, AcdbPxaxgRain>) run->setWellData(kRainConc, 0, 10);
  return run;
}

AcGeDoubleArray stormParams() {
  AcGeDoubleArray p;
  for (double v : {1000.0, 10.0, 0.8, 0.7, 0.0, 0.0, 2.0, 0.6}) p.append(v);
  return p;
}

void BM_RainDesignOf10000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  auto run = loadedRun<AcdbPxaxgRain>(10000);
  const AcGeDoubleArray params = stormParams();
  for (auto _ : state) run->M_Calculate(0, params);
  state.counters["last diameter"] = run->record().wells.back().diameter;
  state.counters["last invert"] = run->record().wells.back().inInvert;
}

void BM_SewageDesignOf10000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  auto run = loadedRun<AcdbPxaxgSewage>(10000);
  for (auto _ : state) run->M_Calculate();
  state.counters["last diameter"] = run->record().wells.back().diameter;
}

void BM_SewageRowsOf2000Segments(benchmark::State& state) {
  WorkingDrawing drawing;
  auto run = loadedRun<AcdbPxaxgSewage>(2001);
  run->M_Calculate();
  for (auto _ : state) {
    CStringArray rows;
    run->M_GetRinCalRet(rows);
    benchmark::DoNotOptimize(rows.GetSize());
  }
}

}  // namespace

BENCHMARK(BM_RainDesignOf10000Wells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SewageDesignOf10000Wells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SewageRowsOf2000Segments)->Unit(benchmark::kMillisecond);
