// The ring clean-up: repeated points dropped, the loop between crossing segments cut out, the
// closing segment left untested against the first.
#include "gisexport/common/ring_points.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using XY = std::vector<std::pair<double, double>>;

AcGePoint3dArray ringOf(const XY& xy) {
  AcGePoint3dArray points;
  for (auto [x, y] : xy) points.append(AcGePoint3d(x, y, 0));
  return points;
}

// The results are compared as exact doubles, so a case needs coordinates whose crossing is
// computed without rounding, such as 7.5.
XY cleaned(const XY& ring) {
  AcGePoint3dArray out = ringOf({{99, 99}});  // a caller's leftovers are emptied first
  EXPECT_EQ(gisexport::CleanRingPoints(ringOf(ring), out), 1);
  XY result;
  for (const AcGePoint3d& p : out) result.push_back({p.x, p.y});
  return result;
}

TEST(CleanRingPoints, TableOfRings) {
  // In the first ring the segment from (10, 5) to (5, -5) meets y = 0 halfway, at x = 7.5, so (10,
  // 0) and (10, 5) give way to (7.5, 0). In the second the segment down x = 5 meets the first one
  // at (5, 0), and the four points between them go. In the third the segment down x = 10 passes
  // through (10, 0), so merely touching an earlier end counts as a crossing, and (15, 5) and (10,
  // 5) go.
  const struct {
    const char* what;
    XY ring, expected;
  } cases[] = {
      {"a crossing cuts the loop out",
       {{0, 0}, {10, 0}, {10, 5}, {5, -5}, {0, 5}, {0, 0}},
       {{0, 0}, {7.5, 0}, {5, -5}, {0, 5}, {0, 0}}},
      {"a crossing far along the ring cuts the loop out",
       {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {5, 10}, {5, -5}, {3, -5}, {0, 0}},
       {{0, 0}, {5, 0}, {5, -5}, {3, -5}, {0, 0}}},
      {"a segment through the end of an earlier one cuts the loop there",
       {{0, 0}, {10, 0}, {15, 5}, {10, 5}, {10, -5}, {0, -5}, {0, 0}},
       {{0, 0}, {10, 0}, {10, -5}, {0, -5}, {0, 0}}},
      {"of two points 0.000001 apart the second stays",
       {{0, 0}, {10, 0}, {10, 0.000001}, {10, 10}, {0, 0}},
       {{0, 0}, {10, 0.000001}, {10, 10}, {0, 0}}},
      {"a closed square stays: the last segment is not tested against the first",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
      {"one point", {{3, 4}}, {{3, 4}}},
      {"nothing gives nothing", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(cleaned(c.ring), c.expected) << c.what;
}

}  // namespace
