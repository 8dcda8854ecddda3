// Drawing a styled line at its 10,000-sample cap: 5,000 filled, outlined and shadowed dashes
// (one regeneration into a display list per iteration; the aim is below 20 ms).
#include <benchmark/benchmark.h>

#include "host/base/hugepages.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/gi/capture.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

// Run as the program runs: with the allocator asking for huge pages.
const bool restarted = (pxaRestartWithHugePages(), true);

void BM_DrawStyledLineAtTheSampleCap(benchmark::State& state) {
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // A path far longer than 10,000 steps of the cycle, with a bend every 100 units.
  AcDbPolyline path;
  for (int i = 0; i <= 400; ++i)
    path.addVertexAt(path.numVerts(), AcGePoint2d(i * 100, (i % 2) * 30));
  AcdbPxaLine line;
  line.setPline(&path);
  line.setParm(1, 1, 1, 1, 0xC2E04030, 0xC2808080, 2, 1, 1, 1, 0.05, 0.2,
               static_cast<int>(state.range(0)), 3);
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    capture.draw(&line);
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace

// The plain band (shadows of four edges per dash) and the stars (ten edges per dash).
BENCHMARK(BM_DrawStyledLineAtTheSampleCap)
    ->Arg(AcdbPxaLine::kPlainBand)
    ->Arg(AcdbPxaLine::kStars)
    ->Unit(benchmark::kMillisecond);
