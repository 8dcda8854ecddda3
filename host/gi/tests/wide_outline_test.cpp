// Outlines of wide polylines: straight segments of one width meet in mitred corners.
#include "host/gi/wide_outline.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Loops = std::vector<std::vector<AcGePoint3d>>;

AcGiPlinePrimitive widePline(std::vector<AcGePoint3d> points, double width, bool closed) {
  AcGiPlinePrimitive p;
  p.points = std::move(points);
  p.closed = closed;
  p.bulges.assign(p.points.size(), 0.0);
  p.startWidths.assign(p.points.size(), width);
  p.endWidths.assign(p.points.size(), width);
  if (!closed) p.startWidths.back() = p.endWidths.back() = 0;
  return p;
}

bool inside(const std::vector<AcGePoint3d>& loop, const AcGePoint3d& at) {
  bool in = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const AcGePoint3d &a = loop[i], &b = loop[j];
    if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
      in = !in;
  }
  return in;
}

bool covered(const Loops& loops, const AcGePoint3d& at) {
  for (const auto& loop : loops)
    if (inside(loop, at)) return true;
  return false;
}

double maxX(const Loops& loops) {
  double far = -1e300;
  for (const auto& loop : loops)
    for (const AcGePoint3d& point : loop) far = std::max(far, point.x);
  return far;
}

bool hasPoint(const Loops& loops, const AcGePoint3d& wanted) {
  for (const auto& loop : loops)
    for (const AcGePoint3d& point : loop)
      if (point.distanceTo(wanted) < 1e-9) return true;
  return false;
}

TEST(WideOutline, CornersOfOneWidthAreMitredOrBevelled) {
  struct Case {
    const char* what;
    std::vector<AcGePoint3d> points;
    bool closed;
    AcGePoint3d corner;    // the vertex of the corner looked at
    AcGePoint3d mitre;     // where the outer edges cross
    bool bevelled;         // the mitre lies too far out
  };
  const double r2 = std::sqrt(2.0);
  const double sharp = 0.1;  // the second segment turns back at about 5.7 degrees
  const Case cases[] = {
      {"a right angle", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, {10, 0, 0}, {10.5, -0.5, 0},
       false},
      {"an obtuse angle", {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}}, false, {10, 0, 0},
       {10 + 0.5 * (r2 - 1), -0.5, 0}, false},
      {"a very sharp angle", {{0, 0, 0}, {10, 0, 0}, {0, 10 * sharp, 0}}, false, {10, 0, 0},
       {10 + 0.5 / std::tan(std::atan(sharp) / 2), -0.5, 0}, true},
      {"the closing corner of a square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true,
       {0, 0, 0}, {-0.5, -0.5, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Loops loops = acgiWideOutlines(widePline(c.points, 1.0, c.closed), 0.01);
    if (c.bevelled) {
      EXPECT_FALSE(hasPoint(loops, c.mitre));
      EXPECT_LE(maxX(loops), c.corner.x + 0.5 * kAcGiMitreLimit);  // the corner points to +x
      continue;
    }
    EXPECT_TRUE(hasPoint(loops, c.mitre));
    // Just inside the mitre point, where separate bands leave a notch.
    const AcGePoint3d nearMitre = c.mitre + (c.corner - c.mitre) * 0.05;
    EXPECT_TRUE(covered(loops, nearMitre));
    EXPECT_FALSE(covered(loops, c.mitre + (c.mitre - c.corner) * 0.05));
  }
}

TEST(WideOutline, BevelledCornerStillClosesTheNotch) {
  const double sharp = 0.1;
  const Loops loops =
      acgiWideOutlines(widePline({{0, 0, 0}, {10, 0, 0}, {0, 10 * sharp, 0}}, 1.0, false), 0.01);
  // Between the ends of the two outer edges, just beyond the vertex.
  EXPECT_TRUE(covered(loops, {10.01, -0.2, 0}));
}

TEST(WideOutline, VaryingWidthsAndArcsKeepTheirBandsUnjoined) {
  AcGiPlinePrimitive tapered = widePline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1.0, false);
  tapered.endWidths[0] = 2.0;
  EXPECT_FALSE(hasPoint(acgiWideOutlines(tapered, 0.01), {10.5, -0.5, 0}));
  EXPECT_FALSE(covered(acgiWideOutlines(tapered, 0.01), {10.9, -0.9, 0}));
}

}  // namespace
