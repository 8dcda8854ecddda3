// The terrain entities: a mesh of 100,000 surveyed points made by setData (the aim is within
// 1.5 times the bare triangulation of the same points, measured alongside), the heights of
// 100,000 points on it (below 2 s), and the regeneration of 10,000 earthwork cells (below 2 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/tests/terrain/sample/terrain_sample.h"
#include "plandb/helpers/delaunay.h"

namespace {

constexpr int kPoints = 100000;
constexpr double kSide = 2000;

void BM_TriangulationOf100000Points(benchmark::State& state) {
  const AcGePoint3dArray points = terrain_sample::surveyedPoints(kPoints, 0, 0, kSide);
  for (auto _ : state) {
    AcGeIntArray faces;
    M_DelaunayTriangles(points, faces);
    benchmark::DoNotOptimize(faces.length());
  }
}

void BM_MeshSetDataOf100000Points(benchmark::State& state) {
  const AcGePoint3dArray points = terrain_sample::surveyedPoints(kPoints, 0, 0, kSide);
  for (auto _ : state) {
    AcdbPxaxgDixin mesh;
    mesh.setData(points);
    benchmark::DoNotOptimize(&mesh);
  }
}

void BM_HeightsOf100000PointsOnTheMesh(benchmark::State& state) {
  AcdbPxaxgDixin mesh;
  mesh.setData(terrain_sample::surveyedPoints(kPoints, 0, 0, kSide));
  const AcGePoint3dArray queries = terrain_sample::surveyedPoints(kPoints, 10, 10, kSide - 20);
  for (auto _ : state) {
    AcGePoint3dArray asked = queries;
    benchmark::DoNotOptimize(mesh.M_GetHeightByPts(asked));
  }
}

void BM_RegenerationOf10000Cells(benchmark::State& state) {
  WorkingDrawing drawing;
  std::vector<std::unique_ptr<AcdbPxaTF>> cells;
  for (int row = 0; row < 100; ++row)
    for (int column = 0; column < 100; ++column) {
      auto cell = std::make_unique<AcdbPxaTF>();
      AcGePoint2dArray corners, heights;
      for (const auto& [dx, dy] : {std::pair{0, 0}, {20, 0}, {20, 20}, {0, 20}}) {
        const double x = column * 20.0 + dx, y = row * 20.0 + dy;
        corners.append(AcGePoint2d(x, y));
        heights.append(AcGePoint2d(terrain_sample::groundAt(x, y), terrain_sample::designAt(x, y)));
      }
      cell->setPline(corners);
      cell->setHeight(heights);
      cells.push_back(std::move(cell));
    }
  // Each cell into a list of its own, as the view keeps one per entity.
  std::size_t primitives = 0;
  AcGiDisplayList list;
  AcGiCapture capture(list, kAcGiStandardDisplay);
  capture.setDatabase(&drawing.db);
  for (auto _ : state) {
    primitives = 0;
    for (const auto& cell : cells) {
      list.clear();
      capture.draw(cell.get());
      primitives += list.primitives.size();
    }
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_TriangulationOf100000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshSetDataOf100000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeightsOf100000PointsOnTheMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerationOf10000Cells)->Unit(benchmark::kMillisecond);
