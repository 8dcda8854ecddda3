// Geometry library: the operations the entities and modules repeat most.
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/as_cadhost.h"
#include "host/ge/circarc3d.h"
#include "host/ge/compositecurve3d.h"
#include "host/ge/curvecurveint3d.h"
#include "host/ge/line3d.h"
#include "host/ge/matrix3d.h"
#include "host/ge/nurbcurve3d.h"
#include "host/ge/offset.h"
#include "host/ge/polyline3d.h"

namespace {

// Times one geometry operation per benchmark: transforming a point, cutting an arc with a segment,
// evaluating, fitting and searching a spline, crossing two curves and offsetting an outline. Apart
// from the arc and the lone point, the inputs come from wavyPoints, a sampled sine wave shifted by
// kFar, so the arithmetic runs on coordinates in the hundred thousands and millions. Inputs are
// made before the timed loop, and results go through DoNotOptimize so that the compiler cannot
// drop the call.
const AcGeVector3d kFar(500000, 3500000, 0);

// The points lie one unit apart in x on a wave of amplitude 10, whose period is 2π / 0.3, about 21
// points.
AcGePoint3dArray wavyPoints(int n, double phase) {
  AcGePoint3dArray pts;
  for (int i = 0; i < n; ++i) pts.append(AcGePoint3d(i, 10 * std::sin(i * 0.3 + phase), 0) + kFar);
  return pts;
}

void TransformPoints(benchmark::State& state) {
  AcGeMatrix3d m =
      AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis, AcGePoint3d(500000, 3500000, 0)) *
      AcGeMatrix3d::scaling(1.5);
  AcGePoint3d p(500123, 3500456, 7);
  for (auto _ : state) {
    p.transformBy(m);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(TransformPoints);

void ArcWithSegment(benchmark::State& state) {
  // The segment at y = 7 meets the circle at x = ±24, since 24² + 7² = 25², well inside its ends
  // at ±30, so there are two intersections.
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0) + kFar, AcGeVector3d::kZAxis, 25);
  AcGeLineSeg3d seg(AcGePoint3d(-30, 7, 0) + kFar, AcGePoint3d(30, 7, 0) + kFar);
  for (auto _ : state) {
    int n;
    AcGePoint3d a, b;
    benchmark::DoNotOptimize(arc.intersectWith(seg, n, a, b));
  }
}
BENCHMARK(ArcWithSegment);

void NurbsEvaluation(benchmark::State& state) {
  AcGeNurbCurve3d c(wavyPoints(100, 0));
  AcGeInterval range = c.interval();
  // Small steps move the parameter through the whole range, so the time is not that of one
  // favourable span; past the upper bound it starts again.
  double t = range.lowerBound(), step = range.length() / 997;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.evalPoint(t));
    t += step;
    if (t > range.upperBound()) t = range.lowerBound();
  }
}
BENCHMARK(NurbsEvaluation);

void NurbsFromFitPoints(benchmark::State& state) {
  AcGePoint3dArray pts = wavyPoints(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) benchmark::DoNotOptimize(AcGeNurbCurve3d(pts).numControlPoints());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(NurbsFromFitPoints)->Arg(100)->Arg(1000)->Arg(10000);

void ClosestPointOnSpline(benchmark::State& state) {
  AcGeNurbCurve3d c(wavyPoints(100, 0));
  // The crests reach y = 10, so the point at y = 20 is off the curve; the nearest crest is at
  // about x = 47.
  AcGePoint3d p = AcGePoint3d(50.3, 20, 0) + kFar;
  for (auto _ : state) benchmark::DoNotOptimize(c.closestPointTo(p));
}
BENCHMARK(ClosestPointOnSpline);

// Two outlines of n vertices crossing each other about 2 n / 10 times, as parcel checks do.
void OutlinesCrossing(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  // With phases 1.5 apart the waves cross once per half period, about every 10.5 points.
  AcGePolyline3d a(wavyPoints(n, 0)), b(wavyPoints(n, 1.5));
  for (auto _ : state) benchmark::DoNotOptimize(AcGeCurveCurveInt3d(a, b).numIntPoints());
}
BENCHMARK(OutlinesCrossing)->Arg(50)->Arg(500);

void SplinesCrossing(benchmark::State& state) {
  AcGeNurbCurve3d a(wavyPoints(50, 0)), b(wavyPoints(50, 1.5));
  for (auto _ : state) benchmark::DoNotOptimize(AcGeCurveCurveInt3d(a, b).numIntPoints());
}
BENCHMARK(SplinesCrossing);

// An open wavy line of n vertices offset to one side, as corridors and kerb lines are: the time
// should grow about as n does.
void OffsetOfWavyLine(benchmark::State& state) {
  Outline line;
  for (const AcGePoint3d& p : wavyPoints(static_cast<int>(state.range(0)), 0))
    line.append(AcGePoint2d(p.x, p.y));
  std::vector<Outline> result;
  for (auto _ : state) benchmark::DoNotOptimize(offsetOutline(line, 2.5, result));
}
BENCHMARK(OffsetOfWavyLine)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
