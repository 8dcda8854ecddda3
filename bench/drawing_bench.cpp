// Saving and loading a drawing of lines and polylines: entities per second and bytes per entity
// (in the file and in memory).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/polyline.h"

namespace {

namespace fs = std::filesystem;

// Half lines, half four-vertex polylines, spread over a square kilometre.
void fillDrawing(AcDbDatabase& db, std::int64_t count) {
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000 % 1000);
    AcDbEntity* entity;
    if (i % 2 == 0) {
      entity = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
    } else {
      auto* pl = new AcDbPolyline(4);
      pl->addVertexAt(0, {x, y});
      pl->addVertexAt(1, {x + 0.5, y}, 0.2);
      pl->addVertexAt(2, {x + 0.5, y + 0.5});
      pl->addVertexAt(3, {x, y + 0.5});
      pl->setClosed(true);
      entity = pl;
    }
    space->appendAcDbEntity(entity);
    entity->close();
  }
  space->close();
}

std::size_t heapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

fs::path benchFile() {
  return fs::temp_directory_path() / ("pxa_drawing_bench_" + std::to_string(::getpid()) + ".dwg");
}

void SaveDrawing(benchmark::State& state) {
  AcDbDatabase db;
  fillDrawing(db, state.range(0));
  fs::path path = benchFile();
  for (auto _ : state) {
    if (db.saveAs(path.wstring().c_str()) != Acad::eOk) state.SkipWithError("save failed");
  }
  state.counters["entities/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file bytes/entity"] = static_cast<double>(fs::file_size(path)) / static_cast<double>(state.range(0));
  fs::remove(path);
}

void LoadDrawing(benchmark::State& state) {
  fs::path path = benchFile();
  {
    AcDbDatabase db;
    fillDrawing(db, state.range(0));
    db.saveAs(path.wstring().c_str());
  }
  double memory = 0;
  for (auto _ : state) {
    std::size_t before = heapInUse();
    auto* db = new AcDbDatabase(false);
    if (db->readDwgFile(path.wstring().c_str()) != Acad::eOk) state.SkipWithError("load failed");
    state.PauseTiming();
    memory = static_cast<double>(heapInUse() - before) / static_cast<double>(state.range(0));
    delete db;
    state.ResumeTiming();
  }
  state.counters["entities/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["memory bytes/entity"] = memory;
  fs::remove(path);
}

BENCHMARK(SaveDrawing)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoadDrawing)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
