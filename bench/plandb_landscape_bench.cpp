// Drawing the landscape areas: a green land of 2 km by 1 km in the banded pattern at pattern
// scale 2 (the aim is below 1 s a draw), a paving with 1,000 holes (below 1 s a draw) and the 3D
// view of a pergola along a 1 km path (below 0.5 s).
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/pergola.h"

namespace {

// Times full regenerations of three landscape entities, each built once before the timed loop so
// that only drawing is measured. The green land and the paving take their outlines from
// rectangle() with zeros() as bulges, while the pergola gets a path of arcs. Each pass goes
// through draw(), whose primitive count ends up in the "primitives" counter.
AcGePoint2dArray rectangle(double x, double y, double width, double height) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + width, y),
                               AcGePoint2d(x + width, y + height), AcGePoint2d(x, y + height)})
    out.append(p);
  return out;
}

// A bulge of 0 makes a straight segment. One is needed per vertex, hence zeros(4) for a rectangle.
AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(0.0);
  return out;
}

// The display list is new on every call, so a pass never adds to the primitives of the one before.
std::size_t draw(AcDbDatabase& db, AcDbEntity& entity, AcGiRegenType type) {
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(&db);
  capture.draw(&entity);
  return list.primitives.size();
}

void BM_BandedGreenLand2kmBy1km(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgGreen green;
  green.setPline(rectangle(0, 0, 2000, 1000), zeros(4));
  green.setViewimageflg(0);
  green.setViewFlatflg(0);
  green.setPatnm(L"GRASS");
  green.setPatscale(2);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives = draw(drawing.db, green, kAcGiStandardDisplay));
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_PavingWith1000Holes(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgGround ground;
  ground.addPline(rectangle(0, 0, 1000, 1000), zeros(4));
  // 40 columns by 25 rows of holes, 12 by 20 each. The last column ends at 10 + 39 * 24.5 + 12 =
  // 977.5 and the last row at 10 + 24 * 38 + 20 = 942, so all stay inside the 1,000 square, with
  // gaps of 12.5 and 18 between them.
  for (int i = 0; i < 1000; ++i)
    ground.addPline(rectangle(10 + (i % 40) * 24.5, 10 + (i / 40) * 38, 12, 20), zeros(4));
  ground.setPatnm(L"AR-HBONE");
  ground.setViewimageflg(0);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives = draw(drawing.db, ground, kAcGiStandardDisplay));
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_PergolaOn1kmPathIn3d(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgFrame frame;
  AcGePoint2dArray path;
  AcGeDoubleArray bulges;
  for (int i = 0; i <= 10; ++i) {
    path.append(AcGePoint2d(i * 100.0, 0));
    // The sign alternates from vertex to vertex, so the path weaves from side to side in arcs over
    // chords of 100.
    bulges.append(i % 2 ? 0.1 : -0.1);
  }
  frame.setPline(path, bulges);
  frame.setViewSpolarFlg(0);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives = draw(drawing.db, frame, kAcGiHideOrShadeCommand));
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_BandedGreenLand2kmBy1km)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PavingWith1000Holes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PergolaOn1kmPathIn3d)->Unit(benchmark::kMillisecond);
