// The automatic setback action at the size of a large plan: 5,000 parcels and 2,000 red lines,
// each probe tested only against the red lines the grid of their extents offers, the earliest in
// selection order first (aim below 5 s).
#include <benchmark/benchmark.h>

#include "bench/parcel_shapes.h"
#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/setback/setback_lines.h"
#include "rgix/lines/setback/setback_table.h"

namespace {

void addLine(const wchar_t* key, AcGePoint3d from, AcGePoint3d to, const wchar_t* application,
             const wchar_t* text) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  line->setLayer(M_GetLayerText(key, 1).GetString());
  M_AddXdata(line, application, text);
  AcDbObjectId id;
  M_Append(line, id);
  line->close();
}

// 100 x 50 parcels 40 wide at a pitch of 60; the red lines run along the bottom edges of the first
// 40 rows, each under two parcels.
void addPlan() {
  auto* centre = new AcDbLine(AcGePoint3d(0, -10, 0), AcGePoint3d(6000, -10, 0));
  centre->setDatabaseDefaults();
  centre->setLayer(M_GetLayerText(L"DL-ZX", 1).GetString());
  M_AddXdata(centre, L"RD-COD", L"A01");
  M_AddXdata(centre, L"RD-TYP", L"1");
  M_Append(centre);
  centre->close();
  for (int row = 0; row < 40; ++row)
    for (int pair = 0; pair < 50; ++pair)
      addLine(L"DL-HX", AcGePoint3d(pair * 120.0 - 5, row * 60.0, 0),
              AcGePoint3d(pair * 120.0 + 105, row * 60.0, 0), L"RD-ID1", L"A0101");
  for (int i = 0; i < 5000; ++i) {
    auto* land = new AcdbPxaLand;
    land->setOutpts(square((i % 100) * 60.0, (i / 100) * 60.0, 40), flat(4));
    land->setLandCode(i % 3 ? L"R2" : L"B1");
    land->setMaxHeight(static_cast<Adesk::UInt16>(i % 40));
    M_Append(land);
    land->close();
  }
}

void BM_AutoDistances(benchmark::State& state) {
  WorkingDrawing drawing;
  addPlan();
  rgix::SetbackLines work;
  rgix::setbackDefaults(work.m_autoGenerate, work.m_distances);
  work.m_autoGenerate = 0;
  for (auto _ : state) {
    ScriptedAnswers answers{L"ALL", L""};
    benchmark::DoNotOptimize(work.AutoDistances());
  }
}
BENCHMARK(BM_AutoDistances)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
