/*
 * Checks the triangulation helpers: triangles as index lists, triangles as points, and heights
 * interpolated at query points. Small cases have answers worked out by hand; large random ones are
 * checked against a property of the mesh, a plain search through its triangles, or a second run
 * with other thread settings. Queries carry their answer in z, which a call overwrites, so the z
 * put in beforehand shows whether a failed call touched them. Thread and memory settings outlive a
 * call, so a test that changes them puts them back before it ends.
 */
#include "plandb/helpers/delaunay.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "host/ed/input.h"
#include "host/rx/print.h"

namespace {

AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : list) points.append(p);
  return points;
}

// Triangulates into a fresh list and copies it to a vector, which gtest can compare and print. The
// layout is flat, four numbers to a triangle: the count 3, then three indices into the input.
std::vector<int> facesOf(const AcGePoint3dArray& points, int expectedResult) {
  AcGeIntArray faces;
  EXPECT_EQ(M_DelaunayTriangles(points, faces), expectedResult);
  return std::vector<int>(faces.asArrayPtr(), faces.asArrayPtr() + faces.length());
}

TEST(Delaunay, SmallSetsGiveTheirTrianglesByInputIndex) {
  // Both windings of the same triangle give 3, 0, 1, 2, so the index order says nothing about
  // orientation. The four corners of the square lie on one circle, where either diagonal would be
  // valid; the expected faces fix it as the one from 1 to 3. The order of the triangles is
  // compared as well.
  struct Case {
    const char* name;
    AcGePoint3dArray points;
    std::vector<int> faces;
  } cases[] = {
      {"ccw", pointsOf({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}), {3, 0, 1, 2}},
      {"cw", pointsOf({{0, 0, 0}, {0, 3, 0}, {4, 0, 0}}), {3, 0, 1, 2}},
      {"collinear", pointsOf({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {2, 2, 0}}), {}},
      {"point inside",
       pointsOf({{0, 0, 0}, {10, 0, 0}, {5, 10, 0}, {5, 3, 0}}),
       {3, 0, 2, 3, 3, 0, 1, 3, 3, 1, 2, 3}},
      {"square", pointsOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), {3, 0, 1, 3, 3, 1, 2, 3}},
      // Shuffled: indices stay those of the input, ascending in each triangle.
      {"shuffled",
       pointsOf({{5, 3, 0}, {5, 10, 0}, {10, 0, 0}, {0, 0, 0}}),
       {3, 0, 2, 3, 3, 0, 1, 2, 3, 0, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty expected list also means an expected result of 0, as for the collinear points.
    EXPECT_EQ(facesOf(c.points, c.faces.empty() ? 0 : 1), c.faces);
  }
}

TEST(Delaunay, FewerThanThreePointsChangeNothing) {
  // The 7 is a marker: the list must keep its one entry instead of being emptied.
  AcGeIntArray faces{7};
  EXPECT_EQ(M_DelaunayTriangles(pointsOf({{0, 0, 0}, {1, 0, 0}}), faces), 0);
  EXPECT_EQ(faces.length(), 1);
  AcGePoint3dArray queries = pointsOf({{0, 0, 5}});
  EXPECT_EQ(M_DelaunayHeightsNoBar(pointsOf({{0, 0, 0}, {1, 0, 0}}), queries), 0);
  // The height stays 5 and does not become -1, the value for a query outside the mesh.
  EXPECT_EQ(queries[0].z, 5);
}

TEST(Delaunay, ExactRepeatsAreTriangulatedOnceUnderTheLowestIndex) {
  // Indices 0, 3 and 5 share the place (1, 1). Index 3 has another height, so a repeat is decided
  // by x and y alone.
  AcGePoint3dArray points =
      pointsOf({{1, 1, 0}, {0, 0, 0}, {4, 0, 0}, {1, 1, 9}, {0, 3, 0}, {1, 1, 0}});
  std::vector<int> faces = facesOf(points, 1);
  // Steps over whole triangles; i is the count, and i + 1 to i + 3 are the indices.
  for (std::size_t i = 0; i < faces.size(); i += 4)
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(faces[i + k] != 3 && faces[i + k] != 5) << faces[i + k];
  // Point 0 lies inside the triangle of 1, 2 and 4, so it is joined to the three sides.
  EXPECT_EQ(faces, (std::vector<int>{3, 0, 2, 4, 3, 0, 1, 4, 3, 0, 1, 2}));
}

TEST(Delaunay, TrianglePointsCarryTheirHeights) {
  AcGePoint3dArray triangles;
  ASSERT_EQ(M_DelaunayTrianglePts(pointsOf({{0, 0, 1}, {0, 3, 2}, {4, 0, 3}}), triangles), 1);
  ASSERT_EQ(triangles.length(), 3);
  // The corners come in input order, which is clockwise here, each with its own z.
  EXPECT_EQ(triangles[0], AcGePoint3d(0, 0, 1));
  EXPECT_EQ(triangles[1], AcGePoint3d(0, 3, 2));
  EXPECT_EQ(triangles[2], AcGePoint3d(4, 0, 3));
}

// No point lies strictly inside the circumcircle of any triangle.
TEST(Delaunay, NoPointLiesInsideACircumcircle) {
  // A fixed seed gives the same points on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0, 1000);
  AcGePoint3dArray points;
  for (int i = 0; i < 2000; ++i)
    points.append(AcGePoint3d(coordinate(random), coordinate(random), 0));
  std::vector<int> faces = facesOf(points, 1);
  // A triangulation of n points with h on the hull has 2n - 2 - h triangles.
  EXPECT_GT(faces.size() / 4, 2 * 2000 - 2 - 100);
  for (std::size_t t = 0; t < faces.size(); t += 4) {
    const AcGePoint3d &a = points[faces[t + 1]], &b = points[faces[t + 2]],
                      &c = points[faces[t + 3]];
    // Listed in ascending index order, so either way round.
    const double turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // A triangle without area has no circumcircle, and the sign of turn is needed below.
    ASSERT_NE(turn, 0);
    // The triangle's own corners are not skipped: with d on a corner, its two differences are 0
    // and the determinant comes out as exactly 0.
    for (int i = 0; i < points.length(); ++i) {
      const AcGePoint3d& d = points[i];
      const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y,
                   cdx = c.x - d.x, cdy = c.y - d.y;
      // The in-circle determinant, positive when d is inside and a, b, c run counterclockwise. For
      // a (1, 0), b (0, 1), c (-1, 0) and d at the origin it is 1 - 0 + 1 = 2.
      const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) -
                         (bdx * bdx + bdy * bdy) * (adx * cdy - cdx * ady) +
                         (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
      // Clockwise triangles flip the sign, so it is turned back. The products reach the order of
      // 1e12, where doubles lie about 1e-4 apart; the slack of 1e-3 absorbs that rounding.
      ASSERT_LE(turn > 0 ? det : -det, 1e-3) << "point " << i << " in triangle " << t / 4;
    }
  }
}

// Large runs triangulate the halves of their top divisions side by side: the faces and heights
// are those of one thread, also for cocircular grid points and repeats.
TEST(Delaunay, ThreadsChangeNothing) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coordinate(0, 100);
  AcGePoint3dArray scattered, grid;
  for (int i = 0; i < 3000; ++i)
    scattered.append(AcGePoint3d(coordinate(random), coordinate(random), i % 17));
  for (int i = 0; i < 3000; ++i)  // a 30 x 30 grid met in shuffled order, with repeats
    grid.append(AcGePoint3d(i * 7 % 30, i * 11 % 30, i % 5));
  struct Run {
    std::vector<int> faces;
    std::vector<double> heights;
  };
  // Triangulates and queries under the given thread setting, then puts the setting back. facesOf
  // reports a mismatch with EXPECT, which does not leave the lambda, so the reset is still
  // reached.
  auto run = [](const AcGePoint3dArray& points, int levels) {
    plandb::SetTriangulationThreads(levels, 16);
    Run result{facesOf(points, 1), {}};
    AcGePoint3dArray queries;
    // Takes every third point as a query, 1000 in total, shifted a little so that those on
    // whole-number coordinates miss the vertices and need interpolation.
    for (int i = 0; i < points.length(); i += 3)
      queries.append(AcGePoint3d(points[i].x + 0.3, points[i].y + 0.2, 0));
    M_DelaunayHeightsNoBar(points, queries);
    for (const AcGePoint3d& q : queries) result.heights.push_back(q.z);
    plandb::SetTriangulationThreads(-1, 20000);
    return result;
  };
  for (const AcGePoint3dArray* points : {&scattered, &grid}) {
    const Run alone = run(*points, 0), sideBySide = run(*points, 3);
    // The comparison is exact: the same triangles in the same order, and heights equal to the last
    // bit, with no tolerance.
    EXPECT_EQ(sideBySide.faces, alone.faces);
    EXPECT_EQ(sideBySide.heights, alone.heights);
  }
}

