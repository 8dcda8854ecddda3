// The path's lines as plain functions on point lists: centre line, sides, bends, cuts, area; and
// the pieces of its 3D body: dashes, posts, curbs.
#include "plandb/entities/site/path/path_geometry.h"

#include <cmath>
#include <gtest/gtest.h>

#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/path_body.h"
#include "plandb/entities/site/path/tests/path_fixture.h"

namespace {

using areas_test::points3d;
namespace path = plandb::path;
using path_test::doubles;

bool near(const AcGePoint3d& a, const AcGePoint3d& b, double tolerance = 1e-9) {
  return a.distanceTo(b) <= tolerance;
}

TEST(PathGeometry, TheLinesOfThePartsEdgeCases) {
  struct Case {
    const char* what;
    AcGePoint3dArray vertices;
    AcGeDoubleArray bulges;
    double width;
    int centrePoints;  // -1: at least 6
    AcGePoint3d firstLeft, firstRight;
  };
  const Case cases[] = {
      {"zero bulges", points3d({{0, 0, 0}, {10, 0, 0}}), doubles({0, 0}), 4, 2, {0, 2, 0},
       {0, -2, 0}},
      {"a right-angle corner", points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), doubles({0, 0, 0}),
       2, 3, {0, 1, 0}, {0, -1, 0}},
      {"collinear vertices", points3d({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), doubles({0, 0, 0}), 2,
       2, {0, 1, 0}, {0, -1, 0}},
      {"a spline of two vertices", points3d({{0, 0, 0}, {10, 0, 0}}), doubles({}), 2, -1,
       {0, 1, 0}, {0, -1, 0}},
      {"a half circle at step 0.5", points3d({{0, 0, 0}, {10, 0, 0}}), doubles({1, 0}), 2, 32,
       {0, 1, 0}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    path::Lines lines;
    ASSERT_TRUE(path::buildLines(c.vertices, c.bulges, c.width, lines)) << c.what;
    if (c.centrePoints < 0)
      EXPECT_GE(lines.centre.length(), 6) << c.what;
    else
      EXPECT_EQ(lines.centre.length(), c.centrePoints) << c.what;
    EXPECT_EQ(lines.left.length(), lines.centre.length()) << c.what;
    EXPECT_EQ(lines.right.length(), lines.centre.length()) << c.what;
    if (c.bulges.length() == 2 && c.bulges[0] == 1) {
      // The half circle bulges to the right of travel (positive: counter-clockwise).
      double length = 0;
      for (int i = 1; i < lines.centre.length(); ++i)
        length += lines.centre[i - 1].distanceTo(lines.centre[i]);
      EXPECT_NEAR(length, 5 * M_PI, 0.05) << c.what;
      EXPECT_NEAR(lines.centre[15].y, -5, 0.1) << c.what;
      continue;
    }
    EXPECT_TRUE(near(lines.left.first(), c.firstLeft, 1e-6)) << c.what;
    EXPECT_TRUE(near(lines.right.first(), c.firstRight, 1e-6)) << c.what;
  }
  // The corner's sides meet at the mitre points.
  path::Lines corner;
  path::buildLines(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), doubles({0, 0, 0}), 2, corner);
  EXPECT_TRUE(near(corner.left[1], {9, 1, 0}));
  EXPECT_TRUE(near(corner.right[1], {11, -1, 0}));
  // Fewer than two vertices: no lines.
  path::Lines none;
  EXPECT_FALSE(path::buildLines(points3d({{0, 0, 0}}), doubles({0}), 2, none));
}

TEST(PathGeometry, ThePointBudgetsHold) {
  // Bulged segments give at most 51 points each, a spline at most 61.
  AcGePoint3dArray centre;
  ASSERT_TRUE(path::centreFromBulges(points3d({{0, 0, 0}, {1000, 0, 0}}), doubles({1, 0}), 0.01,
                                     centre));
  EXPECT_EQ(centre.length(), 51);
  AcGePoint3dArray spline;
  ASSERT_TRUE(path::centreFromSpline(points3d({{0, 0, 0}, {1000, 0, 0}, {2000, 500, 0}}), spline));
  EXPECT_EQ(spline.length(), 61);
  // An arc shorter than the step gives its two end points.
  AcGePoint3dArray tiny;
  ASSERT_TRUE(path::centreFromBulges(points3d({{0, 0, 0}, {0.1, 0, 0}}), doubles({0.2, 0}), 0.5,
                                     tiny));
  ASSERT_EQ(tiny.length(), 2);
  EXPECT_TRUE(near(tiny[1], {0.1, 0, 0}));
  // Bends: 10 points at each end of each side.
  EXPECT_EQ(path::kBendArcPoints, 10);
}

TEST(PathGeometry, BendsFromOneRadiusAndTheirCuts) {
  drafting_test::Drawing drawing;
  AcdbPxaxgWay way;
  way.setPline(points3d({{0, 0, 0}, {20, 0, 0}}), doubles({0, 0}));
  way.setWidth(4);
  ASSERT_EQ(way.setArcPts(2), 1);
  int arcs = 1;
  way.viewarcflg(arcs);
  EXPECT_EQ(arcs, 0);  // setArcPts leaves the switch
  AcGePoint3d p0, p1;
  way.getArcPoints(0, p0);
  way.getArcPoints(1, p1);
  EXPECT_TRUE(near(p0, {0, 4, 0}));
  EXPECT_NEAR(p1.x, 1, 1e-9);
  EXPECT_NEAR(p1.y, 2 + (1 - std::sqrt(3.0) / 2) * 2, 1e-9);
  AcGePoint3d ls, le, rs, re;
  ASSERT_EQ(way.M_GetTrimPts(ls, le, rs, re), 1);
  EXPECT_TRUE(near(ls, {2, 2, 0}));
  EXPECT_TRUE(near(le, {18, 2, 0}));
  EXPECT_TRUE(near(rs, {2, -2, 0}));

  // With the bends shown each side starts and ends at its outer points, 10 arc points each end.
  way.setViewarcflg(1);
  AcGePoint3dArray left, centre, right;
  ASSERT_EQ(way.M_GetWayPts(left, centre, right), 1);
  EXPECT_EQ(left.length(), 10 + 2 + 10);
  EXPECT_TRUE(near(left.first(), {0, 4, 0}));
  EXPECT_TRUE(near(left[9], {2, 2, 0}));
  EXPECT_TRUE(near(right.first(), {0, -4, 0}));
  EXPECT_EQ(centre.length(), 2);

  // Trim distances past a side leave the bends out.
  AcdbPxaxgWay longTrims(way);
  AcDbIntArray grip;
  grip.append(0);
  longTrims.moveGripPointsAt(grip, AcGeVector3d(50, 0, 0));
  ASSERT_EQ(longTrims.M_GetWayPts(left, centre, right), 1);
  EXPECT_EQ(left.length(), 2);
  EXPECT_EQ(right.length(), 2);
}

TEST(PathGeometry, AreaAndTotalCost) {
  drafting_test::Drawing drawing;
  AcdbPxaxgWay way;
  double area = -1, total = -1;
  EXPECT_EQ(way.getArea(area), 0);
  EXPECT_EQ(area, -1);
  EXPECT_EQ(way.totalCost(total), Acad::eOk);
  EXPECT_EQ(total, 0);
  way.setPline(points3d({{0, 0, 0}, {20, 0, 0}}), doubles({0, 0}));
  way.setWidth(4);
  way.setCost(150);
  ASSERT_EQ(way.getArea(area), 1);
  EXPECT_NEAR(area, 80, 1e-9);
  way.totalCost(total);
  EXPECT_NEAR(total, 12000, 1e-6);
}

TEST(PathBody, DashesRunOnAcrossVertices) {
  struct Case {
    const char* what;
    AcGePoint3dArray centre;
    std::vector<std::pair<double, double>> pieces;  // x of each piece's ends
  };
  const Case cases[] = {
      {"one segment of 5", points3d({{0, 0, 0}, {5, 0, 0}}), {{0, 2}, {4, 5}}},
      {"segments of 1 and 5", points3d({{0, 0, 0}, {1, 0, 0}, {6, 0, 0}}),
       {{0, 1}, {1, 2}, {4, 6}}},
  };
  for (const Case& c : cases) {
    const auto pieces = path::dashPieces(c.centre);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(pieces[i].first.x, c.pieces[i].first, 1e-12) << c.what << i;
      EXPECT_NEAR(pieces[i].second.x, c.pieces[i].second, 1e-12) << c.what << i;
    }
  }
  // A dash is 0.1 wide, 0.1 above its points.
  const path::Shell dash = path::dashShell({0, 0, 3}, {2, 0, 3});
  ASSERT_EQ(dash.vertices.length(), 4);
  EXPECT_TRUE(near(dash.vertices[0], {0, 0.05, 3.1}));
  EXPECT_TRUE(near(dash.vertices[2], {2, -0.05, 3.1}));
}

