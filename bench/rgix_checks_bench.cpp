// The parcel check at the sizes a plan brings: the basic check over 10,000 parcels (aim below
// 2 s) and the overlap check over 2,025 parcels in a grid, one in ten moved 2 into its
// neighbour (aim below 10 s).
#include <benchmark/benchmark.h>

#include "bench/parcel_shapes.h"
#include "bench/working_drawing.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "rgix/parcels/checks/land_check.h"

namespace {

// A side x side grid of residential parcels 50 wide with gross-area outlines, numbered.
AcDbObjectIdArray addGrid(int side, bool shiftSome) {
  const CString layer = M_GetLayerText(L"YD-R2", 1);
  AcDbObjectIdArray ids;
  for (int i = 0; i < side * side; ++i) {
    const double shift = shiftSome && i % 10 == 0 ? 2 : 0;
    const double x = (i % side) * 50.0 + shift, y = (i / side) * 50.0;
    auto* land = new AcdbPxaLand;
    land->setOutpts(square(x + 1, y + 1, 48), flat(4));
    land->setZareapts(square(x, y, 50), flat(4));
    land->setLandCode(L"R2");
    CString number;
    number.Format(L"A-%d", i);
    land->setLandIndex(number);
    land->setCaseRate(1.5);
    land->setBuldRate(30);
    land->setGreenRate(35);
    land->setMaxHeight(24);
    land->setLayer(layer.GetString());
    AcDbObjectId id;
    M_Append(land, id);
    land->close();
    ids.append(id);
  }
  return ids;
}

void BM_BasicCheck(benchmark::State& state) {
  WorkingDrawing drawing;
  const AcDbObjectIdArray ids = addGrid(100, false);
  plandb::LandCodeTable codes;
  codes.columnCount = 1;
  codes.list.Add(L"R2");
  for (auto _ : state) {
    std::vector<rgix::LandCheckRow> rows;
    rgix::M_LandBasicCheck(ids, 0, codes, rows);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_BasicCheck)->Unit(benchmark::kMillisecond);

void BM_OverlapCheck(benchmark::State& state) {
  WorkingDrawing drawing;
  const AcDbObjectIdArray ids = addGrid(45, true);
  std::size_t found = 0;
  for (auto _ : state) {
    std::vector<rgix::LandCheckRow> rows;
    rgix::M_LandOverlapCheck(ids, rows);
    found = rows.size();
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapCheck)->Unit(benchmark::kMillisecond);

}  // namespace
