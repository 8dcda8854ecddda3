// The orthogonal snap: the free mode onto the nearer axis of the turned frame, the closing mode
// onto its x axis.
#include <gtest/gtest.h>

#include <cmath>

#include "text/common/ortho_snap.h"

namespace {

using text::ConstrainOrtho;
using text::OrthoMode;

TEST(OrthoSnap, PointsGoOntoTheAxesOfTheTurnedFrame) {
  const double deg30 = M_PI / 6;
  // The frame's axes are built here again, so that the turned cases can be written as components:
  // along * 10 + across * 0.5 lies 10 along and 0.5 across.
  const AcGeVector2d along(std::cos(deg30), std::sin(deg30));
  const AcGeVector2d across(-along.y, along.x);
  const AcGePoint2d origin(0, 0);
  struct Case {
    const char* what;
    AcGePoint2d base, point;
    double angle;
    OrthoMode mode;
    AcGePoint2d expected;
  };
  // From (10,0) the point (12,7) is offset by (2,7), so x drops out and (10,7) remains. Closing
  // from (10,7) to (0,0) gives offset (-10,-7) and keeps x, hence (0,7). The last row keeps 3
  // along although 9 across is larger, because closing ignores which axis is nearer.
  const Case cases[] = {
      {"the cursor (12,7) after (10,0)", {10, 0}, {12, 7}, 0, OrthoMode::kFree, {10, 7}},
      {"nearer the x axis", {10, 0}, {20, 1}, 0, OrthoMode::kFree, {20, 0}},
      {"equal components keep y", {0, 0}, {5, 5}, 0, OrthoMode::kFree, {0, 5}},
      {"at 30 degrees, along", origin, origin + along * 10 + across * 0.5, deg30, OrthoMode::kFree,
       origin + along * 10},
      {"at 30 degrees, across", origin, origin + along * 0.5 - across * 4, deg30,
       OrthoMode::kFree, origin - across * 4},
      {"closing projects on the reference line", {10, 7}, {0, 0}, 0, OrthoMode::kClosing, {0, 7}},
      {"closing at 30 degrees", origin, origin + along * 3 + across * 9, deg30,
       OrthoMode::kClosing, origin + along * 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcGePoint2d got = ConstrainOrtho(c.base, c.point, c.angle, c.mode);
    EXPECT_NEAR(got.x, c.expected.x, 1e-9);
    EXPECT_NEAR(got.y, c.expected.y, 1e-9);
  }
}

}  // namespace
