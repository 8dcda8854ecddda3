// The parcel helpers at the sizes a plan brings: the union of a 30 x 30 grid of adjacent parcels
// (aim below 2 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/entity_creation.h"
#include "rgix/parcels/parcel_outlines.h"

namespace {

AcGePoint2dArray square(double x, double y, double side) {
  AcGePoint2dArray points;
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}})
    points.append(AcGePoint2d(x + dx, y + dy));
  return points;
}

AcGeDoubleArray flat(int n) {
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(n).setAll(0.0);
  return bulges;
}

// A drawing made the working one, with the classes registered.
struct Drawing {
  AcDbDatabase db;
  Drawing() {
    static const bool registered = [] {
      plandb::registerClasses(plandb::classTable());
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  ~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

void BM_UnionLandOutlines(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Drawing drawing;
  AcDbObjectIdArray ids;
  for (int i = 0; i < side * side; ++i) {
    auto* land = new AcdbPxaLand;
    land->setOutpts(square((i % side) * 50.0, (i / side) * 50.0, 50), flat(4));
    AcDbObjectId id;
    M_Append(land, id);
    land->close();
    ids.append(id);
  }
  for (auto _ : state) {
    AcGePoint2dArray points;
    AcGeIntArray ranges;
    benchmark::DoNotOptimize(rgix::M_UnionLandOutlines(ids, points, ranges));
    if (ranges.length() != 2) state.SkipWithError("the grid is not one ring");
  }
  state.SetComplexityN(side * side);
}
BENCHMARK(BM_UnionLandOutlines)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
