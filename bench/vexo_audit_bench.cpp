// The drawing checks on large drawings: CheckText over 100,000 texts on a text layer (aim below
// 1 s), CheckLand over 5,000 parcels (aim below 2 s), and the land-use balance from 5,000
// control-index blocks (aim below 0.5 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "vexo/checks/audit/layer_checks.h"
#include "vexo/checks/audit/parcel_checks.h"
#include "vexo/checks/review/balance_review.h"

namespace {

// The layer is set by name, so it must already exist: "0" is in every drawing, while callers using
// another name obtain or make it first. Closing here means callers must not touch the entity
// afterwards.
void append(AcDbEntity* entity, const wchar_t* layer) {
  entity->setLayer(layer);
  AcDbObjectId id;
  if (M_Append(entity, id)) entity->close();
}

void BM_CheckText100000Texts(benchmark::State& state) {
  WorkingDrawing drawing;
  // Texts fill 1,000 columns by 100 rows at unit spacing: i = 1,234 lands at (234, 1).
  for (int i = 0; i < 100000; ++i)
    append(new AcDbText(AcGePoint3d(i % 1000, i / 1000, 0), L"说明文字"), L"0");
  for (auto _ : state) {
    // The list is new in each iteration, so results from one pass do not pile up in the next,
    // though the drawing is shared.
    CStringArray results;
    vexo::CheckText(results);
    benchmark::DoNotOptimize(results.GetSize());
  }
  state.counters["texts"] = 100000;
}
BENCHMARK(BM_CheckText100000Texts)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CheckLand5000Parcels(benchmark::State& state) {
  WorkingDrawing drawing;
  M_MakeLayer(L"YD-R2", 7, false);
  for (int i = 0; i < 5000; ++i) {
    // Parcels lie in 100 columns by 50 rows, 60 apart and 50 wide, so a gap of 10 keeps neighbours
    // from touching: i = 101 starts at (60, 60).
    const double x = (i % 100) * 60.0, y = (i / 100) * 60.0;
    AcGePoint2dArray ring;
    AcGeDoubleArray bulges;
    for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + 50, y),
                                 AcGePoint2d(x + 50, y + 50), AcGePoint2d(x, y + 50)}) {
      ring.append(p);
      // One bulge goes with each vertex, and 0 makes that edge straight; the two arrays must stay
      // equal in length.
      bulges.append(0);
    }
    auto* land = new AcdbPxaLand;
    // Both outlines receive the same ring, so they coincide exactly.
    land->setOutpts(ring, bulges);
    land->setZareapts(ring, bulges);
    land->setLandCode(L"R2");
    land->setCaseRate(2);
    land->setBuldRate(25);
    land->setMaxHeight(24);
    append(land, L"YD-R2");
  }
  for (auto _ : state) {
    CStringArray results;
    vexo::CheckLand(results);
    benchmark::DoNotOptimize(results.GetSize());
  }
  state.counters["parcels"] = 5000;
}
BENCHMARK(BM_CheckLand5000Parcels)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Balance5000IndexBlocks(benchmark::State& state) {
  WorkingDrawing drawing;
  const CString layer = M_GetLayerText(L"KZ-KZB", 1);
  AcDbObjectId block;
  {
    // The definition is added and closed, and the table released, before any reference uses the id
    // that add puts in block.
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    // The record holds no entities of its own; the data sits in the attributes of each reference.
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"指标块");
    table->add(block, record);
    record->close();
  }
  const wchar_t* codes[] = {L"R21", L"R22", L"C21", L"M1", L"S1", L"G11", L"U21", L"E1"};
  // The eight codes take turns, so each is used by 625 blocks, and the identical areas give each
  // code 625 x 10,000 = 6,250,000.
  for (int i = 0; i < 5000; ++i) {
    auto* reference = new AcDbBlockReference(AcGePoint3d(i, 0, 0), block);
    const std::pair<const wchar_t*, const wchar_t*> fields[] = {{L"用地性质", codes[i % 8]},
                                                                {L"用地面积", L"10000"},
                                                                {L"道路面积", L"500"},
                                                                {L"绿地面积", L"300"}};
    // Attributes are attached while the reference is still outside the drawing; append then adds
    // and closes it, after which it may no longer be changed here.
    for (const auto& [tag, value] : fields)
      reference->appendAttribute(new AcDbAttribute(AcGePoint3d(i, 0, 0), value, tag));
    append(reference, layer.GetString());
  }
  for (auto _ : state) {
    // Groups feed the rows and rows feed the list, so the three calls depend on their order, and
    // both vectors start empty in each iteration.
    std::vector<vexo::LandUseGroup> groups;
    std::vector<vexo::BalanceRow> rows;
    vexo::CollectLandUseGroups(2, groups);
    vexo::BuildBalanceRows(groups, rows);
    benchmark::DoNotOptimize(vexo::FillBalanceList(rows, 10).size());
  }
  state.counters["blocks"] = 5000;
}
BENCHMARK(BM_Balance5000IndexBlocks)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
