// Basketball courts: regenerating 1,000 of them in plan (27 markings each, dashed edges and arcs)
// and in 3D (two surfaces and 20 white-line bands each), and 10,000 object snaps on one court,
// each building and deleting its markings (the aim is below 1 s for each).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/site/courts/courts.h"

namespace {

constexpr int kCourts = 1000;
constexpr int kSnaps = 10000;

// Lays the courts out 40 to a row, 20 apart in x and 35 in y, so court 999 stands at (39 * 20, 24
// * 35) = (780, 840). The angle grows with the index, which gives each court a different value.
std::vector<std::unique_ptr<AcdbPxaxgBkBall>> courtGrid() {
  std::vector<std::unique_ptr<AcdbPxaxgBkBall>> courts;
  for (int i = 0; i < kCourts; ++i) {
    auto court = std::make_unique<AcdbPxaxgBkBall>();
    court->setBasePoint(AcGePoint3d((i % 40) * 20.0, (i / 40) * 35.0, 0.5));
    court->setAng(0.01 * i);
    courts.push_back(std::move(court));
  }
  return courts;
}

// Both regeneration benchmarks run through here and differ only in the type passed to the capture.
// The courts are built once before the loop, so a pass measures drawing alone.
void regenerate(benchmark::State& state, AcGiRegenType type) {
  WorkingDrawing drawing;
  const auto courts = courtGrid();
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    for (const auto& c : courts) capture.draw(c.get());
    // The list is new each pass, so the count is that of a single regeneration and not a running
    // total.
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_RegeneratePlanOf1000BasketballCourts(benchmark::State& state) {
  regenerate(state, kAcGiStandardDisplay);
}

void BM_Regenerate3dOf1000BasketballCourts(benchmark::State& state) {
  regenerate(state, kAcGiHideOrShadeCommand);
}

// One default court, never added to the drawing, answers all the snaps.
void BM_10000SnapsOnABasketballCourt(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgBkBall court;
  std::size_t found = 0;
  for (auto _ : state) {
    // Reset each pass, so the counter reports the points of one round of 10,000 snaps however many
    // passes are run.
    found = 0;
    for (int i = 0; i < kSnaps; ++i) {
      // Fresh arrays for each snap make length() count the points of that snap alone.
      AcGePoint3dArray points;
      AcDbIntArray ids;
      // The marker cycles through 0 to 26, one for each marking. As 10,000 = 370 * 27 + 10,
      // markers 0 to 9 are asked 371 times and the others 370.
      court.getOsnapPoints(AcDb::kOsModeEnd, i % 27, AcGePoint3d(0, 10, 0), AcGePoint3d::kOrigin,
                           AcGeMatrix3d(), points, ids);
      found += static_cast<std::size_t>(points.length());
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["points"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK(BM_RegeneratePlanOf1000BasketballCourts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regenerate3dOf1000BasketballCourts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_10000SnapsOnABasketballCourt)->Unit(benchmark::kMillisecond);
