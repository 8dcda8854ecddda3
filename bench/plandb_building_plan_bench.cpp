// Regenerating the plan of 10,000 buildings into a display list: each with a courtyard, windows,
// a balcony group and a roof part, drawing its shadow, fill, inner lines, balcony, outlines,
// roof outline and floor label (the aim is below 2 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/building/tests/sample/building_sample.h"

namespace {

constexpr int kBuildings = 10000;

void BM_RegeneratePlanOf10000Buildings(benchmark::State& state) {
  WorkingDrawing drawing;
  std::vector<std::unique_ptr<AcDbPxaBuild>> buildings;
  for (int i = 0; i < kBuildings; ++i) {
    std::unique_ptr<AcDbPxaBuild> b(building_sample::courtyardBuilding());
    b->transformBy(AcGeMatrix3d::translation(AcGeVector3d((i % 100) * 50.0, (i / 100) * 30.0, 0)));
    buildings.push_back(std::move(b));
  }
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&drawing.db);
    for (const auto& b : buildings) capture.draw(b.get());
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_RegeneratePlanOf10000Buildings)->Unit(benchmark::kMillisecond);
