// Repeated points removed from a large point set, and points tested against a large outline.
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/repeated_points.h"

namespace {

// A million random points with a tenth of them repeated.
AcGePoint3dArray randomPoints() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0, 10000);
  AcGePoint3dArray points;
  for (int i = 0; i < 900000; ++i)
    points.append(AcGePoint3d(coordinate(random), coordinate(random), 0));
  for (int i = 0; i < 100000; ++i) points.append(points[i * 9]);
  return points;
}

void DelMultPtsSortedMillion(benchmark::State& state) {
  const AcGePoint3dArray points = randomPoints();
  for (auto _ : state) {
    state.PauseTiming();
    AcGePoint3dArray work = points;
    state.ResumeTiming();
    M_DelMultPts(1, work);
    benchmark::DoNotOptimize(work.length());
  }
}
BENCHMARK(DelMultPtsSortedMillion)->Unit(benchmark::kMillisecond);

// A star-shaped outline of 10,000 vertices and 1,000 query points across it.
void PtInPolygonLargeOutline(benchmark::State& state) {
  AcGePoint2dArray outline;
  for (int i = 0; i < 10000; ++i) {
    const double angle = 2 * M_PI * i / 10000;
    const double radius = 1000 + 100 * std::sin(angle * 50);
    outline.append(AcGePoint2d(radius * std::cos(angle), radius * std::sin(angle)));
  }
  AcGePoint2dArray queries;
  for (int i = 0; i < 1000; ++i) queries.append(AcGePoint2d(-1200 + 2.4 * i, 0.37 * i));
  for (auto _ : state) {
    int inside = 0;
    for (const AcGePoint2d& q : queries) inside += M_PtInPolygon(q, outline) > 0 ? 1 : 0;
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(PtInPolygonLargeOutline)->Unit(benchmark::kMillisecond);

}  // namespace
