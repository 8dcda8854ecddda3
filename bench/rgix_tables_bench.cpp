// LineToTable at the size of a large exploded table: 2,000 lines and 2,000 texts made into a
// drawing table, boundaries and cells found by bisection (aim below 1 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_registry.h"
#include "rgix/indexes/tables/line_to_table.h"

namespace {

// An exploded table of 25 rows and 40 columns, 20 x 8 cells, each edge a line of its own
// (2,065 lines), and two texts in each cell (2,000 texts).
void addLooseTable(AcDbDatabase& db, std::vector<AcDbObjectId>& ids) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto add = [&](AcDbEntity* entity) {
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    ids.push_back(id);
  };
  auto line = [&](double x1, double y1, double x2, double y2) {
    add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  };
  for (int r = 0; r <= 25; ++r)
    for (int c = 0; c < 40; ++c) line(c * 20, -r * 8, (c + 1) * 20, -r * 8);
  for (int c = 0; c <= 40; ++c)
    for (int r = 0; r < 25; ++r) line(c * 20, -r * 8, c * 20, -(r + 1) * 8);
  for (int k = 0; k < 2000; ++k) {
    const int cell = k % 1000;
    add(new AcDbText(AcGePoint3d((cell % 40) * 20 + 2, -(cell / 40) * 8 - 5, 0), L"12.5",
                     AcDbObjectId::kNull, 2.5));
  }
}

void BM_LineToTable(benchmark::State& state) {
  plandb::registerClassesOnce();
  TestRegistry registry;
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  std::vector<AcDbObjectId> ids;
  addLooseTable(db, ids);
  for (auto _ : state) {
    rgix::LooseTable loose;
    for (AcDbObjectId id : ids) rgix::CollectLooseEntity(id, loose);
    std::vector<double> xs, ys;
    rgix::GridCoordinates(loose.gridPoints, xs, ys);
    std::vector<int> rows(loose.texts.size()), columns(loose.texts.size());
    for (size_t k = 0; k < loose.texts.size(); ++k)
      rgix::TextCell(xs, ys, loose.positions[k].x, loose.positions[k].y, rows[k], columns[k]);
    benchmark::DoNotOptimize(rgix::BuildLineTable(xs, ys, loose, rows, columns));
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_LineToTable)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
