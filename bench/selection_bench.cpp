// Selection over a drawing of 1,000,000 lines: window and crossing answer from the spatial
// index (time follows the answer, not the drawing); "X" with a layer wildcard scans them all.
// A block growing under many references costs a window query one pass, not one per change.
// Answering "all" at "Select objects:" grows with the drawing, up to 1,000,000 entities.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/ssprompt.h"
#include "host/rx/print.h"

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

// A drawing of `n` lines on a grid, made once for each size.
AcDbDatabase* linesDrawing(int n) {
  static std::map<int, std::unique_ptr<AcDbDatabase>> drawings;
  std::unique_ptr<AcDbDatabase>& db = drawings[n];
  if (!db) {
    db = std::make_unique<AcDbDatabase>();
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < n; ++i) {
      double x = i % 1000, y = i / 1000;
      auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
      space->appendAcDbEntity(line);
      line->close();
    }
  }
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  return db.get();
}

// "all" then Enter at "Select objects:", as SELECT, COPY and every editing command ask.
void BM_SelectAll(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  linesDrawing(n);
  PxaOutputSink previous = pxaSetOutputSink([](const std::wstring&) {});
  std::size_t found = 0;
  for (auto _ : state) {
    pxaPushInput(ScriptInput::fromText(L"all\n\n", L"bench"));
    std::vector<PxaSelectedEntity> selected;
    pxaAskSelection(PxaSelectPrompts(), nullptr, selected);
    pxaPopInput();
    found = selected.size();
  }
  pxaSetOutputSink(previous);
  state.counters["found"] = static_cast<double>(found);
  state.SetComplexityN(n);
}
BENCHMARK(BM_SelectAll)
    ->Arg(125000)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A block drawn by `n` references on a grid of model space, holding one line.
AcDbObjectId referencedBlock(AcDbDatabase& db, int n) {
  AcDbObjectId block;
  {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"GROWN");
    blocks->add(block, record);
    record->close();
  }
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  record->appendAcDbEntity(line);
  line->close();
  record.close();
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < n; ++i) {
    auto* reference = new AcDbBlockReference(AcGePoint3d(i % 100 * 10.0, i / 100 * 10.0, 0), block);
    space->appendAcDbEntity(reference);
    reference->close();
  }
  return block;
}

// `n` lines appended one by one to a block of `n` references, then one window query that finds
// the last reference at the far end of its grown block.
void BM_BlockGrowsUnderItsReferences(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::int64_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    AcDbObjectId block = referencedBlock(*db, n);
    state.ResumeTiming();
    {
      Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
      for (int i = 1; i <= n; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i * 0.1, 5000, 0), AcGePoint3d(i * 0.1, 5001, 0));
        record->appendAcDbEntity(line);
        line->close();
      }
    }
    const double farX = (n - 1) % 100 * 10.0 + n * 0.1, farY = (n - 1) / 100 * 10.0 + 5000.5;
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    space->entitiesInWindow(AcGePoint2d(farX - 0.01, farY), AcGePoint2d(farX + 0.01, farY), ids);
    found = ids.length();
    state.PauseTiming();
    space.close();
    db.reset();
    state.ResumeTiming();
  }
  state.counters["found"] = static_cast<double>(found);
  state.SetComplexityN(n);
}
BENCHMARK(BM_BlockGrowsUnderItsReferences)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
