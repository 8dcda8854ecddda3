// The Properties palette over 3,200 selected entities, 100 of each of the property module's 32
// classes, with every set added: the palette's rows of the whole selection, and every property of
// every set asked whether it is enabled for each entity (the aim is below 1 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/rx/rxclass.h"
#include "host/win/dynamic_property.h"
#include "host/win/property_palette_model.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "property/all_properties.h"

namespace {

constexpr int kEachClass = 100;

// Blank entities of each class of the module's table, as the class makes them.
std::vector<AcDbObjectId> addEntitiesOfEachClass() {
  std::vector<AcDbObjectId> ids;
  for (const property::PropertySetRow& row : property::propertySetRows()) {
    const AcRxClass* cls = acrxFindClass(row.entityClass);
    if (!cls) continue;
    for (int i = 0; i < kEachClass; ++i) {
      AcDbEntity* entity = AcDbEntity::cast(cls->create());
      AcDbObjectId id;
      M_Append(entity, id);
      entity->close();
      ids.push_back(id);
    }
  }
  return ids;
}

// A drawing with the entities and the module's sets, for one benchmark.
struct EveryClass {
  std::vector<AcDbObjectId> ids;
  EveryClass() {
    plandb::registerClassesOnce();
    pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
    ids = addEntitiesOfEachClass();
    property::AddAllProperties();
  }
  ~EveryClass() { property::RemoveAllProperties(); }
};

void BM_PaletteOfEveryClass(benchmark::State& state) {
  EveryClass drawing;
  for (auto _ : state) {
    PxaPaletteModel model;
    model.show(drawing.ids);
    benchmark::DoNotOptimize(model.rows().size());
  }
  state.counters["entities"] = double(drawing.ids.size());
}
BENCHMARK(BM_PaletteOfEveryClass)->Unit(benchmark::kMillisecond);

void BM_EveryEnabledTestOfEveryClass(benchmark::State& state) {
  EveryClass drawing;
  for (auto _ : state) {
    std::size_t enabled = 0;
    for (AcDbObjectId id : drawing.ids) enabled += pxaDynamicPropertiesOf(id).size();
    benchmark::DoNotOptimize(enabled);
  }
  state.counters["entities"] = double(drawing.ids.size());
}
BENCHMARK(BM_EveryEnabledTestOfEveryClass)->Unit(benchmark::kMillisecond);

}  // namespace
