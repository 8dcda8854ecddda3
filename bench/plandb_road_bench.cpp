// The road's faces built for a long road (5,000 vertices a line, every other segment an arc; the
// aim is below 100 ms), a drawing of 1,000 sample roads saved and opened again (aim below 2 s for
// both), one regeneration of 1,000 roads in plan with fills and hatches (aim below 0.5 s), and
// the 3D view of the long road with edge walls, dashes and pillars (aim below 100 ms).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/as_cadhost.h"
#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ge/matrix3d.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "plandb/entities/road/tests/sample/road_sample.h"

namespace {

constexpr int kVertices = 5000;
constexpr int kRoads = 1000;
// The roads of the regeneration stand in a grid of 40 columns, 250 units apart; a screen 2,000
// pixels wide shows the whole grid.
constexpr int kColumns = 40;
constexpr double kSpacing = 250;
constexpr double kScreenPixel = kColumns * kSpacing / 2000;

// Five parallel lines along x, two units a segment, the odd segments arcs.
AcdbPxaxgRoad* longRoad() {
  auto* road = new AcdbPxaxgRoad;
  auto line = [](double y) {
    AcGePoint3dArray points;
    for (int i = 0; i < kVertices; ++i) points.append(AcGePoint3d(10 + 2.0 * i, y, 0.01 * i));
    return points;
  };
  AcGeDoubleArray bulges;
  for (int i = 0; i < kVertices; ++i) bulges.append(i % 2 == 1 && i + 1 < kVertices ? 0.2 : 0.0);
  road->setLhxpts(line(10)), road->setLhxbugs(bulges);
  road->setLbxpts(line(7)), road->setLbxbugs(bulges);
  road->setCenpts(line(0)), road->setCenbugs(bulges);
  road->setRbxpts(line(-7)), road->setRbxbugs(bulges);
  road->setRhxpts(line(-10)), road->setRhxbugs(bulges);
  return road;
}

void BM_CalMeshOfALongRoad(benchmark::State& state) {
  std::unique_ptr<AcdbPxaxgRoad> road(longRoad());
  for (auto _ : state) road->M_CalMesh();
  state.counters["triangles"] = static_cast<double>(road->data().zxfaces.length() / 4);
}

std::wstring drawingFile() {
  return (std::filesystem::temp_directory_path() /
          ("pxa_roads_" + std::to_string(::getpid()) + ".dwg"))
      .wstring();
}

void fill(AcDbDatabase& db) {
  const road_sample::RoadLayout layouts[] = {
      road_sample::straightLayout(), road_sample::curvedLayout(), road_sample::junctionLayout()};
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kRoads; ++i) {
    AcdbPxaxgRoad* road = road_sample::makeRoad(layouts[i % 3]);
    AcDbObjectId id;
    space->appendAcDbEntity(id, road);
    road->close();
  }
}

void BM_SaveAndOpen1000Roads(benchmark::State& state) {
  WorkingDrawing drawing;
  fill(drawing.db);
  const std::wstring file = drawingFile();
  for (auto _ : state) {
    benchmark::DoNotOptimize(drawing.db.saveAs(file.c_str()));
    AcDbDatabase loaded(false);
    benchmark::DoNotOptimize(loaded.readDwgFile(file.c_str()));
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}

void BM_PlanRegenOf1000Roads(benchmark::State& state) {
  WorkingDrawing drawing;
  const road_sample::RoadLayout layouts[] = {
      road_sample::straightLayout(), road_sample::curvedLayout(), road_sample::junctionLayout()};
  std::vector<std::unique_ptr<AcdbPxaxgRoad>> roads;
  for (int i = 0; i < kRoads; ++i) {
    roads.emplace_back(road_sample::makeRoad(layouts[i % 3]));
    roads.back()->transformBy(AcGeMatrix3d::translation(
        AcGeVector3d(kSpacing * (i % kColumns), kSpacing * (i / kColumns), 0)));
    roads.back()->setViewsoildflg(1);
    roads.back()->setViewhatchflg(1);
    roads.back()->setViewpoduflg(1);
  }
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&drawing.db);
    capture.setPixelSize(kScreenPixel);
    for (const auto& road : roads) capture.draw(road.get());
    primitives = list.primitives.size();
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_3dViewOfALongRoad(benchmark::State& state) {
  std::unique_ptr<AcdbPxaxgRoad> road(longRoad());
  road->M_CalMesh();
  road->setViewbordflg(1);
  road->setViewcenflg(1);
  road->setViewpillarflg(1);
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    road->M_ViewportDraw(&capture.viewportDraw());
    primitives = list.primitives.size();
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_PlanRegenOf1000Roads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_3dViewOfALongRoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalMeshOfALongRoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndOpen1000Roads)->Unit(benchmark::kMillisecond);
