// The planning export: 20,000 road centre lines of two segments each written segment by segment
// into a new GeoPackage (aim below 4 s), and the clean-up of a ring of 5,000 points (aim below
// 0.5 s).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/fresh_geopackage.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/common/ring_points.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"

namespace {

// Times two separate steps of the planning export: writing road centre lines as kind 4 into a line
// class, and cleaning the points of a closed ring. roadCentreLines builds the roads in model space
// and returns their ids, which are all that the export is given. The roads need the working
// database set, while the ring is plain geometry without any drawing.
AcDbObjectIdArray roadCentreLines(AcDbDatabase& db, int count) {
  AcDbObjectIdArray ids;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < count; ++i) {
    auto* road = new AcDbPolyline;
    road->addVertexAt(0, AcGePoint2d(0, i * 10.0));
    // A bulge belongs to the segment that starts at its vertex, so the first segment is straight
    // and the second an arc. The bulge is the tangent of a quarter of the arc's angle: 0.3 gives
    // about 67 degrees.
    road->addVertexAt(1, AcGePoint2d(100, i * 10.0), 0.3);
    road->addVertexAt(2, AcGePoint2d(200, i * 10.0 + 5));
    road->setLayer(L"0");
    AcDbObjectId id;
    space->appendAcDbEntity(id, road);
    road->close();
    ids.append(id);
  }
  return ids;
}

void BM_RoadCentreLinesBySegment(benchmark::State& state) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectIdArray ids = roadCentreLines(db, 20000);
  TemporaryFolder folder{L"planning-bench"};
  int round = 0;
  for (auto _ : state) {
    auto workspace = fresh_geopackage::make(folder, round++);
    // Without a workspace the class is null as well, so the one test below covers both failures.
    auto roads = workspace ? gisexport::planning::CreateKindFeatureClass(
                                 *workspace, L"ROADZX", 4, gisexport::kLine)
                           : nullptr;
    if (!roads) {
      state.SkipWithError("the road class cannot be made");
      break;
    }
    gisexport::planning::KindWriteCounts counts;
    gisexport::planning::OutKindEntities(4, ids, *roads, L"KG001", &counts);
    state.counters["features"] = double(roads->FeatureCount());
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_RoadCentreLinesBySegment)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CleanRingOfFiveThousandPoints(benchmark::State& state) {
  AcGePoint3dArray ring;
  for (int i = 0; i < 5000; ++i) {
    // The points lie on a circle of radius 100, about 0.126 apart.
    const double angle = 2 * std::numbers::pi * i / 5000;
    ring.append(AcGePoint3d(100 * std::cos(angle), 100 * std::sin(angle), 0));
  }
  // The first point is repeated to close the ring, so the clean-up gets 5,001 points.
  ring.append(ring.first());
  for (auto _ : state) {
    AcGePoint3dArray cleaned;
    gisexport::CleanRingPoints(ring, cleaned);
    benchmark::DoNotOptimize(cleaned.length());
  }
}
BENCHMARK(BM_CleanRingOfFiveThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace
