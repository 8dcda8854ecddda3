// The exchange file of a large plan: 100,000 entities (lines, circles, polylines, texts and
// block references) on 1,000 layers with 200 blocks, written as SavePxaF writes it and read into
// a new drawing as LoadPxaF reads it: aim below 3 s each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/base/file.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "pxa/core/exchange/exchange_file.h"

namespace {

// Builds a plan in a working drawing, then times either writing it to memory or reading those
// bytes into an empty drawing. The tables must be filled before the entities, which refer to
// layers and blocks by their numbered names. Both benchmarks share the same builders and writer,
// so the bytes loaded are produced the same way as the bytes saved.
constexpr int kLayers = 1000, kBlocks = 200, kEntities = 100000;

CString numbered(const wchar_t* stem, int n) {
  CString name;
  name.Format(L"%s%d", stem, n);
  return name;
}

void addTables(AcDbDatabase& db) {
  Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
  for (int i = 0; i < kLayers; ++i) {
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(numbered(L"规划-", i).GetString());
    AcCmColor colour;
    // Colour indexes run from 1 to 250 and start again: layer 249 gets 250, layer 250 gets 1.
    colour.setColorIndex(std::int16_t(1 + i % 250));
    layer->setColor(colour);
    layers->add(layer);
    layer->close();
  }
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
  for (int i = 0; i < kBlocks; ++i) {
    auto* block = new AcDbBlockTableRecord;
    block->setName(numbered(L"树", i).GetString());
    // The record joins the table before its circles are appended, so they go into a block the
    // database already holds.
    blocks->add(block);
    for (int j = 0; j < 3; ++j) {
      auto* circle = new AcDbCircle(AcGePoint3d(j, 0, 0), AcGeVector3d::kZAxis, 1 + j);
      block->appendAcDbEntity(circle);
      circle->close();
    }
    block->close();
  }
}

AcDbEntity* entityNumber(AcDbDatabase& db, int i) {
  // A grid 400 wide at a spacing of 10: i = 401 lands at (10, 10), and 100,000 entities fill 250
  // rows.
  const double x = (i % 400) * 10, y = (i / 400) * 10;
  switch (i % 5) {
    case 0: return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 8, y + 3, 0));
    case 1: return new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 4);
    case 2: {
      auto* polyline = new AcDbPolyline;
      for (int v = 0; v < 4; ++v)
        polyline->addVertexAt(v, AcGePoint2d(x + (v % 2) * 8, y + (v / 2) * 8), 0, 0.5, 0.5);
      polyline->setClosed(true);
      return polyline;
    }
    case 3: return new AcDbText(AcGePoint3d(x, y, 0), L"地块", AcDbObjectId::kNull, 2.5, 0);
    default: {
      // Only i = 4, 9, 14 and so on get here, so the names used are 树4, 树9 up to 树199.
      const AcDbObjectId block = acdbSymbolLookup(db.blockTableId(), numbered(L"树", i % kBlocks));
      return new AcDbBlockReference(AcGePoint3d(x, y, 0), block);
    }
  }
}

// The plan's entities in model space, in the order they were added.
std::vector<AcDbObjectId> addEntities(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  ids.reserve(kEntities);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kEntities; ++i) {
    AcDbEntity* entity = entityNumber(db, i);
    // Defaults come first because they set the layer too and would overwrite the one chosen below.
    entity->setDatabaseDefaults(&db);
    entity->setLayer(numbered(L"规划-", i % kLayers).GetString());
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    ids.push_back(id);
  }
  return ids;
}

std::vector<BYTE> writtenPlan(const std::vector<AcDbObjectId>& ids) {
  CMemFile file;
  {
    // The archive buffers its output; leaving this scope destroys it and flushes the rest into the
    // file before the bytes are taken.
    CArchive ar(&file, CArchive::store);
    pxa::writeExchange(ar, ids);
  }
  return file.bytes();
}

void SavePxaFOfALargePlan(benchmark::State& state) {
  WorkingDrawing drawing;
  addTables(drawing.db);
  const std::vector<AcDbObjectId> ids = addEntities(drawing.db);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = writtenPlan(ids).size();
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(SavePxaFOfALargePlan)->Unit(benchmark::kMillisecond)->Iterations(1);

void LoadPxaFOfALargePlan(benchmark::State& state) {
  std::vector<BYTE> plan;
  {
    // The source drawing is gone before the first target is made; only its bytes are kept.
    WorkingDrawing source;
    addTables(source.db);
    plan = writtenPlan(addEntities(source.db));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto target = std::make_unique<WorkingDrawing>();
    state.ResumeTiming();
    // SkipWithError doesn't leave the loop body, so the target is still released below.
    if (pxa::readExchangeIntoDrawing(plan) != pxa::ExchangeEnd::kTerminator)
      state.SkipWithError("the plan did not read to its end");
    state.PauseTiming();
    // Released with the clock stopped, so that tearing down the drawing isn't counted.
    target.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadPxaFOfALargePlan)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
