// A combined pipe run of 5,000 wells with every plan switch on: one plan regeneration (the aim
// is below 50 ms) and its explode (below 200 ms).
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include "bench/working_drawing.h"
#include "host/base/hugepages.h"
#include "host/gi/capture.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/pipes/pipes.h"

namespace {

// Run as the program runs: the allocator asking for huge pages and growing the heap in large
// steps.
const bool restarted = (pxaRestartWithHugePages(), pxaGrowHeapInLargeSteps(), true);

constexpr int kWells = 5000;

// Winding east and falling, with numbers, elevations, segment texts, both end facilities.
std::unique_ptr<AcdbPxaxgDrain> longRun() {
  auto run = std::make_unique<AcdbPxaxgDrain>();
  AcGePoint3dArray wells;
  for (int i = 0; i < kWells; ++i)
    wells.append(AcGePoint3d(i * 40.0, 300 * std::sin(i * 0.05), 50 - 0.01 * i));
  run->setTexthgt(3.5);
  run->setWellPoints(wells);
  run->setViewcodeflg(1);
  run->setViewtextflg(1);
  run->setLeftblock(3);
  run->setRighblock(2);
  run->setLinewith(0.8);
  run->setDimtxt(L"d[N] L=[L02] i=[I21]‰");
  return run;
}

void BM_PlanOf5000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  const std::unique_ptr<AcdbPxaxgDrain> run = longRun();
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&drawing.db);
    capture.draw(run.get());
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_ExplodeOf5000Wells(benchmark::State& state) {
  WorkingDrawing drawing;
  const std::unique_ptr<AcdbPxaxgDrain> run = longRun();
  std::size_t entities = 0;
  for (auto _ : state) {
    AcDbVoidPtrArray made;
    run->explode(made);
    entities = plandb::ownedEntities(made).size();
    benchmark::DoNotOptimize(entities);
  }
  state.counters["entities"] = static_cast<double>(entities);
}

}  // namespace

BENCHMARK(BM_PlanOf5000Wells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeOf5000Wells)->Unit(benchmark::kMillisecond);
