// The Properties palette showing one rainwater run with a pipe-material catalogue of 500 materials
// of 50 diameter rows each: every value name of "管线材料" copies the five caches again, as the
// palette asks for the count before each name (the aim is below 0.5 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/win/property_palette_model.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/pipe_materials/pipe_mat_table.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "property/all_properties.h"
#include "property/sets/pipe_materials.h"

namespace {

// Writes a generated catalogue under a test folder, puts one rainwater run in a new drawing, and
// times the palette collecting that run's rows. The catalogue has to be saved before the property
// sets are used, and cached materials are freed both before and after the run. The number of
// choices in the material row is reported as a counter.
constexpr int kMaterials = 500;
constexpr int kRows = 50;

plandb::PipeMatTable largeCatalogue() {
  plandb::PipeMatTable table;
  for (int m = 0; m < kMaterials; ++m) {
    plandb::PipeMatEntry entry;
    // Three digits with leading zeros give 管材000 to 管材499, so the name addRainRun sets is the
    // entry of m = 250.
    entry.name.Format(L"管材%03d", m);
    entry.label = L"DN[N]";
    entry.hazen = 100 + m % 50;
    entry.colebrook = 0.1;
    // The values repeat in cycles: m = 7 gives 0.010 + 2 * 0.001 = 0.012 here and 107 for hazen.
    entry.manning = 0.010 + m % 5 * 0.001;
    // The last row, r = 49, holds 2550, 2658 and 14.8.
    for (int r = 0; r < kRows; ++r)
      entry.rows.push_back({100.0 + 50 * r, 110.0 + 52 * r, 5.0 + 0.2 * r});
    table.materials.push_back(entry);
  }
  return table;
}

AcDbObjectId addRainRun() {
  auto* run = new AcdbPxaxgRain;
  AcGePoint3dArray wells;
  // Wells at x = 0, 30 and 60 with z = 10, 9.9 and 9.8.
  for (int i = 0; i < 3; ++i) wells.append(AcGePoint3d(30.0 * i, 0, 10 - 0.1 * i));
  run->setWellPoints(wells, 0.6, 300);
  run->setPipemat(L"管材250");
  AcDbObjectId id;
  M_Append(run, id);
  run->close();
  return id;
}

void BM_PaletteOfARainRunWithALargeCatalogue(benchmark::State& state) {
  plandb::registerClassesOnce();
  TestDist dist;
  makeFolders(joinPath(dist.path(), L"data/Code2011"));
  CString why;
  // Returning here needs no cleanup of the property sets, as they are added further down.
  if (!plandb::SavePipeMatTable(largeCatalogue(), why)) {
    state.SkipWithError("the catalogue could not be written");
    return;
  }
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  const std::vector<AcDbObjectId> ids{addRainRun()};
  property::FreePipeMaterials();
  property::AddAllProperties();
  // Keeps the last pass's count, and stays 0 if no row has the name looked for.
  std::size_t offered = 0;
  for (auto _ : state) {
    PxaPaletteModel model;
    model.show(ids);
    for (const PxaPaletteRow& row : model.rows())
      if (row.name == L"管线材料") offered = row.choices.size();
  }
  state.counters["materials offered"] = double(offered);
  property::RemoveAllProperties();
  property::FreePipeMaterials();
}
BENCHMARK(BM_PaletteOfARainRunWithALargeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
