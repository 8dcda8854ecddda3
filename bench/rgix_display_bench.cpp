// Parcel display over a plan of 10,000 parcels: one display switch for all of them (aim below
// 1 s), and the colouring by plot ratio with 1,000 distinct values listed, preset and applied
// (aim below 1 s).
#include <benchmark/benchmark.h>

#include "bench/as_cadhost.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "rgix/parcels/display/display_switches.h"
#include "rgix/parcels/display/land_colors.h"

namespace {

constexpr int kParcels = 10000;

// A drawing of parcels in a grid, made the working one; parcel i has plot ratio (i % values)/100.
struct Plan {
  AcDbDatabase db;
  AcDbObjectIdArray lands;
  explicit Plan(int values) {
    plandb::registerClassesOnce();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (int i = 0; i < kParcels; ++i) {
      auto* land = new AcdbPxaLand;
      const double x = (i % 100) * 50.0, y = (i / 100) * 50.0;
      AcGePoint2dArray points;
      for (auto [dx, dy] : {std::pair{0.0, 0.0}, {50.0, 0.0}, {50.0, 50.0}, {0.0, 50.0}})
        points.append(AcGePoint2d(x + dx, y + dy));
      AcGeDoubleArray bulges;
      bulges.setLogicalLength(4).setAll(0.0);
      land->setOutpts(points, bulges);
      land->setCaseRate((i % values) / 100.0);
      AcDbObjectId id;
      M_Append(land, id);
      land->close();
      lands.append(id);
    }
  }
  ~Plan() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

void ShowLandFlagOverAllParcels(benchmark::State& state) {
  Plan plan(1);
  CapturedOutput quiet;
  for (auto _ : state) {
    ScriptedAnswers answers{L"", L""};  // Enter for every parcel, Enter for the default
    benchmark::DoNotOptimize(rgix::ShowLandFlag(0));
  }
}
BENCHMARK(ShowLandFlagOverAllParcels)->Unit(benchmark::kMillisecond);

void ColourByPlotRatio(benchmark::State& state) {
  Plan plan(1000);
  plandb::LandCodeTable codes;
  for (auto _ : state) {
    rgix::ValueColors values;
    rgix::loadValueColors(plan.lands, 6, codes, values);
    rgix::applyLandColors(plan.lands, 6, values);
    benchmark::DoNotOptimize(values.size());
  }
}
BENCHMARK(ColourByPlotRatio)->Unit(benchmark::kMillisecond);

}  // namespace
