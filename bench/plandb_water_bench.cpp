// The water surface: a lake of 1,000 islands drawn in plan with its gradient, pattern, inner lines
// and outlines (the aim is below 1 s a draw) and in 3D (below 1 s), and the sampling of an outline
// of 10,000 arcs (below 50 ms).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/landscape/water.h"

namespace {

AcGePoint2dArray rectangle(double x, double y, double width, double height) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + width, y),
                               AcGePoint2d(x + width, y + height), AcGePoint2d(x, y + height)})
    out.append(p);
  return out;
}

// Rounded islands: every other side an arc.
AcGeDoubleArray arcs(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(i % 2 ? 0.3 : 0.0);
  return out;
}

// A lake of 1 km by 1 km with 1,000 rounded islands, shown in plan with every layer.
void makeLake(AcdbPxaxgWater& water) {
  water.addPline(rectangle(0, 0, 1000, 1000), arcs(4));
  for (int i = 0; i < 1000; ++i)
    water.addPline(rectangle(10 + (i % 40) * 24.5, 10 + (i / 40) * 38, 12, 20), arcs(4));
  water.setViewimageflg(0);
  water.setViewsoildflg(1);
  water.setPatnm(L"DASH");
  water.setOffdist(1);
}

std::size_t draw(AcDbDatabase& db, AcDbEntity& entity, AcGiRegenType type) {
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(&db);
  capture.draw(&entity);
  return list.primitives.size();
}

void BM_LakeWith1000IslandsInPlan(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgWater water;
  makeLake(water);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives = draw(drawing.db, water, kAcGiStandardDisplay));
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_LakeWith1000IslandsIn3d(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgWater water;
  makeLake(water);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives = draw(drawing.db, water, kAcGiHideOrShadeCommand));
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_SamplingAnOutlineOf10000Arcs(benchmark::State& state) {
  AcdbPxaxgWater water;
  AcDbPolyline outline;
  for (unsigned int i = 0; i < 10000; ++i)
    outline.addVertexAt(i, AcGePoint2d(i * 5.0, 0), i % 2 ? 0.4 : -0.4);
  outline.setClosed(true);
  int points = 0;
  for (auto _ : state) {
    AcGePoint3dArray sampled;
    water.GetArcPlineVertex(&outline, 1.0, sampled);
    benchmark::DoNotOptimize(points = sampled.length());
  }
  state.counters["points"] = points;
}

}  // namespace

BENCHMARK(BM_LakeWith1000IslandsInPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LakeWith1000IslandsIn3d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamplingAnOutlineOf10000Arcs)->Unit(benchmark::kMillisecond);
