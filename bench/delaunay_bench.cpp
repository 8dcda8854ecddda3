// Our Delaunay triangulation against CGAL's on the same random points at survey coordinates,
// the TIN heights of many queries, and the union of overlapping circles. The triangulations are
// timed by the clock on the wall: ours divides on several cores.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/polyline.h"
#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_union.h"
#include "plandb/helpers/terrain.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Triangulation = CGAL::Delaunay_triangulation_2<Kernel>;

// Random points over 2 km at survey coordinates (a city grid's eastings and northings).
AcGePoint3dArray surveyPoints(int count, unsigned seed = 11) {
  // A given seed repeats the same points within a run, so Ours and Cgal work on equal input; seed
  // 23 gives other points over the same square, used as queries.
  std::mt19937 random(seed);
  // The coordinates are large beside the spacing: 100,000 points on 2 km by 2 km leave 40 square
  // metres each, about 6 m apart, while northings reach 3.4 million. This puts the rounding in the
  // geometric tests under strain.
  std::uniform_real_distribution<double> east(500000, 502000), north(3400000, 3402000),
      height(10, 60);
  AcGePoint3dArray points;
  points.setPhysicalLength(count);
  for (int i = 0; i < count; ++i)
    points.append(AcGePoint3d(east(random), north(random), height(random)));
  return points;
}

int ourTriangles(const AcGePoint3dArray& points) {
  AcGeIntArray faces;
  M_DelaunayTriangles(points, faces);
  // Each triangle takes four numbers in the list, so a length of 8 means two triangles.
  return faces.length() / 4;
}

int cgalTriangles(const std::vector<Kernel::Point_2>& points) {
  Triangulation triangulation(points.begin(), points.end());
  // CGAL counts only the finite faces here, not those joined to its infinite vertex, so the number
  // can be set against ours.
  return static_cast<int>(triangulation.number_of_faces());
}

void Ours(benchmark::State& state) {
  const AcGePoint3dArray points = surveyPoints(static_cast<int>(state.range(0)));
  int triangles = 0;
  for (auto _ : state) triangles = ourTriangles(points);
  state.counters["triangles"] = triangles;
}

void Cgal(benchmark::State& state) {
  const AcGePoint3dArray points = surveyPoints(static_cast<int>(state.range(0)));
  std::vector<Kernel::Point_2> cgalPoints;
  // The points are converted before the loop, so CGAL is not charged for it; heights play no part
  // in the triangulation.
  for (const AcGePoint3d& p : points) cgalPoints.emplace_back(p.x, p.y);
  int triangles = 0;
  for (auto _ : state) triangles = cgalTriangles(cgalPoints);
  state.counters["triangles"] = triangles;
  // Any full triangulation of n points with h on the hull has 2n - 2 - h triangles, so equal
  // counts show that neither side lost any. It does not compare the triangles themselves.
  if (triangles != ourTriangles(points)) state.SkipWithError("the triangle counts differ");
}

BENCHMARK(Ours)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Cgal)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeightsNoBar(benchmark::State& state) {
  const AcGePoint3dArray tin = surveyPoints(100000);
  const AcGePoint3dArray queries = surveyPoints(100000, 23);
  for (auto _ : state) {
    // The call gets fresh copies each round, and the copying falls within the timed part.
    AcGePoint3dArray points = tin, work = queries;
    benchmark::DoNotOptimize(M_CalHgtByPtNoBar(points, work));
  }
}
BENCHMARK(HeightsNoBar)->Unit(benchmark::kMillisecond);

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The 100,000 queries alone (aim below 0.3 s): a run with them less a run with one query on the
// same triangulation of 100,000 points.
void HeightQueries(benchmark::State& state) {
  const AcGePoint3dArray tin = surveyPoints(100000);
  const AcGePoint3dArray queries = surveyPoints(100000, 23);
  AcGePoint3dArray one;
  one.append(queries[0]);
  int found = 0;
  for (auto _ : state) {
    // Heights are written into the z of the queries, so each round starts from fresh copies, made
    // before either run is timed.
    AcGePoint3dArray all = queries, single = one;
    const double withAll = secondsOf([&] { M_DelaunayHeightsNoBar(tin, all); });
    const double withOne = secondsOf([&] { M_DelaunayHeightsNoBar(tin, single); });
    // Both runs triangulate the same points, so the difference leaves the queries: 0.50 s less
    // 0.30 s gives 0.20 s. Noise could turn a tiny difference negative, hence the floor at zero.
    state.SetIterationTime(std::max(withAll - withOne, 0.0));
    found = 0;
    // A z of exactly -1.0 marks a query without a height; real ones lie between 10 and 60, as the
    // points' own do.
    for (const AcGePoint3d& q : all) found += q.z != -1.0;
  }
  state.counters["with_height"] = found;
  // Queries near the border can fall outside the hull of the points and get no height, so up to
  // 1,000 misses are allowed.
  if (found < 99000) state.SkipWithError("too few queries got a height");
}
BENCHMARK(HeightQueries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// 100 circles of 300 vertices on a 10 x 10 grid, each overlapping its neighbours.
void UnionOfCircles(benchmark::State& state) {
  AcDbDatabase db;
  // M_Append is given no database and uses the working one, so this comes before the first circle.
  // It is set back to null at the end, before db goes out of scope.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbObjectIdArray ids;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      auto* circle = new AcDbPolyline;
      for (int k = 0; k < 300; ++k) {
        const double angle = 2 * std::numbers::pi * k / 300;
        // With radius 10 and centres 15 apart, side neighbours overlap by 5. Diagonal ones are
        // about 21.2 apart and do not meet, so a gap stays in the middle of every four circles.
        circle->addVertexAt(
            k, AcGePoint2d(column * 15 + 10 * std::cos(angle), row * 15 + 10 * std::sin(angle)));
      }
      circle->setClosed(true);
      AcDbObjectId id;
      M_Append(circle, id);
      circle->close();
      ids.append(id);
    }
  int loops = 0;
  for (auto _ : state) {
    AcGePoint2dArray points;
    AcGeIntArray ranges;
    M_PolygonUnion(ids, points, ranges);
    // Two numbers in ranges describe one loop.
    loops = ranges.length() / 2;
  }
  state.counters["loops"] = loops;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(UnionOfCircles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
