// The Properties palette's rows of a building in a drawing of 500 materials: the building set's
// six material lists are rebuilt from the material dictionary at every name the palette asks for
// (the aim is below 0.3 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/win/property_palette_model.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "property/all_properties.h"

namespace {

// Fills the material dictionary of a new drawing, appends one building with its floor heights set,
// and times a palette model collecting that building's rows. The entity classes are registered
// before the drawing and building are made, and the property sets are added before the timed loop
// and removed after it. The loop covers only the palette's work, since the drawing is built once
// beforehand.
constexpr int kMaterials = 500;

void addMaterials(AcDbDatabase* db) {
  AcDbDictionary* dictionary = nullptr;
  db->getMaterialDictionary(dictionary, AcDb::kForWrite);
  Opened<AcDbDictionary> opened(dictionary);
  for (int i = 0; i < kMaterials; ++i) {
    const std::wstring name = L"材质" + std::to_wstring(i);
    auto* material = new AcDbMaterial;
    material->setName(name.c_str());
    AcDbObjectId id;
    // The dictionary owns the material from here on, so it is closed and not deleted.
    dictionary->setAt(name.c_str(), material, id);
    material->close();
  }
}

AcDbObjectId addBuilding() {
  auto* building = new AcDbPxaBuild;
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges;
  // Corners of a 30 by 12 rectangle; the zero bulge beside each one keeps its edge straight.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 12.0}, {0.0, 12.0}}) {
    outline.append(AcGePoint2d(x, y));
    bulges.append(0.0);
  }
  building->addPline(outline, bulges);
  AcGeDoubleArray heights;
  for (int i = 0; i < 6; ++i) heights.append(3.0);
  building->setFloorhgts(heights);
  AcDbObjectId id;
  M_Append(building, id);
  building->close();
  return id;
}

void BM_PaletteOfABuildingAmong500Materials(benchmark::State& state) {
  plandb::registerClassesOnce();
  // The new drawing must be in place before the working database is asked for and the building
  // appended.
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  addMaterials(acdbHostApplicationServices()->workingDatabase());
  const std::vector<AcDbObjectId> ids{addBuilding()};
  property::AddAllProperties();
  for (auto _ : state) {
    // A new model in each pass, so that no rows are carried over from the pass before.
    PxaPaletteModel model;
    model.show(ids);
    benchmark::DoNotOptimize(model.rows().size());
  }
  property::RemoveAllProperties();
}
BENCHMARK(BM_PaletteOfABuildingAmong500Materials)->Unit(benchmark::kMillisecond);

}  // namespace
