// The ring clean-up: repeated points dropped, the loop between crossing segments cut out, the
// closing segment left untested against the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gisexport/common/ring_points.h"

namespace {

using XY = std::vector<std::pair<double, double>>;

XY cleaned(const XY& ring) {
  AcGePoint3dArray points, out;
  for (auto [x, y] : ring) points.append(AcGePoint3d(x, y, 0));
  EXPECT_EQ(gisexport::CleanRingPoints(points, out), 1);
  XY result;
  for (const AcGePoint3d& p : out) result.push_back({p.x, p.y});
  return result;
}

TEST(CleanRingPoints, TableOfRings) {
  const struct {
    const char* what;
    XY ring, expected;
  } cases[] = {
      {"a crossing cuts the loop out",
       {{0, 0}, {10, 0}, {10, 5}, {5, -5}, {0, 5}, {0, 0}},
       {{0, 0}, {7.5, 0}, {5, -5}, {0, 5}, {0, 0}}},
      {"of two points 0.000001 apart the second stays",
       {{0, 0}, {10, 0}, {10, 0.000001}, {10, 10}, {0, 0}},
       {{0, 0}, {10, 0.000001}, {10, 10}, {0, 0}}},
      {"a closed square stays as it is",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
      {"nothing gives nothing", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(cleaned(c.ring), c.expected) << c.what;
}

}  // namespace
