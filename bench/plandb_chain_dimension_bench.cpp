// Drawing a chain dimension of 1,000 points: sorting them into a chain and drawing 999 aligned
// dimensions (one regeneration into a display list per iteration; the aim is below 100 ms).
#include <benchmark/benchmark.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/gi/capture.h"
#include "plandb/entities/drafting/chain_dimension.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

void BM_DrawChain1000(benchmark::State& state) {
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  constexpr int kPoints = 1000;
  AcGePoint3dArray points;
  // In a scrambled order, so that the sort has work to do.
  for (int i = 0; i < kPoints; ++i) points.append(AcGePoint3d((i * 389) % kPoints * 6.0, 0, 0));
  AcdbPxaDim chain;
  chain.setVertexs(points);
  chain.setLnPt(AcGePoint3d(0, 10, 0));
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    capture.draw(&chain);
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace

BENCHMARK(BM_DrawChain1000)->Unit(benchmark::kMillisecond);
