// Union of many overlapping parcel outlines and boundary tracing among many curves, at sizes
// that a quadratic algorithm could not reach; timed over growing sizes to show the scaling.
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

#include "host/ge/boundary.h"
#include "host/ge/region.h"

namespace {

const double kX = 500000, kY = 3500000;

// Parcels on a square grid of pitch 10, each 12 wide so that it overlaps its neighbours,
// corners jittered a little.
std::vector<Outline> parcels(int count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-0.5, 0.5);
  const int side = static_cast<int>(std::ceil(std::sqrt(count)));
  std::vector<Outline> out;
  for (int i = 0; i < count; ++i) {
    const double x = kX + (i % side) * 10.0, y = kY + (i / side) * 10.0;
    Outline o;
    o.closed = true;
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {12.0, 0.0}, {12.0, 12.0}, {0.0, 12.0}}) {
      o.append({x + dx + jitter(random), y + dy + jitter(random)});
    }
    out.push_back(o);
  }
  return out;
}

void UniteParcels(benchmark::State& state) {
  const std::vector<Outline> outlines = parcels(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Region united;
    if (Region::uniteAll(outlines, united) != Acad::eOk) state.SkipWithError("union failed");
    benchmark::DoNotOptimize(united.area());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(UniteParcels)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A street grid of blocks 100 wide: each block side a separate line, each block's corner
// cut by an arc: about four curves per block.
std::vector<Outline> streets(int curves) {
  const int side = static_cast<int>(std::ceil(std::sqrt(curves / 4.0)));
  std::vector<Outline> out;
  auto line = [&](double x0, double y0, double x1, double y1) {
    Outline o;
    o.append({kX + x0, kY + y0});
    o.append({kX + x1, kY + y1});
    out.push_back(o);
  };
  for (int i = 0; i < side && static_cast<int>(out.size()) < curves; ++i) {
    for (int j = 0; j < side; ++j) {
      const double x = i * 100.0, y = j * 100.0;
      line(x, y, x + 100, y);
      line(x, y, x, y + 100);
      Outline corner;
      corner.append({kX + x + 10, kY + y}, std::tan(M_PI / 8));
      corner.append({kX + x, kY + y + 10});
      out.push_back(corner);
    }
  }
  for (int k = 0; k < side; ++k) {
    line(k * 100.0, side * 100.0, k * 100.0 + 100, side * 100.0);
    line(side * 100.0, k * 100.0, side * 100.0, k * 100.0 + 100);
  }
  return out;
}

void TraceBoundary(benchmark::State& state) {
  const std::vector<Outline> curves = streets(static_cast<int>(state.range(0)));
  const BoundaryTracer tracer(curves);
  std::mt19937 random(11);
  const int side = static_cast<int>(std::ceil(std::sqrt(state.range(0) / 4.0)));
  std::uniform_int_distribution<int> block(0, side - 2);
  for (auto _ : state) {
    BoundaryLoops found;
    const AcGePoint2d pick(kX + block(random) * 100.0 + 50, kY + block(random) * 100.0 + 50);
    if (tracer.trace(pick, true, found) != Acad::eOk) state.SkipWithError("no boundary");
    benchmark::DoNotOptimize(found.outer.points.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(TraceBoundary)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Indexing the curves (the tree is built at the first trace) and one trace.
void IndexAndTraceOnce(benchmark::State& state) {
  const std::vector<Outline> curves = streets(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const BoundaryTracer tracer(curves);
    BoundaryLoops found;
    if (tracer.trace({kX + 150, kY + 150}, true, found) != Acad::eOk)
      state.SkipWithError("no boundary");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(IndexAndTraceOnce)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
