// Saving and loading drawings of a million lines, lightweight polylines, or both half and
// half: entities per second (CPU time of the one thread doing the work), and bytes per entity
// in the file and in memory (heap in use before and after, from mallinfo2); and one
// transaction that opens every object of a large drawing.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/transaction.h"

namespace {

namespace fs = std::filesystem;

// What a drawing is filled with; kMixed puts a line at even indices and a polyline at odd ones.
enum class Kind { kLines, kPolylines, kMixed };

// Short lines or four-vertex closed polylines with one arc, on a grid of a square kilometre.
AcDbEntity* newEntity(Kind kind, std::int64_t i) {
  // The index runs along x and then up y, and wraps after a million: i = 1,234,567 lands on x =
  // 567, y = 234.
  double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000 % 1000);
  bool line = kind == Kind::kLines || (kind == Kind::kMixed && i % 2 == 0);
  if (line) return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
  auto* pl = new AcDbPolyline(4);
  pl->addVertexAt(0, {x, y});
  // The bulge belongs to the segment from this vertex to the next. It is the tangent of a quarter
  // of the arc's angle, so 0.2 makes an arc of about 45 degrees.
  pl->addVertexAt(1, {x + 0.5, y}, 0.2);
  pl->addVertexAt(2, {x + 0.5, y + 0.5});
  pl->addVertexAt(3, {x, y + 0.5});
  pl->setClosed(true);
  return pl;
}

// Appends count entities to model space, closing each one as soon as it is in, and closes the
// space at the end so that the caller can save the drawing or open the space again.
void fillDrawing(AcDbDatabase& db, Kind kind, std::int64_t count) {
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    AcDbEntity* entity = newEntity(kind, i);
    space->appendAcDbEntity(entity);
    entity->close();
  }
  space->close();
}

std::size_t heapInUse() {
  struct mallinfo2 info = mallinfo2();
  // glibc counts large blocks taken straight from mmap apart from the rest, in hblkhd; without
  // them big arrays would be missing from the sum.
  return info.uordblks + info.hblkhd;
}

fs::path benchFile() {
  // The process id in the name keeps two runs at the same time from writing over each other's
  // file.
  return fs::temp_directory_path() / ("pxa_drawing_bench_" + std::to_string(::getpid()) + ".dwg");
}

void report(benchmark::State& state, double memory) {
  auto count = static_cast<double>(state.range(0));
  // This kind of counter is multiplied by the iterations and divided by the time: a million
  // entities per round at 2 s a round gives 500,000 per second.
  state.counters["entities/s"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["memory bytes/entity"] = memory / count;
}

void SaveDrawing(benchmark::State& state, Kind kind) {
  // Taken before the database is made, so the figure per entity also carries a share of the empty
  // database.
  std::size_t before = heapInUse();
  AcDbDatabase db;
  fillDrawing(db, kind, state.range(0));
  double memory = static_cast<double>(heapInUse() - before);
  fs::path path = benchFile();
  for (auto _ : state) {
    if (db.saveAs(path.wstring().c_str()) != Acad::eOk) state.SkipWithError("save failed");
  }
  report(state, memory);
  // The size must be read before the file is removed below.
  state.counters["file bytes/entity"] =
      static_cast<double>(fs::file_size(path)) / static_cast<double>(state.range(0));
  fs::remove(path);
}

void LoadDrawing(benchmark::State& state, Kind kind) {
  fs::path path = benchFile();
  {
    // The source drawing lives only in this block, so it is gone before the loop starts to measure
    // the heap.
    AcDbDatabase db;
    fillDrawing(db, kind, state.range(0));
    db.saveAs(path.wstring().c_str());
  }
  double memory = 0;
  for (auto _ : state) {
    std::size_t before = heapInUse();
    // With false the database is made without its default contents, as readDwgFile needs, since
    // the file brings its own.
    auto* db = new AcDbDatabase(false);
    if (db->readDwgFile(path.wstring().c_str()) != Acad::eOk) state.SkipWithError("load failed");
    state.PauseTiming();
    // Read while the loaded database is still alive, and with the clock stopped, so neither the
    // measuring nor the delete below counts as loading. Each round sets the figure anew, and the
    // last one is reported.
    memory = static_cast<double>(heapInUse() - before);
    delete db;
    state.ResumeTiming();
  }
  report(state, memory);
  fs::remove(path);
}

// Opens every entity of model space in one transaction (for write: each keeps its undo state),
// then commits: objects opened per second.
void OpenInTransaction(benchmark::State& state, AcDb::OpenMode mode) {
  AcDbDatabase db;
  fillDrawing(db, Kind::kLines, state.range(0));
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead);
  // The ids are copied out and the space closed before any transaction begins, so the loop times
  // the opening of the entities and not the walk through the block.
  std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  AcDbTransactionManager manager;
  for (auto _ : state) {
    manager.startTransaction();
    for (AcDbObjectId id : ids) {
      AcDbObject* object = nullptr;
      if (manager.getObject(object, id, mode) != Acad::eOk) state.SkipWithError("open failed");
    }
    // Objects opened through the manager are not closed one by one; ending the transaction commits
    // and closes them all, and that cost is part of the time.
    manager.endTransaction();
  }
  state.counters["objects/s"] = benchmark::Counter(static_cast<double>(ids.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

// A million entities fill the 1000 by 1000 grid exactly once, so none lies on top of another.
constexpr std::int64_t kEntities = 1000000;
constexpr std::int64_t kTransactionObjects = 100000;

// One round is enough at this size; the drawing is also filled anew for every benchmark in this
// list, outside its timed loop.
BENCHMARK_CAPTURE(SaveDrawing, lines, Kind::kLines)
    ->Arg(kEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LoadDrawing, lines, Kind::kLines)
    ->Arg(kEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(SaveDrawing, polylines, Kind::kPolylines)
    ->Arg(kEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LoadDrawing, polylines, Kind::kPolylines)
    ->Arg(kEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(SaveDrawing, mixed, Kind::kMixed)
    ->Arg(kEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LoadDrawing, mixed, Kind::kMixed)
    ->Arg(kEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// No fixed number of rounds here: the library repeats the transaction until the time is steady
// enough to report.
BENCHMARK_CAPTURE(OpenInTransaction, read, AcDb::kForRead)
    ->Arg(kTransactionObjects)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenInTransaction, write, AcDb::kForWrite)
    ->Arg(kTransactionObjects)
    ->Unit(benchmark::kMillisecond);

}  // namespace
