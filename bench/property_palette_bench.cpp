// The Properties palette's rows of 1,000 selected parcels with the property module's sets added:
// every land-parcel property asked whether it is enabled and read for each parcel (the aim is
// below 0.5 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/win/property_palette_model.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "property/all_properties.h"

namespace {

constexpr int kParcels = 1000;

std::vector<AcDbObjectId> addParcels() {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < kParcels; ++i) {
    const double x = 120.0 * (i % 40), y = 100.0 * (i / 40);
    AcGePoint2dArray outline;
    AcGeDoubleArray bulges;
    for (auto [px, py] : {std::pair{x, y}, {x + 100, y}, {x + 100, y + 80}, {x, y + 80}}) {
      outline.append(AcGePoint2d(px, py));
      bulges.append(0.0);
    }
    auto* land = new AcdbPxaLand;
    land->setOutpts(outline, bulges);
    land->setCaseRate(1.0 + i % 7 * 0.25);
    AcDbObjectId id;
    M_Append(land, id);
    land->close();
    ids.push_back(id);
  }
  return ids;
}

void BM_PaletteOfThousandParcels(benchmark::State& state) {
  plandb::registerClassesOnce();
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  const std::vector<AcDbObjectId> ids = addParcels();
  property::AddAllProperties();
  for (auto _ : state) {
    PxaPaletteModel model;
    model.show(ids);
    benchmark::DoNotOptimize(model.rows().size());
  }
  property::RemoveAllProperties();
}
BENCHMARK(BM_PaletteOfThousandParcels)->Unit(benchmark::kMillisecond);

}  // namespace