TEST(Delaunay, QueriesGetVertexEdgeOrInterpolatedHeightsAndOutsideGetsMinusOne) {
  // The four heights lie on the plane z = 10 + x + y, so the answers do not depend on which
  // diagonal is chosen.
  const AcGePoint3dArray tin = pointsOf({{0, 0, 10}, {10, 0, 20}, {10, 10, 30}, {0, 10, 20}});
  struct Case {
    AcGePoint3d query;
    double z;
  } cases[] = {
      {{0.00005, 0.00005, 0}, 10},  // within 0.0001 of a vertex
      {{10, 10.00009, 0}, 30},
      {{5, 0, 0}, 15},      // on an edge
      {{5, 5, 0}, 20},      // on the diagonal
      {{7.5, 2.5, 0}, 20},  // inside
      {{20, 5, 0}, -1.0},   // outside
  };
  AcGePoint3dArray queries;
  for (const Case& c : cases) queries.append(c.query);
  EXPECT_EQ(M_DelaunayHeightsNoBar(tin, queries), 1);
  // The tolerance separates a vertex's own height from an interpolated one: at (0.00005, 0.00005)
  // the plane gives 10.0001, yet 10 is expected. The second query lies 0.00009 outside the square
  // and still gets its vertex's 30.
  for (int i = 0; i < queries.length(); ++i) EXPECT_NEAR(queries[i].z, cases[i].z, 1e-9) << i;
}

