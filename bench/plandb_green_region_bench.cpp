// Drawing a green region of 2 km by 1 km with pattern scale 2: the gradient, the sand bands
// (each hatched with AR-SAND, 25 % wider towards the centre) and the outline, one regeneration
// into a display list per iteration (the aim is below 1 s).
#include <benchmark/benchmark.h>

#include "host/db/database.h"
#include "host/db/hatch_patterns.h"
#include "host/db/hostappservices.h"
#include "host/gi/capture.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

void BM_DrawGreenRegion2kmBy1km(benchmark::State& state) {
  plandb::registerClassesOnce();
  acdbSetHatchPatternFileLocator(
      [] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcdbPxaGreenReg region;
  AcGePoint2dArray corners{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
  region.setPline(corners, AcGeDoubleArray{0, 0.2, 0, 0});
  region.setPatnm(L"AR-SAND");
  region.setPatscale(2);
  region.setRed2(80), region.setGreen2(160), region.setBlue2(60);
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    capture.draw(&region);
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  acdbSetHatchPatternFileLocator(nullptr);
}

}  // namespace

BENCHMARK(BM_DrawGreenRegion2kmBy1km)->Unit(benchmark::kMillisecond);
