// Arcs as chains of points: chord counts stay within their bounds whatever the sizes.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

#include "host/gi/tessellate.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

TEST(ArcPoints, ChordCountsStayWithinTheirBounds) {
  struct Case {
    const char* what;
    double radius, sweep, deviation;
    std::size_t points;  // chords + 1
  };
  // Zero deviation still gives one chord per quarter turn, so a full turn has 4 chords and 5
  // points. The upper bound is 2048 chords, which must hold for an infinite sweep too, and no
  // sweep still gives one chord.
  const Case cases[] = {
      {"a quarter turn, coarse", 1, kPi / 2, 0.5, 2},
      {"a full turn with no deviation", 1, 2 * kPi, 0, 5},
      {"a tiny deviation", 1e6, 2 * kPi, 1e-300, 2049},
      {"an endless sweep", 1, kInf, 0.01, 2049},
      {"a sweep of hundreds of turns", 1, 1e9, 0, 2049},
      {"no sweep", 1, 0, 0.01, 2},
  };
  for (const Case& c : cases) {
    std::vector<AcGePoint3d> points;
    acgiAppendArcPoints(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                        AcGeVector3d(c.radius, 0, 0), c.sweep, c.deviation, points);
    EXPECT_EQ(points.size(), c.points) << c.what;
  }
}

TEST(ArcPoints, ChordsStayCloseToTheArc) {
  std::vector<AcGePoint3d> points;
  acgiAppendArcPoints(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d(10, 0, 0), kPi,
                      0.01, points);
  ASSERT_GE(points.size(), 3u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A chord is farthest from its arc at its middle, so the radius less the middle's distance
    // from the centre is the largest error. With radius 10 and 0.01 allowed, a half turn needs at
    // least 36 equal chords.
    const AcGePoint3d middle = points[i - 1] + (points[i] - points[i - 1]) * 0.5;
    EXPECT_LE(10 - middle.asVector().length(), 0.01 + 1e-9);
  }
  EXPECT_NEAR(points.back().x, -10, 1e-9);
}

}  // namespace