// A terrain surveyed on a grid: 11 x 11 points 20 and 15 apart, on the plane z = x + 2y. Every
// query on its outline has a height, whatever the sides' many collinear vertices, and so has one
// a rounding off it (1e-9 outside); one 0.001 outside has none.
TEST(Delaunay, QueriesOnTheOutlineOfAGridSurveyHaveHeights) {
  AcGePoint3dArray tin;
  for (int row = 0; row <= 10; ++row)
    for (int column = 0; column <= 10; ++column)
      tin.append(AcGePoint3d(20.0 * column, 15.0 * row, 20.0 * column + 30.0 * row));
  AcGePoint3dArray queries;
  // Queries are 10 apart and vertices 20, so on these two sides they fall by turns on a vertex and
  // in the middle of an edge.
  for (int i = 0; i <= 20; ++i)
    for (double y : {0.0, 150.0, -1e-9, 150 + 1e-9}) queries.append(AcGePoint3d(10.0 * i, y, 0));
  for (int i = 0; i <= 15; ++i)
    for (double x : {0.0, 200.0, -1e-9, 200 + 1e-9}) queries.append(AcGePoint3d(x, 10.0 * i, 0));
  AcGePoint3dArray found = queries;
  EXPECT_EQ(M_DelaunayHeightsNoBar(tin, found), 1);
  for (int i = 0; i < found.length(); ++i)
    EXPECT_NEAR(found[i].z, found[i].x + 2 * found[i].y, 1e-6) << found[i].x << "," << found[i].y;
  AcGePoint3dArray outside = pointsOf({{100, -0.001, 0}, {200.001, 75, 0}});
  M_DelaunayHeightsNoBar(tin, outside);
  for (const AcGePoint3d& q : outside) EXPECT_EQ(q.z, -1.0) << q.x << "," << q.y;
}

