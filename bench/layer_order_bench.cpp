// The draw order by layer as OK of layerorder applies it: the 83 layers of the default order
// over 200,000 lines, each layer's lines brought to the front in turn, empty texts erased first
// (goal: under 5 s).
#include <benchmark/benchmark.h>
#include <memory>

#include "host/commands/commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "layer/layers/layer_order.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace {

constexpr int kEntities = 200000;

// The default order's keys as layers (no standard table here), the lines dealt out over them.
std::unique_ptr<AcDbDatabase> orderedDrawing(std::vector<CString>& names) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  names.clear();
  for (const wchar_t* key : layer::defaultOrderKeys()) {
    M_MakeLayer(key, 1, false);
    names.push_back(key);
  }
  for (int i = 0; i < kEntities; ++i) {
    const double y = i / 1000;
    M_MakeLine(names[i % names.size()], AcGePoint2d(i % 1000, y), AcGePoint2d(i % 1000 + 1, y));
  }
  return db;
}

void BM_LayerOrderOver200000Entities(benchmark::State& state) {
  pxaAddHostCommandTables();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<CString> names;
    std::unique_ptr<AcDbDatabase> db = orderedDrawing(names);
    state.ResumeTiming();
    layer::EraseEmptyTexts();
    layer::applyLayerOrder(names);
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  pxaRemoveHostCommandTables();
}
BENCHMARK(BM_LayerOrderOver200000Entities)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
