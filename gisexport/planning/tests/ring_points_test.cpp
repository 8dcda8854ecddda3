// The ring clean-up and the curve elements of an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gisexport/planning/lines/ring_points.h"

namespace {

using namespace gisexport::planning;
constexpr double kPi = std::numbers::pi;

AcGePoint3dArray ring(std::initializer_list<std::pair<double, double>> xy) {
  AcGePoint3dArray points;
  for (auto [x, y] : xy) points.append(AcGePoint3d(x, y, 0));
  return points;
}

// Drops z and gives plain pairs, which the cases compare exactly, without a tolerance.
std::vector<std::pair<double, double>> planOf(const AcGePoint3dArray& points) {
  std::vector<std::pair<double, double>> xy;
  for (int i = 0; i < points.length(); ++i) xy.emplace_back(points[i].x, points[i].y);
  return xy;
}

TEST(CleanRingPoints, Cases) {
  struct Case {
    const char* what;
    AcGePoint3dArray in;
    std::vector<std::pair<double, double>> out;
  };
  // In the first case the segment from (10, 5) to (5, -5) meets the x axis halfway, at x = 10 -
  // 2.5 = 7.5. That crossing replaces the two loop points (10, 0) and (10, 5).
  const Case cases[] = {
      {"a crossing cuts the loop out",
       ring({{0, 0}, {10, 0}, {10, 5}, {5, -5}, {0, 5}, {0, 0}}),
       {{0, 0}, {7.5, 0}, {5, -5}, {0, 5}, {0, 0}}},
      {"of two points closer than the tolerance the second stays",
       ring({{0, 0}, {10, 0}, {10, 0.000001}, {10, 10}, {0, 0}}),
       {{0, 0}, {10, 0.000001}, {10, 10}, {0, 0}}},
      {"a closed square stays: the last segment is not tested against the first",
       ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
      {"one point", ring({{3, 4}}), {{3, 4}}},
      {"nothing", ring({}), {}},
  };
  for (const Case& c : cases) {
    // Starts with a stray point, so a case passes only if the old contents of the output are
    // discarded, even for an empty input.
    AcGePoint3dArray out = ring({{99, 99}});
    EXPECT_EQ(CleanRingPoints(c.in, out), 1);
    EXPECT_EQ(planOf(out), c.out) << c.what;
  }
}

TEST(ArcCurveElements, Cases) {
  struct Case {
    const char* what;
    double radius, start, end;
    CurveElements expected;
  };
  // Half the sweep of the quarter turn, not the sweep itself: the tangent is 10 * tan(45°) = 10
  // and the external distance 10 / cos(45°) - 10, about 4.14.
  const double quarter = kPi / 4;
  const double tenDegrees = kPi / 18;
  // In the second case the end angle is below the start, so the sweep wraps through zero: 10 - 350
  // + 360 = 20 degrees, half of it 10. In the last case the half angle is just short of 90
  // degrees, where the tangent would be about 20000; tangent and external distance are expected as
  // 0, while radius, half angle and arc length keep their usual values.
  const Case cases[] = {
      {"a quarter turn", 10, 0, kPi / 2,
       {10, quarter, 10, 5 * kPi, 10 / std::cos(quarter) - 10}},
      {"350 to 10 degrees sweeps 20", 10, 35 * tenDegrees, tenDegrees,
       {10, tenDegrees, 10 * std::tan(tenDegrees), 20 * tenDegrees,
        10 / std::cos(tenDegrees) - 10}},
      {"a near half circle has no tangent or external distance", 10, 0, kPi - 0.001,
       {10, (kPi - 0.001) / 2, 0, 10 * (kPi - 0.001), 0}},
  };
  for (const Case& c : cases) {
    const CurveElements e = ArcCurveElements(c.radius, c.start, c.end);
    EXPECT_NEAR(e.radius, c.expected.radius, 1e-9) << c.what;
    EXPECT_NEAR(e.halfAngle, c.expected.halfAngle, 1e-9) << c.what;
    EXPECT_NEAR(e.tangent, c.expected.tangent, 1e-9) << c.what;
    EXPECT_NEAR(e.arcLength, c.expected.arcLength, 1e-9) << c.what;
    EXPECT_NEAR(e.external, c.expected.external, 1e-9) << c.what;
  }
}

}  // namespace