TEST(Delaunay, CollinearPointsGiveNoHeights) {
  AcGePoint3dArray queries = pointsOf({{1, 1, 3}, {1, 0, 3}});
  // Three points are enough to start, but they form no triangle. The result is 0 as for too few
  // points, yet here the queries are set to -1 instead of being left alone.
  EXPECT_EQ(M_DelaunayHeights(pointsOf({{0, 0, 1}, {2, 0, 1}, {4, 0, 1}}), queries), 0);
  EXPECT_EQ(queries[0].z, -1.0);
  EXPECT_EQ(queries[1].z, -1.0);  // on the chain, at no vertex
}

TEST(Delaunay, MoreThanFiveThousandQueriesShowTheMeterAndStopAtABreak) {
  const AcGePoint3dArray tin = pointsOf({{0, 0, 1}, {10, 0, 1}, {0, 10, 1}});
  // The two sides of the limit: 5000 queries run without the meter, 5001 show it.
  for (int count : {5000, 5001}) {
    // Captured anew in each round, so a message from one count cannot be mistaken for the other's.
    CapturedOutput out;
    AcGePoint3dArray queries;
    for (int i = 0; i < count; ++i) queries.append(AcGePoint3d(1, 1, 7));
    EXPECT_EQ(M_DelaunayHeights(tin, queries), 1);
    EXPECT_EQ(out.text().find(L"正在处理") != std::wstring::npos, count > 5000) << count;
    EXPECT_EQ(queries[count - 1].z, 1);
  }
  // A break waiting at the first step leaves every query as it was.
  CapturedOutput out;
  ScriptedAnswers answers{L"*cancel*"};
  AcGePoint3dArray queries;
  for (int i = 0; i < 5001; ++i) queries.append(AcGePoint3d(1, 1, 7));
  EXPECT_EQ(M_DelaunayHeights(tin, queries), 0);
  // First and last are checked: a break must not leave some queries answered and others not.
  EXPECT_EQ(queries[0].z, 7);
  EXPECT_EQ(queries[5000].z, 7);
  // Without the meter the break is not asked for.
  EXPECT_EQ(M_DelaunayHeightsNoBar(tin, queries), 1);
  EXPECT_EQ(queries[5000].z, 1);
}

