// The steps' layout geometry, tested directly: flights, tread lines, tread ranges and corners.
#include "plandb/entities/site/steps/steps_layout.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace plandb::steps;

// A flight must be shorter than the limit, and the landings come off the length first. For 20,
// three flights would each be (20 - 2 * 1.8) / 3 = 5.47, over 5.4, so there are four of (20 - 3 *
// 1.8) / 4 = 3.65.
TEST(StepsLayout, FlightsStayShorterThanTheLimit) {
  struct Case {
    double length, limit, landing;
    std::vector<std::pair<double, double>> flights;  // from, to along the range
  };
  const Case cases[] = {
      {20, 5.4, 1.8, {{0, 3.65}, {5.45, 9.1}, {10.9, 14.55}, {16.35, 20}}},
      {5.4, 5.4, 1.8, {{0, 1.8}, {3.6, 5.4}}},  // exactly the limit: two flights
      {5.3, 5.4, 1.8, {{0, 5.3}}},
      {0.1, 5.4, 1.8, {{0, 0.1}}},
      {10, 5.4, 0, {{0, 5}, {5, 10}}},  // no landing: the flights meet
  };
  for (const Case& c : cases) {
    const auto got =
        flights({AcGePoint3d(0, 0, 2), AcGePoint3d(c.length, 0, 2)}, c.limit, c.landing);
    // Fatal on purpose: the loop below indexes the expected flights with the same j.
    ASSERT_EQ(got.size(), c.flights.size()) << c.length;
    for (std::size_t j = 0; j < got.size(); ++j) {
      EXPECT_NEAR(got[j].start.x, c.flights[j].first, 1e-9) << c.length << " flight " << j;
      EXPECT_NEAR(got[j].end.x, c.flights[j].second, 1e-9) << c.length << " flight " << j;
      EXPECT_EQ(got[j].start.z, 2);
    }
  }
}

// The number of spaces is rounded down: 3.65 / 0.3 is 12.17, giving 12 spaces of about 0.304. At
// least one space remains, so 0.1 stays a single space and a length of 0 causes no division by
// zero.
TEST(StepsLayout, TreadLinesAreNoCloserThanATread) {
  struct Case {
    double f, stepwid;
    int spaces;
  };
  for (const Case& c :
       {Case{3.65, 0.3, 12}, Case{0.1, 0.3, 1}, Case{0.6, 0.3, 2}, Case{0, 0.3, 1}}) {
    const Treads t = treads(c.f, c.stepwid);
    EXPECT_EQ(t.spaces, c.spaces) << c.f;
    EXPECT_NEAR(t.spacing, c.f / c.spaces, 1e-12) << c.f;
  }
}

AcGePoint2dArray line(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : points) out.append(p);
  return out;
}

TEST(StepsLayout, RangesStopWhereTheInnerLineOnTheInsideOfABendEnds) {
  const Section s{1.5, 1.25};
  struct Case {
    const char* what;
    AcGePoint2dArray vertices;
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> ranges;
  };
  const Case cases[] = {
      {"straight", line({{0, 0}, {10, 0}}), {{{0, 0}, {10, 0}}}},
      // Turning left at (10, 0): the inner-left line ends 1.25 before the vertex.
      {"left turn",
       line({{0, 0}, {10, 0}, {10, 10}}),
       {{{0, 0}, {8.75, 0}}, {{10, 1.25}, {10, 10}}}},
      {"collinear", line({{0, 0}, {5, 0}, {10, 0}}), {{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}}}},
  };
  for (const Case& c : cases) {
    OffsetLines lines = offsetLines(c.vertices, s, 0);
    // The plan mitres before it asks for ranges, and so must this test: the inner-left lines at y
    // 1.25 and x 8.75 then meet at (8.75, 1.25), which sets the first range's end and the second
    // one's start.
    mitre(lines.innerLeft);
    mitre(lines.innerRight);
    for (int run = 0; run + 1 < c.vertices.length(); ++run) {
      const Range r = treadRange(c.vertices, run, lines.innerLeft, lines.innerRight, 0);
      const auto& want = c.ranges[static_cast<std::size_t>(run)];
      EXPECT_TRUE(r.start.convert2d().isEqualTo(want.first)) << c.what << " run " << run;
      EXPECT_TRUE(r.end.convert2d().isEqualTo(want.second)) << c.what << " run " << run;
    }
  }
}

// The sides run from outer left to outer right. Headings of 0 and 90 degrees put the outer-left
// lines at y 1.5 and at x 10 - 1.5, so they meet at (8.5, 1.5). The height is carried over from
// the range ends.
TEST(StepsLayout, CornersMeetOrFallBackToThePreviousRangeEnd) {
  const Section s{1.5, 1.25};
  // A left turn at (10, 0) from range end (8.75, 0) to range start (10, 1.25).
  const Corner turn = cornerPoints({8.75, 0, 3}, 0, {10, 1.25, 3}, M_PI / 2, s);
  const AcGePoint2d want[] = {{8.5, 1.5}, {8.75, 1.25}, {11.25, -1.25}, {11.5, -1.5}};
  EXPECT_TRUE(turn.crossed);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(turn.side[k].convert2d().isEqualTo(want[k])) << k;
    EXPECT_EQ(turn.side[k].z, 3);
  }
  // Collinear and turned-back runs have no crossing: the previous range end's offset points.
  for (double a2 : {0.0, M_PI}) {
    const Corner flat = cornerPoints({5, 0, 0}, 0, {5, 0, 0}, a2, s);
    // For heading 0 the outer-left point here is (5, 1.5).
    const Corner own = offsetPoints({5, 0, 0}, 0, s);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(flat.side[k].isEqualTo(own.side[k])) << a2 << k;
    EXPECT_FALSE(flat.crossed);
  }
}

}  // namespace