TEST(PathBody, PostsStandEverySpacingButNotAtTheStart) {
  struct Case {
    double length, spacing;
    std::vector<double> at;
  };
  const Case cases[] = {{50, 20, {20, 40}}, {40, 20, {20, 40}}, {40, 0.5, {}}, {10, 1e308, {}}};
  for (const Case& c : cases) {
    const AcGePoint3dArray points =
        path::postPoints(points3d({{0, 0, 3}, {c.length, 0, 3}}), c.spacing);
    ASSERT_EQ(points.length(), static_cast<int>(c.at.size())) << c.length << " " << c.spacing;
    for (std::size_t i = 0; i < c.at.size(); ++i)
      EXPECT_NEAR(points[static_cast<int>(i)].x, c.at[i], 1e-9);
  }
  // A post of pillarWid 0.5 is 1 across, from 0.25 below its point to elevation 0.
  AcGePoint3dArray one;
  one.append(AcGePoint3d(10, 0, 3));
  const path::Shell post = path::postsShell(one, 0.5);
  ASSERT_EQ(post.faces.length(), 4 * 5);
  double lowX = 1e9, highX = -1e9, lowZ = 1e9, highZ = -1e9;
  for (const AcGePoint3d& v : post.vertices) {
    lowX = std::min(lowX, v.x), highX = std::max(highX, v.x);
    lowZ = std::min(lowZ, v.z), highZ = std::max(highZ, v.z);
  }
  EXPECT_NEAR(highX - lowX, 1, 1e-12);
  EXPECT_NEAR(lowZ, 0, 1e-12);
  EXPECT_NEAR(highZ, 2.75, 1e-12);
  // The first face is the +y one.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(post.vertices[i].y, 0.5, 1e-12);
}

TEST(PathBody, CurbsRunFromTheirFootToTheirHeight) {
  const auto blocks = path::curbCorners(points3d({{0, 2, 3}, {10, 2, 3}, {10, 12, 3}}), 0.2);
  ASSERT_EQ(blocks.size(), 2u);
  // Joined at the corner: the first block's left end meets the second's left start.
  EXPECT_TRUE(near(blocks[0][1], blocks[1][0]));
  EXPECT_TRUE(near(blocks[0][1], {9.9, 2.1, 3}));
  const path::Shell block = path::curbBlock(blocks[0], 0.5);
  ASSERT_EQ(block.faces.length(), 3 * 5);
  double low = 1e9, high = -1e9;
  for (const AcGePoint3d& v : block.vertices) low = std::min(low, v.z), high = std::max(high, v.z);
  EXPECT_NEAR(low, 2.75, 1e-12);
  EXPECT_NEAR(high, 3.5, 1e-12);
}

}  // namespace
