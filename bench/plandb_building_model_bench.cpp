// The whole 3D model of a building of 30 floors on a stilt floor: walls, a sloped roof of 500
// faces, 60 balcony records and about 200 stilt pillars (the aim is below 50 ms a draw).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/building/building.h"

namespace {

constexpr double kLength = 300, kDepth = 150;  // 2 x 66 + 2 x 33 pillars along its sides
constexpr int kCellsAcross = 25, kCellsDeep = 10;  // two roof faces a cell: 500

AcGePoint2dArray rectangle(double x0, double y0, double x1, double y1) {
  AcGePoint2dArray points;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
    points.append(AcGePoint2d(x, y));
  return points;
}

AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < n; ++i) bulges.append(0.0);
  return bulges;
}

// A gabled sloped roof over the whole outline, as a grid of triangles rising to the ridge.
void addSlopedRoof(AcDbPxaBuild& b) {
  AcGePoint3dArray vertices;
  AcGePoint2dArray plan;
  for (int j = 0; j <= kCellsDeep; ++j)
    for (int i = 0; i <= kCellsAcross; ++i) {
      const double x = kLength * i / kCellsAcross, y = kDepth * j / kCellsDeep;
      const double ridge = 1 - std::abs(2.0 * j / kCellsDeep - 1);
      vertices.append(AcGePoint3d(x, y, 6 * ridge));
      plan.append(AcGePoint2d(x / 10, y / 10));
    }
  AcGeIntArray faces;
  const int row = kCellsAcross + 1;
  for (int j = 0; j < kCellsDeep; ++j)
    for (int i = 0; i < kCellsAcross; ++i) {
      const int a = j * row + i, b2 = a + 1, c = a + row + 1, d = a + row;
      for (int v : {3, a, b2, c, 3, a, c, d}) faces.append(v);
    }
  b.addSlopeFaces(vertices, plan, faces);
}

AcDbPxaBuild* tower() {
  auto* b = new AcDbPxaBuild;
  b->addPline(rectangle(0, 0, kLength, kDepth), zeros(4));
  AcGeDoubleArray floors;
  for (int f = 0; f < 30; ++f) floors.append(3.0);
  b->setFloorhgts(floors);
  b->setParkhgt(3.0);
  addSlopedRoof(*b);
  // Two balconies a floor on the south wall: 60 records.
  for (int f = 0; f < 30; ++f)
    for (int k = 0; k < 2; ++k) {
      const double x = 20 + 150 * k;
      b->addBalconyplines(k, f, 1.1, 0, 0.5, rectangle(x, -1.5, x + 8, 0), zeros(4));
    }
  return b;
}

void BM_FullModelOf30FloorsBalconiesPillarsAndASlopedRoof(benchmark::State& state) {
  WorkingDrawing drawing;
  std::unique_ptr<AcDbPxaBuild> b(tower());
  int balconies = 0;
  b->M_GetBalconyCounts(balconies);
  std::size_t primitives = 0, pillars = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    capture.setDatabase(&drawing.db);
    b->M_ViewportDraw(&capture.viewportDraw());
    primitives = list.primitives.size();
    pillars = 0;
    for (const AcGiPrimitive& p : list.primitives) pillars += p.traits->marker == 23;
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["balconies"] = balconies;
  state.counters["pillars"] = static_cast<double>(pillars);
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_FullModelOf30FloorsBalconiesPillarsAndASlopedRoof)->Unit(benchmark::kMillisecond);
