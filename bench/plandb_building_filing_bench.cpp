// Saving and opening a drawing of 10,000 buildings, each with a courtyard, 108 windows, a balcony
// group, a roof part and materials (the aim is below 3 s each).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/building/tests/sample/building_sample.h"

namespace {

constexpr int kBuildings = 10000;

// The process id keeps two runs at the same time from sharing a file. Both benchmarks here use the
// same name, so each removes the file when done.
std::wstring drawingFile() {
  return (std::filesystem::temp_directory_path() /
          ("pxa_buildings_" + std::to_string(::getpid()) + ".dwg"))
      .wstring();
}

// Places the buildings in rows of 100, 50 apart in x and 30 in y: building 250 is moved by (50 *
// 50, 2 * 30) = (2500, 60).
void fill(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kBuildings; ++i) {
    AcDbPxaBuild* b = building_sample::courtyardBuilding();
    b->transformBy(AcGeMatrix3d::translation(AcGeVector3d((i % 100) * 50.0, (i / 100) * 30.0, 0)));
    AcDbObjectId id;
    space->appendAcDbEntity(id, b);
    b->close();
  }
}

void BM_Save10000Buildings(benchmark::State& state) {
  WorkingDrawing drawing;
  fill(drawing.db);
  const std::wstring file = drawingFile();
  for (auto _ : state) benchmark::DoNotOptimize(drawing.db.saveAs(file.c_str()));
  // The size must be read before the file is removed. Each pass saves to the same path, so this is
  // the size of one drawing.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}

void BM_Open10000Buildings(benchmark::State& state) {
  const std::wstring file = drawingFile();
  {
    // The inner block frees the source drawing before timing starts, so only the loaded copy is in
    // memory during the reads.
    WorkingDrawing drawing;
    fill(drawing.db);
    drawing.db.saveAs(file.c_str());
  }
  for (auto _ : state) {
    // False leaves out the default contents, as readDwgFile needs an empty database to read into.
    // Destroying the loaded drawing at the end of each pass is part of the measured time.
    AcDbDatabase loaded(false);
    benchmark::DoNotOptimize(loaded.readDwgFile(file.c_str()));
  }
  std::filesystem::remove(file);
}

}  // namespace

BENCHMARK(BM_Save10000Buildings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open10000Buildings)->Unit(benchmark::kMillisecond);
