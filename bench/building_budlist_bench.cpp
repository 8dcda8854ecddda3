// BudList's grid for 5,000 buildings: the rows read from the buildings, the grid made and fitted
// to its texts (the aim is below 1 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "building/lists/building_rows.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/grid_exchange/grid_table.h"

namespace {

// Lays 20 by 12 rectangles on a 30-unit grid, a hundred to a row, so that no two touch: building
// 250 starts at x = 1500, y = 60. M_Append is given no database, so the drawing must be set up
// before this is called.
AcDbObjectIdArray makeBuildings(int count) {
  AcDbObjectIdArray ids;
  for (int i = 0; i < count; ++i) {
    auto* b = new AcDbPxaBuild;
    const double x = (i % 100) * 30.0, y = (i / 100) * 30.0;
    AcGePoint2dArray outline;
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 12.0}, {0.0, 12.0}})
      outline.append(AcGePoint2d(x + dx, y + dy));
    AcGeDoubleArray bulges;
    // One bulge for each of the four vertices; zero keeps every wall straight.
    for (int k = 0; k < 4; ++k) bulges.append(0.0);
    b->addPline(outline, bulges);
    AcGeDoubleArray floors;
    // Floor counts run from 3 to 22 and then start again: i = 25 gets 8 floors.
    for (int f = 0; f < 3 + i % 20; ++f) floors.append(3.0);
    b->setFloorhgts(floors);
    b->setBudtype(static_cast<Adesk::UInt16>(i % 14));
    CString name;
    name.Format(L"%d号楼", i + 1);
    b->setBudName(name);
    AcDbObjectId id;
    M_Append(b, id);
    b->close();
    ids.append(id);
  }
  return ids;
}

const DialogTemplate kList{
    1206, L"建筑情况一览表", {{building::kGridPlaceholder, ControlKind::Static}}};

void BM_BudListGridOf5000Buildings(benchmark::State& state) {
  WorkingDrawing drawing;
  // The buildings are made once, ahead of the loop, so their making is not timed.
  const AcDbObjectIdArray ids = makeBuildings(5000);
  int rows = 0;
  for (auto _ : state) {
    CDialog dialog(kList);
    dialog.createWindow();
    std::unique_ptr<CGridCtrl> grid;
    CStringArray heads, cells;
    building::buildingListTable(ids, heads, cells);
    plandb::CreateListGrid(dialog, building::kGridPlaceholder, grid, heads, cells);
    rows = grid->GetRowCount();
    benchmark::DoNotOptimize(rows);
    // The grid was made on the dialog, so it goes first, while the dialog still stands.
    grid.reset();
  }
  state.counters["rows"] = rows;
}

}  // namespace

BENCHMARK(BM_BudListGridOf5000Buildings)->Unit(benchmark::kMillisecond);