TEST(Delaunay, TooLittleMemoryTellsAndReturnsZero) {
  const AcGePoint3dArray points = pointsOf({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {2, 2, 0}});
  // The limit stays in force for later calls until it is set to 0, which lifts it; the last lines
  // then triangulate the same points.
  plandb::SetTriangulationMemoryLimit(64);
  CapturedOutput out;
  AcGeIntArray faces;
  EXPECT_EQ(M_DelaunayTriangles(points, faces), 0);
  EXPECT_EQ(faces.length(), 0);
  AcGePoint3dArray queries = pointsOf({{1, 1, 5}});
  EXPECT_EQ(M_DelaunayHeightsNoBar(points, queries), 0);
  EXPECT_EQ(queries[0].z, 5);
  AcGePoint3dArray unsorted = pointsOf({{3, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(plandb::SortLikeTriangulation(unsorted), 0);
  // Sorting needs memory of its own; when that is refused the points keep their order.
  EXPECT_EQ(unsorted[0].x, 3);
  // One message from each of the three refused calls: triangles, heights and sorting.
  EXPECT_EQ(out.text(), L"\n内存不够!\n内存不够!\n内存不够!");
  plandb::SetTriangulationMemoryLimit(0);
  EXPECT_EQ(M_DelaunayTriangles(points, faces), 1);
}

TEST(Delaunay, OutputBeyondTheMemoryLimitTellsAndLeavesTheOutputAsItWas) {
  // The mesh of 1000 points fits in the limit; its triangles and their buffer do not.
  AcGePoint3dArray points;
  // Integer division makes 25 rows of 40 points. The small shift of up to 0.06 in y keeps the rows
  // from being exactly straight.
  for (int i = 0; i < 1000; ++i) points.append(AcGePoint3d(i % 40, i / 40 + 0.01 * (i % 7), 0));
  plandb::SetTriangulationMemoryLimit(170 * 1000);
  CapturedOutput out;
  AcGeIntArray faces;
  // The 9 marks the list, so that a partial result or an emptied list would show.
  faces.append(9);
  AcGePoint3dArray triangles;
  EXPECT_EQ(M_DelaunayTriangles(points, faces), 0);
  EXPECT_EQ(M_DelaunayTrianglePts(points, triangles), 0);
  EXPECT_EQ(faces.length(), 1);
  EXPECT_EQ(triangles.length(), 0);
  EXPECT_EQ(out.text(), L"\n内存不够!\n内存不够!");
  AcGePoint3dArray queries = pointsOf({{1.5, 1.5, 5}});
  EXPECT_EQ(M_DelaunayHeightsNoBar(points, queries), 1);  // the mesh alone still fits
  plandb::SetTriangulationMemoryLimit(0);
  EXPECT_EQ(M_DelaunayTriangles(points, faces), 1);
  EXPECT_GT(faces.length(), 1);
}

TEST(Delaunay, HeightInTriangleInterpolatesInsideTheClosedTriangleOnly) {
  // The three heights lie on z = x + 2y, so (2, 3) gives 8 and (5, 5), on the slanted side, gives
  // 15.
  const AcGePoint3d a(0, 0, 0), b(10, 0, 10), c(0, 10, 20);
  struct Case {
    AcGePoint3d q;
    int result;
    double z;
  } cases[] = {
      {{0, 0, 0}, 1, 0},  {{10, 0, 0}, 1, 10}, {{0, 10, 0}, 1, 20}, {{5, 0, 0}, 1, 5},
      {{5, 5, 0}, 1, 15}, {{2, 3, 0}, 1, 8},   {{6, 6, 0}, 0, -7},  {{-1, 2, 0}, 0, -7},
  };
  for (const Case& c_ : cases) {
    // Outside the triangle the result is 0 and z keeps the -7 set here.
    double z = -7;
    EXPECT_EQ(M_HeightInTriangle(a, b, c, c_.q, z), c_.result) << c_.q.x << "," << c_.q.y;
    EXPECT_NEAR(z, c_.z, 1e-9);
  }
}

}  // namespace

// A jittered 20 x 20 grid of spacing 10 with heights from 0 to 50.
AcGePoint3dArray jitteredGrid() {
  // Uses the generator's raw numbers with a remainder, not a distribution: the standard fixes the
  // generator's sequence but leaves the distributions to the library. The recorded heights of the
  // next test depend on these exact points, so changing the seed or the order of draws invalidates
  // them.
  std::mt19937 random(5);
  AcGePoint3dArray points;
  for (int row = 0; row < 20; ++row)
    for (int column = 0; column < 20; ++column) {
      // The shift stays below 6 on a spacing of 10, so neighbouring points keep at least 4 between
      // them along their row or column.
      const double dx = random() % 6000 / 1000.0, dy = random() % 6000 / 1000.0;
      points.append(AcGePoint3d(10 * column + dx, 10 * row + dy, random() % 5000 / 100.0));
    }
  return points;
}

TEST(Delaunay, HeightsOfATerrainStayWhatTheyWere) {
  const AcGePoint3dArray tin = jitteredGrid();
  // Heights as a walk from the first input point finds them.
  struct Case {
    double x, y, z;
  } cases[] = {
      // random places
      {148.188, 156.67, 29.276622979041505},
      {148.597, 134.974, 38.46036292244756},
      {197.368, 130.102, -1.0},
      {173.078, 193.467, 37.99267319481537},
      {17.601, 162.493, 11.703346378245381},
      {36.404, 102.358, 21.138123000309722},
      {73.192, 78.971, 24.98914428723193},
      {139.505, 186.426, 26.5922416742603},
      {116.789, 33.464, 18.89077430594449},
      {124.961, 105.371, 26.598886966130173},
      {159.26, 98.973, 16.491702294881936},
      {108.092, 182.528, 18.844262255294087},
      // at vertices 0, 7, 210 and 399
      {5.411, 2.814, 17.67},
      {74.647, 0.912, 38.59},
      {105.586, 100.571, 42.54},
      {193.408, 192.01, 32.96},
      // halfway between vertices
      {9.648, 2.41, 24.185000000000002},
      {55.801500000000004, 22.375, 26.98000000000001},
      {50.882999999999996, 27.8185, 23.129999999999967},
      {188.25900000000001, 192.1755, 31.87999999999994},
      {1.6355, 56.7815, 24.625000000000295},
      // outside, and within 0.0001 of vertex 0
      {-5.0, 50.0, -1.0},
      {250.0, 100.0, -1.0},
      {100.0, -0.5, -1.0},
      {100.0, 196.5, -1.0},
      {5.4110499999999995, 2.814, 17.67},
  };
  AcGePoint3dArray queries;
  for (const Case& c : cases) queries.append(AcGePoint3d(c.x, c.y, 0));
  EXPECT_EQ(M_DelaunayHeightsNoBar(tin, queries), 1);
  for (int i = 0; i < queries.length(); ++i)
    EXPECT_NEAR(queries[i].z, cases[i].z, 1e-9) << cases[i].x << "," << cases[i].y;
}

// The height of the plane through the triangle that holds q, looked for among all of them; -1
// outside.
double heightAmongAll(const AcGePoint3dArray& triangles, const AcGePoint3d& q) {
  // Twice the signed area of a, b, p: positive when p lies left of the way from a to b.
  const auto left = [](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  for (int k = 0; 3 * k + 2 < triangles.length(); ++k) {
    const AcGePoint3d &a = triangles[3 * k], &b = triangles[3 * k + 1], &c = triangles[3 * k + 2];
    // Each weight is the part of the area opposite its corner. Dividing by the signed area makes
    // the weights positive inside for either winding. With corners (0, 0), (10, 0), (0, 10) and q
    // (2, 3) they are 0.5, 0.2 and 0.3; corner heights 0, 10 and 20 then give 8.
    const double area = left(a, b, c), wa = left(b, c, q) / area, wb = left(c, a, q) / area,
                 wc = left(a, b, q) / area;
    // Zero is allowed, so a query on an edge counts as held. Triangles sharing that edge agree on
    // its height, so the first one found will do.
    if (wa >= 0 && wb >= 0 && wc >= 0) return wa * a.z + wb * b.z + wc * c.z;
  }
  return -1.0;
}

TEST(Delaunay, EveryQueryGetsTheHeightOfTheTriangleThatHoldsIt) {
  // Clustered points leave cells of the search grid empty; queries run in no order and reach
  // past the points on every side.
  std::mt19937 random(17);
  std::uniform_real_distribution<double> near(0, 10), wide(-20, 1020), height(0, 100);
  AcGePoint3dArray tin, queries;
  for (int i = 0; i < 2000; ++i) {
    // Twelve cluster corners, from (0, 0) to (900, 800), with wide gaps between them.
    const double cx = (i % 4) * 300, cy = (i % 3) * 400;
    // The factors can be 0, so some points line up and some fall exactly on a cluster corner,
    // giving repeats with different heights. The order in which the arguments draw their numbers
    // is harmless, as the expected heights are computed from these same points.
    tin.append(AcGePoint3d(cx + near(random) * (i % 7), cy + near(random) * (i % 5), height(random)));
  }
  for (int i = 0; i < 1500; ++i) queries.append(AcGePoint3d(wide(random), wide(random), 0));
  for (int i = 0; i < 500; ++i) queries.append(AcGePoint3d(near(random) * 90, near(random) * 80, 0));
  AcGePoint3dArray triangles;
  ASSERT_EQ(M_DelaunayTrianglePts(tin, triangles), 1);
  AcGePoint3dArray found = queries;
  EXPECT_EQ(M_DelaunayHeightsNoBar(tin, found), 1);
  int inside = 0;
  for (int i = 0; i < queries.length(); ++i) {
    // The reference tries the triangles one by one, so it shares none of the search that
    // M_DelaunayHeightsNoBar uses.
    const double expected = heightAmongAll(triangles, queries[i]);
    // Heights run from 0 to 100, so -1 can only mean outside.
    inside += expected != -1.0;
    EXPECT_NEAR(found[i].z, expected, 1e-6) << queries[i].x << "," << queries[i].y;
  }
  // Keeps the test from passing on queries that nearly all lie outside.
  EXPECT_GT(inside, 300);
}
