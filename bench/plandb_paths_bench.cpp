// Site paths, retaining walls and windows: regenerating the plan of 10,000 paths with bends and
// hatches, the first time and again without a change (the aim is below 2 s), the 3D body of one
// path of 1,000 vertices with curbs, dashes and posts (the aim is below 100 ms), and saving and
// opening a drawing of 10,000 paths, walls and windows each (the aim is below 1 s each).
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/tests/sample/paths_sample.h"
#include "plandb/entities/site/wall/wall.h"
#include "plandb/entities/site/window/window.h"

namespace {

constexpr int kPaths = 10000;
constexpr int kLongPathVertices = 1000;

// Row by row, 120 apart across and 60 up.
double gridX(int i) { return (i % 100) * 120.0; }
double gridY(int i) { return (i / 100) * 60.0; }

std::vector<std::unique_ptr<AcdbPxaxgWay>> pathGrid() {
  std::vector<std::unique_ptr<AcdbPxaxgWay>> paths;
  for (int i = 0; i < kPaths; ++i)
    paths.emplace_back(paths_sample::makeRiversidePath(gridX(i), gridY(i)));
  return paths;
}

// One regeneration of the plan into a new display list, sharing content as pictures of the
// drawing do; the number of primitives drawn.
std::size_t regenerate(WorkingDrawing& drawing,
                       const std::vector<std::unique_ptr<AcdbPxaxgWay>>& paths) {
  AcGiDisplayList list;
  AcGiCapture capture(list, kAcGiStandardDisplay);
  capture.setDatabase(&drawing.db);
  capture.setSharing(true);
  for (const auto& p : paths) capture.draw(p.get());
  return list.primitives.size();
}

// The first regeneration of paths never drawn before.
void BM_RegeneratePlanOf10000PathsWithBendsAndHatches(benchmark::State& state) {
  WorkingDrawing drawing;
  std::size_t primitives = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto paths = pathGrid();
    state.ResumeTiming();
    primitives = regenerate(drawing, paths);
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

// A regeneration that changes nothing, after the plan has been drawn once.
void BM_RegeneratePlanOf10000PathsAgain(benchmark::State& state) {
  WorkingDrawing drawing;
  const auto paths = pathGrid();
  regenerate(drawing, paths);
  std::size_t primitives = 0;
  for (auto _ : state) {
    primitives = regenerate(drawing, paths);
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_BodyOfAPathOf1000Vertices(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgWay way;
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges;
  for (int i = 0; i < kLongPathVertices; ++i) {
    vertices.append(AcGePoint3d(i * 5.0, 20 * std::sin(i * 0.1), 3 + std::sin(i * 0.05)));
    bulges.append(i % 3 == 1 ? 0.1 : 0.0);
  }
  way.setPline(vertices, bulges);
  way.setWidth(4);
  way.setViewcentlnflg(1);
  way.setPillarDist(5);
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    capture.setDatabase(&drawing.db);
    capture.draw(&way);
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["shells"] = static_cast<double>(primitives);
}

std::wstring drawingFile() {
  return (std::filesystem::temp_directory_path() /
          ("pxa_paths_" + std::to_string(::getpid()) + ".dwg"))
      .wstring();
}

void fill(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto add = [&](AcDbEntity* e) {
    space->appendAcDbEntity(e);
    e->close();
  };
  for (int i = 0; i < kPaths; ++i) {
    add(paths_sample::makeRiversidePath(gridX(i), gridY(i)));
    add(paths_sample::makeWall(gridX(i), gridY(i)));
    add(paths_sample::makeWindow(i % 2, gridX(i), gridY(i)));
  }
}

void BM_Save10000PathsWallsAndWindows(benchmark::State& state) {
  WorkingDrawing drawing;
  fill(drawing.db);
  const std::wstring file = drawingFile();
  for (auto _ : state) benchmark::DoNotOptimize(drawing.db.saveAs(file.c_str()));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}

void BM_Open10000PathsWallsAndWindows(benchmark::State& state) {
  const std::wstring file = drawingFile();
  {
    WorkingDrawing drawing;
    fill(drawing.db);
    drawing.db.saveAs(file.c_str());
  }
  for (auto _ : state) {
    AcDbDatabase loaded(false);
    benchmark::DoNotOptimize(loaded.readDwgFile(file.c_str()));
  }
  std::filesystem::remove(file);
}

}  // namespace

BENCHMARK(BM_RegeneratePlanOf10000PathsWithBendsAndHatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegeneratePlanOf10000PathsAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BodyOfAPathOf1000Vertices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save10000PathsWallsAndWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open10000PathsWallsAndWindows)->Unit(benchmark::kMillisecond);
