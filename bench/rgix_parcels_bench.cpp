// The parcel helpers at the sizes a plan brings: the union of a 30 x 30 grid of adjacent parcels
// (aim below 2 s), the merge of a 20 x 20 grid (aim below 2 s) and 10,000 land-use hatches turned
// into parcels (aim below 5 s, linear).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/parcel_shapes.h"
#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_registry.h"
#include "rgix/common/hatch_to_land.h"
#include "rgix/common/parcel_outlines.h"
#include "rgix/parcels/parcel_tools/land_merge_divide.h"

namespace {

// A side x side grid of adjacent parcels 50 wide.
AcDbObjectIdArray addGrid(int side) {
  AcDbObjectIdArray ids;
  for (int i = 0; i < side * side; ++i) {
    auto* land = new AcdbPxaLand;
    land->setOutpts(square((i % side) * 50.0, (i / side) * 50.0, 50), flat(4));
    AcDbObjectId id;
    M_Append(land, id);
    land->close();
    ids.append(id);
  }
  return ids;
}

void BM_UnionLandOutlines(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  WorkingDrawing drawing;
  const AcDbObjectIdArray ids = addGrid(side);
  for (auto _ : state) {
    AcGePoint2dArray points;
    AcGeIntArray ranges;
    benchmark::DoNotOptimize(rgix::M_UnionLandOutlines(ids, points, ranges));
    if (ranges.length() != 2) state.SkipWithError("the grid is not one ring");
  }
  state.SetComplexityN(side * side);
}
BENCHMARK(BM_UnionLandOutlines)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

// The grid merged into one parcel, on a fresh drawing each time.
void BM_MergeLands(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    const AcDbObjectIdArray ids = addGrid(side);
    state.ResumeTiming();
    if (!rgix::M_MergeLands(ids)) state.SkipWithError("the grid was not merged");
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergeLands)->Arg(20)->Unit(benchmark::kMillisecond);

// Land-use hatches with a hole on the layer of R2, converted and erased as the command does.
void BM_HatchToLand(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  plandb::LandCodeTable codes;
  codes.columnCount = plandb::kLandCodeColumns;
  for (const wchar_t* text : {L"R2", L"二类居住用地", L"", L"ANSI31", L"10.000", L"45.000",
                              L"1.800", L"30.000", L"35.000", L"24.000", L"2.000", L"0.500",
                              L"100.000", L"3.200", L"", L"0", L"1.500", L"30.000", L"60.000"})
    codes.list.Add(text);
  AcDbObjectIdArray blocks;
  for (int i = 0; i < 5; ++i) blocks.append(AcDbObjectId::kNull);
  const CStringArray noMap;
  // The installation of the source tree, with its standard layer table.
  TestRegistry registry;
  TestRegistry::set(L"pxadir", PXA_SOURCE_DIR L"/dist");
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    {
      Opened<AcDbLayerTable> layers(drawing->db.layerTableId(), AcDb::kForWrite);
      auto* layer = new AcDbLayerTableRecord;
      layer->setName(L"YD-R2");
      layers->add(layer);
      layer->close();
    }
    AcDbObjectIdArray hatches;
    for (int i = 0; i < count; ++i) {
      auto* hatch = new AcDbHatch;
      const double x = (i % 100) * 50.0, y = (i / 100) * 50.0;
      hatch->appendLoop(AcDbHatch::kExternal, square(x, y, 40), flat(4));
      hatch->appendLoop(AcDbHatch::kDefault, square(x + 10, y + 10, 5), flat(4));
      hatch->setLayer(L"YD-R2");
      AcDbObjectId id;
      M_Append(hatch, id);
      hatch->close();
      hatches.append(id);
    }
    state.ResumeTiming();
    const rgix::HatchConversion conversion(AcDbObjectId::kNull, 3.5, blocks, codes, noMap, 1);
    for (int i = 0; i < hatches.length(); ++i) {
      Opened<AcDbHatch> hatch(hatches[i], AcDb::kForWrite);
      if (conversion.convert(hatch.get(), i)) hatch->erase();
    }
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_HatchToLand)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
