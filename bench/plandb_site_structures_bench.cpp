// The football field's 3D model at its defaults (aim below 20 ms), steps of 500 runs in 3D (aim
// below 1 s) and 10,000 car parks regenerated in plan (aim below 0.5 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/site/courts/courts.h"
#include "plandb/entities/site/park/park.h"
#include "plandb/entities/site/steps/steps.h"

namespace {

// Times how long site entities take to draw. Each benchmark builds its entities once, outside the
// timed loop, then has drawAll regenerate them on every iteration; the regeneration type passed
// along picks the 3D model or the plan. The primitive count of the last pass becomes a counter, so
// that a change in time can be set against a change in the amount drawn.
constexpr int kRuns = 500;
constexpr int kParks = 10000;

std::size_t drawAll(WorkingDrawing& drawing, const std::vector<AcDbEntity*>& entities,
                    AcGiRegenType type) {
  // A new list for each call keeps the count to this pass alone; its making and release fall
  // within the measured time.
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(&drawing.db);
  for (AcDbEntity* e : entities) capture.draw(e);
  return list.primitives.size();
}

void BM_FootballFieldModel(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgFtBall field;
  std::size_t primitives = 0;
  for (auto _ : state) primitives = drawAll(drawing, {&field}, kAcGiHideOrShadeCommand);
  state.counters["primitives"] = static_cast<double>(primitives);
}

// A zigzag of 500 runs of 8, turning left and right by turns.
void BM_StepsOf500RunsIn3d(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgStep steps;
  AcGePoint2dArray line;
  // Halving i with the two roundings moves x and y by turns: (0,0), (8,0), (8,8), (16,8). 500 runs
  // need 501 vertices, hence the <=.
  for (int i = 0; i <= kRuns; ++i) line.append(AcGePoint2d(8.0 * ((i + 1) / 2), 8.0 * (i / 2)));
  steps.setVertexs(line);
  std::size_t primitives = 0;
  for (auto _ : state) primitives = drawAll(drawing, {&steps}, kAcGiHideOrShadeCommand);
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_PlanOf10000CarParks(benchmark::State& state) {
  WorkingDrawing drawing;
  std::vector<std::unique_ptr<AcdbPxaxgPark>> parks;
  std::vector<AcDbEntity*> entities;
  for (int i = 0; i < kParks; ++i) {
    auto park = std::make_unique<AcdbPxaxgPark>();
    // A hundred parks to a row: number 205 stands at x = 15, y = 12. The 3 by 6 spacing leaves
    // gaps of 0.5 and 0.7 between outlines of 2.5 by 5.3.
    const double x = (i % 100) * 3.0, y = (i / 100) * 6.0;
    park->setPt1({x, y + 5.3});
    park->setPt2({x, y});
    park->setPt3({x + 2.5, y});
    park->setPt4({x + 2.5, y + 5.3});
    // Taken before the move, which leaves park null. The object itself stays where it is, so the
    // pointer holds as long as parks does.
    entities.push_back(park.get());
    parks.push_back(std::move(park));
  }
  std::size_t primitives = 0;
  for (auto _ : state) primitives = drawAll(drawing, entities, kAcGiStandardDisplay);
  state.counters["primitives"] = static_cast<double>(primitives);
}

}  // namespace

BENCHMARK(BM_FootballFieldModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsOf500RunsIn3d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanOf10000CarParks)->Unit(benchmark::kMillisecond);
