// Selection over a drawing of 1,000,000 lines: window and crossing answer from the spatial
// index (time follows the answer, not the drawing); "X" with a layer wildcard scans them all.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/ssget.h"

namespace {

constexpr int kEntities = 1000000;

// Lines on a 1000 by 1000 grid, on ten layers ROAD0..ROAD4 and WALL0..WALL4.
AcDbDatabase* drawing() {
  static AcDbDatabase* db = [] {
    auto* d = new AcDbDatabase;
    acdbHostApplicationServices()->setWorkingDatabase(d);
    std::vector<AcDbObjectId> layers;
    AcDbLayerTable* table = nullptr;
    d->getLayerTable(table, AcDb::kForWrite);
    for (int i = 0; i < 10; ++i) {
      auto* record = new AcDbLayerTableRecord;
      record->setName(((i < 5 ? L"ROAD" : L"WALL") + std::to_wstring(i % 5)).c_str());
      AcDbObjectId id;
      table->add(id, record);
      record->close();
      layers.push_back(id);
    }
    table->close();
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, d->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kEntities; ++i) {
      double x = i % 1000, y = i / 1000;
      auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
      line->setLayer(layers[i % 10]);
      space->appendAcDbEntity(line);
      line->close();
    }
    space->close();
    return d;
  }();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

void selectWindow(benchmark::State& state, const wchar_t* mode) {
  drawing();
  double side = static_cast<double>(state.range(0));
  ads_point lo{100, 100, 0}, hi{100 + side, 100 + side, 0};
  Adesk::Int32 found = 0;
  for (auto _ : state) {
    SelectionSetGuard ss;
    acedSSGet(mode, lo, hi, nullptr, ss.name());
    acedSSLength(ss.name(), &found);
  }
  state.counters["found"] = found;
}

void BM_Window(benchmark::State& state) { selectWindow(state, L"W"); }
void BM_Crossing(benchmark::State& state) { selectWindow(state, L"C"); }
BENCHMARK(BM_Window)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crossing)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_AllWithLayerWildcard(benchmark::State& state) {
  drawing();
  ResbufChain filter(acutBuildList(8, L"road*", 0));
  Adesk::Int32 found = 0;
  for (auto _ : state) {
    SelectionSetGuard ss;
    acedSSGet(L"X", nullptr, nullptr, filter.get(), ss.name());
    acedSSLength(ss.name(), &found);
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_AllWithLayerWildcard)->Unit(benchmark::kMillisecond);

}  // namespace
