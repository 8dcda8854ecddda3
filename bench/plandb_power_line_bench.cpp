// Drawing a power line of 5,000 poles: its plan with span labels and the corridor (the aim is
// below 200 ms) and its 3D view of tubes for the poles and the sagging wires (below 1 s).
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/pipes/power.h"

namespace {

constexpr int kPoles = 5000;

// A line winding east, the ground rising and falling, labelled, with a corridor of 12.
std::unique_ptr<AcdbPxaxgPower> longLine() {
  auto line = std::make_unique<AcdbPxaxgPower>();
  AcGePoint3dArray poles;
  for (int i = 0; i < kPoles; ++i)
    poles.append(AcGePoint3d(i * 50.0, 200 * std::sin(i * 0.05), 40 + 5 * std::sin(i * 0.3)));
  line->setTexthgt(3);
  line->setPolePoints(poles);
  line->setViewtextflg(1);
  line->setViewWayflg(1);
  line->setWaywidth(12);
  return line;
}

void drawLine(benchmark::State& state, AcGiRegenType type) {
  WorkingDrawing drawing;
  const std::unique_ptr<AcdbPxaxgPower> line = longLine();
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    capture.draw(line.get());
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_PlanOf5000PolesWithLabelsAndCorridor(benchmark::State& state) {
  drawLine(state, kAcGiStandardDisplay);
}

void BM_3dViewOf5000Poles(benchmark::State& state) { drawLine(state, kAcGiHideOrShadeCommand); }

}  // namespace

BENCHMARK(BM_PlanOf5000PolesWithLabelsAndCorridor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_3dViewOf5000Poles)->Unit(benchmark::kMillisecond);
