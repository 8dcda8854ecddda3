#include "plandb/helpers/border_checks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

AcGePoint2dArray ring(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : list) points.append(p);
  return points;
}

std::vector<std::pair<double, double>> xy(const AcGePoint2dArray& points) {
  std::vector<std::pair<double, double>> out;
  for (const AcGePoint2d& p : points) out.emplace_back(p.x, p.y);
  return out;
}

AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray z;
  for (int i = 0; i < n; ++i) z.append(0);
  return z;
}

TEST(BorderChecks, ValidBoundariesOnly) {
  EXPECT_EQ(M_CheckBorder(ring({{0, 0}, {1, 0}})), 0);
  EXPECT_EQ(M_CheckBorder(ring({{0, 0}, {1, 0}, {1, 1}})), 1);
  EXPECT_EQ(M_CheckBorder(ring({{0, 0}, {2, 2}, {2, 0}, {0, 2}})), 0);  // a bow tie crosses
  AcGePoint3dArray spatial;
  for (AcGePoint3d p : {AcGePoint3d(0, 0, 5), AcGePoint3d(1, 0, 6), AcGePoint3d(1, 1, 7)})
    spatial.append(p);
  EXPECT_EQ(M_CheckBorder(spatial), 1);
  // Two points with bulges 1 make a circle once the arcs are subdivided.
  AcGeDoubleArray halves;
  halves.append(1);
  halves.append(1);
  EXPECT_EQ(M_CheckBorder(ring({{0, 0}, {10, 0}}), halves), 1);
  EXPECT_EQ(M_CheckBorder(ring({{0, 0}, {10, 0}, {10, 10}}), halves), 0);
}

TEST(BorderChecks, RepeatedAndCollinearPoints) {
  struct Case {
    AcGePoint2dArray in;
    std::vector<std::pair<double, double>> out;
  } cases[] = {
      {ring({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}),
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {ring({{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 0}}),
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {ring({{0, 0}, {1, 1}, {1, 1}}), {{0, 0}, {1, 1}}},
      {ring({{0, 0}, {5, 0}}), {{0, 0}, {5, 0}}},
  };
  for (Case& c : cases) {
    M_DelPLineRepeatPts(c.in);
    EXPECT_EQ(xy(c.in), c.out);
  }
  AcGePoint3dArray spatial;
  for (AcGePoint3d p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)})
    spatial.append(p);
  M_DelPLineRepeatPts(spatial);
  EXPECT_EQ(spatial.length(), 2);
}

TEST(BorderChecks, WithBulgesAPointBesideAnArcStays) {
  // (1, 0) lies between (0, 0) and (2, 0), but the segment after it is an arc.
  AcGePoint2dArray points = ring({{0, 0}, {1, 0}, {2, 0}, {2, 2}});
  AcGeDoubleArray bulges = zeros(4);
  bulges[1] = 0.5;
  M_DelPLineRepeatPts(points, bulges);
  EXPECT_EQ(points.length(), 4);
  bulges[1] = 0;
  M_DelPLineRepeatPts(points, bulges);
  EXPECT_EQ(xy(points), (std::vector<std::pair<double, double>>{{0, 0}, {2, 0}, {2, 2}}));
  EXPECT_EQ(bulges.length(), 3);
}

TEST(BorderChecks, ADroppedPointHandsItsBulgeToThePointBefore) {
  struct Case {
    AcGePoint2dArray points;
    std::vector<double> bulges;
    std::vector<std::pair<double, double>> out;
    std::vector<double> outBulges;
  } cases[] = {
      // The repeated start leaves its arc to the first point.
      {ring({{0, 0}, {0, 0}, {2, 0}, {2, 2}}),
       {0, 0.5, 0, 0},
       {{0, 0}, {2, 0}, {2, 2}},
       {0.5, 0, 0}},
      // Collinear points between arcs stay; the straight ones go.
      {ring({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
       {0, 0, 0.3, 0, 0},
       {{0, 0}, {2, 0}, {3, 0}, {4, 0}},
       {0, 0.3, 0, 0}},
      // The ring's closing point lies on the straight run from its last corner: it starts there.
      {ring({{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 0}}),
       {0, 0.3, 0, 0, 0, 0},
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
       {0, 0.3, 0, 0, 0}},
  };
  for (Case& c : cases) {
    AcGeDoubleArray bulges;
    for (double b : c.bulges) bulges.append(b);
    M_DelPLineRepeatPts(c.points, bulges);
    EXPECT_EQ(xy(c.points), c.out);
    EXPECT_EQ(std::vector<double>(bulges.begin(), bulges.end()), c.outBulges);
  }
}

TEST(BorderChecks, ALongStraightRunOfRepeatedPointsKeepsItsEnds) {
  AcGePoint2dArray points;
  for (int i = 0; i <= 100000; ++i) {
    points.append(AcGePoint2d(i, 0));
    points.append(AcGePoint2d(i, 0));
  }
  M_DelPLineRepeatPts(points);
  EXPECT_EQ(xy(points), (std::vector<std::pair<double, double>>{{0, 0}, {100000, 0}}));
}

TEST(BorderChecks, BowTieLosesItsLobe) {
  AcGePoint2dArray points = ring({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}});
  AcGeDoubleArray bulges = zeros(5);
  M_DelSelfInterPts(points, bulges);
  ASSERT_EQ(points.length(), 4);
  const std::vector<std::pair<double, double>> expected{{0, 0}, {1, 1}, {0, 2}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(points[i].y, expected[i].second, 1e-9) << i;
  }
  // A square whose segments only meet at their corners stays as it is.
  AcGePoint2dArray square = ring({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
  AcGeDoubleArray squareBulges = zeros(5);
  M_DelSelfInterPts(square, squareBulges);
  EXPECT_EQ(square.length(), 5);
}

TEST(BorderChecks, CrossingAnArcSplitsItsBulge) {
  // A half circle over (0,0)-(4,0) bulging down to y = -2, crossed by the segment (2, 1)-(2, -3).
  AcGePoint2dArray points = ring({{0, 0}, {4, 0}, {2, 1}, {2, -3}, {0, 0}});
  AcGeDoubleArray bulges = zeros(5);
  bulges[0] = 1;  // counter-clockwise from (0,0) to (4,0): below the chord
  M_DelSelfInterPts(points, bulges);
  ASSERT_GE(points.length(), 3);
  EXPECT_NEAR(points[1].x, 2, 1e-9);
  EXPECT_NEAR(points[1].y, -2, 1e-9);
  EXPECT_NEAR(bulges[0], std::tan(M_PI / 2 / 4), 1e-9);  // the quarter arc to the crossing
}

}  // namespace
