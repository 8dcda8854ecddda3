// A picture of a watermark over 20,000 protected entities: the hidden block drawn through a block
// reference and the grid of watermark texts, one regeneration into a display list per iteration
// (the aim is below 1 s).
#include <benchmark/benchmark.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

void BM_PictureOfWatermark20000(benchmark::State& state) {
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  std::vector<AcDbEntity*> lines;
  for (int i = 0; i < 20000; ++i) {
    const double x = (i % 200) * 10.0, y = (i / 200) * 10.0;
    lines.push_back(new AcDbLine({x, y, 0}, {x + 8, y + 6, 0}));
  }
  const AcDbObjectId markId =
      drafting_sample::protect(db, lines, L"内部资料 仅供审查", drafting_sample::kPassword);
  Opened<AcdbPxaMark> shown(markId, AcDb::kForRead);
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    capture.draw(shown.get());
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  shown.close();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace

BENCHMARK(BM_PictureOfWatermark20000)->Unit(benchmark::kMillisecond);
