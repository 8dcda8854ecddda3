// Working polylines: joined end to end in the four ways, in the order a scan from each line
// takes them, and sampled along their vertices.
#include "rgix/lines/no_opening/curb_lines.h"

#include <gtest/gtest.h>

namespace {

using rgix::CurbLine;

CurbLine line(std::initializer_list<std::array<double, 3>> vertices) {
  CurbLine l;
  for (const auto& v : vertices) l.vertices.push_back({AcGePoint2d(v[0], v[1]), v[2]});
  return l;
}

std::vector<std::array<double, 3>> verticesOf(const CurbLine& l) {
  std::vector<std::array<double, 3>> all;
  for (const auto& v : l.vertices) all.push_back({v.point.x, v.point.y, v.bulge});
  return all;
}

TEST(CurbLines, JoinsKeepBothJointVerticesAndReverseBulges) {
  struct Case {
    const char* name;
    CurbLine second;
    std::vector<std::array<double, 3>> joined;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"start to start",
            line({{0, 0, 0.5}, {0, 10, 0}}),
            {{0, 10, -0.5}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}}},
           {"start to end",
            line({{0, 10, 0.5}, {0, 0, 0}}),
            {{0, 10, 0.5}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}}},
           {"end to start",
            line({{10, 0, 0.5}, {10, 10, 0}}),
            {{0, 0, 0}, {10, 0, 0}, {10, 0, 0.5}, {10, 10, 0}}},
           {"end to end",
            line({{10, 10, 0.5}, {10, 0, 0}}),
            {{0, 0, 0}, {10, 0, 0}, {10, 0, -0.5}, {10, 10, 0}}},
       }) {
    SCOPED_TRACE(c.name);
    CurbLine first = line({{0, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(rgix::JoinPlines(first, c.second));
    EXPECT_EQ(verticesOf(first), c.joined);
  }
  CurbLine apart = line({{0, 0, 0}, {10, 0, 0}});
  EXPECT_FALSE(rgix::JoinPlines(apart, line({{10.002, 0, 0}, {20, 0, 0}})));
}

TEST(CurbLines, EachLineTakesTheFirstLaterLineThatMeetsItAgainAndAgain) {
  // 0 meets 3 at its end and 2 at its start; 3 is joined after 2 is (2 comes first), then 1
  // meets the grown line's end.
  std::vector<CurbLine> lines = {line({{0, 0, 0}, {10, 0, 0}}), line({{30, 0, 0}, {20, 0, 0}}),
                                 line({{-10, 0, 0}, {0, 0, 0}}), line({{10, 0, 0}, {20, 0, 0}}),
                                 line({{100, 0, 0}, {110, 0, 0}})};
  rgix::JoinCurbLines(lines);
  ASSERT_EQ(lines.size(), 2u);
  std::vector<double> xs;
  for (const auto& v : lines[0].vertices) xs.push_back(v.point.x);
  EXPECT_EQ(xs, (std::vector<double>{-10, 0, 0, 10, 10, 20, 20, 30}));
  EXPECT_EQ(lines[1].vertices.front().point, AcGePoint2d(100, 0));
}

TEST(CurbLines, ArcsAreSampledByWholeUnitsUpToFiftyAndTheClosingSegmentIsNotFollowed) {
  struct Case {
    const char* name;
    double bulge, chord;
    int points;  // after the start point
  };
  for (const Case& c : std::initializer_list<Case>{
           {"half circle of length 15.7: 15 points", 1, 10, 15},
           {"half circle of length 157: 50 points", 1, 100, 50},
           {"arc shorter than one unit: none", 0.1, 0.5, 0},
       }) {
    SCOPED_TRACE(c.name);
    AcGePoint2dArray points;
    ASSERT_TRUE(rgix::SampleStretch(line({{0, 0, c.bulge}, {c.chord, 0, 0}}), 0, 1, points));
    EXPECT_EQ(points.length(), 1 + c.points);
    if (c.points) {
      EXPECT_NEAR(points.last().distanceTo(AcGePoint2d(c.chord, 0)), 0, 1e-9);
    }
  }
  CurbLine closed = line({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  closed.closed = true;
  AcGePoint2dArray points;
  ASSERT_TRUE(rgix::SampleStretch(closed, 2, 1, points));
  // Nothing from the last vertex to itself, then vertex 0 to 1: the closing segment is skipped.
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], AcGePoint2d(0, 0));
}

}  // namespace
