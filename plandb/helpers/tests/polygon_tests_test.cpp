/*
 * Checks polygon predicates and the editing of face lists on small shapes whose answers can be
 * worked out by hand. Two point-in-polygon rules are covered and their results differ: the turning
 * test tells inside, edge and outside apart as 1, 0 and -1, while the crossing rule returns only 1
 * or 0. Many tests start from the same unit square, built in either direction, to show whether the
 * order of its corners matters. Face lists are flat arrays of records, each a corner count
 * followed by that many indices, with a negative count marking a hole.
 */
#include "plandb/helpers/polygon_tests.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The first corner is not repeated at the end, so the functions under test have to supply the
// closing edge themselves.
AcGePoint2dArray square(bool clockwise) {
  AcGePoint2dArray s;
  s.append(AcGePoint2d(0, 0));
  if (clockwise) {
    s.append(AcGePoint2d(0, 1));
    s.append(AcGePoint2d(1, 1));
    s.append(AcGePoint2d(1, 0));
  } else {
    s.append(AcGePoint2d(1, 0));
    s.append(AcGePoint2d(1, 1));
    s.append(AcGePoint2d(0, 1));
  }
  return s;
}

TEST(PolygonTests, TurningTestOnTheUnitSquareInEitherOrder) {
  struct Case {
    AcGePoint2d p;
    int expected;
  };
  for (bool clockwise : {false, true}) {
    const AcGePoint2dArray polygon = square(clockwise);
    AcGePoint3dArray spatial;
    for (const AcGePoint2d& v : polygon) spatial.append(AcGePoint3d(v.x, v.y, 7));
    // Being on the edge has a tolerance: 0.00002 beyond the side still gives 0, while 0.001 beyond
    // gives -1.
    for (const Case& c : std::initializer_list<Case>{{{0.5, 0.5}, 1},
                                                     {{1, 0.5}, 0},
                                                     {{1, 1}, 0},
                                                     {{1.00002, 0.5}, 0},
                                                     {{0.5, 0}, 0},
                                                     {{0, 0.3}, 0},
                                                     {{1.001, 0.5}, -1},
                                                     {{2, 0.5}, -1}}) {
      EXPECT_EQ(M_PtInPolygon(c.p, polygon), c.expected)
          << c.p.x << "," << c.p.y << " " << clockwise;
      EXPECT_EQ(M_PtInPolygon(c.p, spatial), c.expected) << c.p.x << "," << c.p.y;
    }
  }
  EXPECT_EQ(M_PtInPolygon(AcGePoint2d(0, 0), AcGePoint2dArray()), -1);
}

TEST(PolygonTests, TwiceEnclosedPointIsOutside) {
  // The square run round twice.
  AcGePoint2dArray twice = square(false);
  twice.append(square(false));
  // Going round twice turns through 720 degrees about the centre. Only a single full turn counts
  // as inside, in contrast to a rule that accepts any nonzero winding.
  EXPECT_EQ(M_PtInPolygon(AcGePoint2d(0.5, 0.5), twice), -1);
}

TEST(PolygonTests, CrossingRuleCountsAnEdgeAtItsUpperEndOnly) {
  const AcGePoint2dArray polygon = square(false);
  struct Case {
    AcGePoint2d p;
    int expected;
  };
  // The two upright sides run from y = 0 to y = 1. At y = 0 the point is level with their lower
  // ends, which do not count, so no side is crossed and the answer is 0. At y = 1 it is level with
  // the upper ends, one side is crossed, and the answer is 1.
  for (const Case& c :
       std::initializer_list<Case>{{{0.5, 0.5}, 1}, {{2, 0.5}, 0}, {{0.5, 0}, 0}, {{0.5, 1}, 1}}) {
    EXPECT_EQ(M_IsPointInside(c.p, polygon), c.expected) << c.p.x << "," << c.p.y;
  }
  AcGePoint2dArray one;
  one.append(AcGePoint2d(0, 0));
  EXPECT_EQ(M_IsPointInside(AcGePoint2d(0, 0), one), 0);
}

TEST(PolygonTests, ClockwiseWithOrWithoutTheRepeatedFirstPoint) {
  for (bool clockwise : {true, false}) {
    AcGePoint2dArray open = square(clockwise);
    AcGePoint2dArray closed = open;
    closed.append(closed.first());
    EXPECT_EQ(M_PolyIsClockWise(open), clockwise ? 1 : 0);
    EXPECT_EQ(M_PolyIsClockWise(closed), clockwise ? 1 : 0);
    AcGePoint3dArray spatial;
    for (const AcGePoint2d& p : open) spatial.append(AcGePoint3d(p.x, p.y, 0));
    EXPECT_EQ(M_PolyIsClockWise(spatial), clockwise ? 1 : 0);
    AcDbPolyline polyline;
    for (int i = 0; i < open.length(); ++i) polyline.addVertexAt(i, open[i]);
    EXPECT_EQ(M_PolyIsClockWise(&polyline), clockwise ? 1 : 0);
  }
  // A 0 means only "not clockwise": points without area and a null polyline give it as well as a
  // counterclockwise outline.
  AcGePoint2dArray collinear;
  for (double x : {0.0, 1.0, 2.0}) collinear.append(AcGePoint2d(x, x));
  EXPECT_EQ(M_PolyIsClockWise(collinear), 0);
  EXPECT_EQ(M_PolyIsClockWise(static_cast<const AcDbPolyline*>(nullptr)), 0);
}

TEST(PolygonTests, InsideAPolylineFollowsItsArcs) {
  // Two half circles of radius 10 between (-10, 0) and (10, 0).
  AcDbPolyline circle;
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. The vertices
  // alone enclose nothing; (0, 9) is inside only if the arcs are followed, and (0, 10.5) is beyond
  // the radius.
  circle.addVertexAt(0, AcGePoint2d(-10, 0), 1);
  circle.addVertexAt(1, AcGePoint2d(10, 0), 1);
  circle.setClosed(true);
  EXPECT_EQ(M_IsInPline(AcGePoint3d(0, 0, 0), &circle), 1);
  EXPECT_EQ(M_IsInPline(AcGePoint3d(0, 9, 0), &circle), 1);
  EXPECT_EQ(M_IsInPline(AcGePoint3d(0, -9, 0), &circle), 1);
  EXPECT_EQ(M_IsInPline(AcGePoint3d(0, 10.5, 0), &circle), 0);
  EXPECT_EQ(M_IsInPline(AcGePoint3d(0, 0, 0), nullptr), 0);
}

TEST(PolygonTests, AreaOfPointsWithBulges) {
  AcGePoint2dArray line;
  for (double x : {0.0, 1.0, 2.0}) line.append(AcGePoint2d(x, 0));
  AcGeDoubleArray zeros;
  for (int i = 0; i < 3; ++i) zeros.append(0);
  EXPECT_EQ(M_HasArea(line, zeros), 0);
  AcGePoint2dArray diameter;
  diameter.append(AcGePoint2d(0, 0));
  diameter.append(AcGePoint2d(0.04, 0));  // pi * 0.04^2 / 4 = 0.00126
  AcGeDoubleArray halves;
  halves.append(1);
  halves.append(1);
  EXPECT_EQ(M_HasArea(diameter, halves), 1);
  // The two diameters lie on either side of the least area that counts, which is therefore between
  // about 0.0007 and 0.00126.
  diameter[1].x = 0.03;  // 0.0007
  EXPECT_EQ(M_HasArea(diameter, halves), 0);
  halves.append(0);
  EXPECT_EQ(M_HasArea(diameter, halves), 0);
}

AcGeIntArray ints(std::initializer_list<int> values) {
  AcGeIntArray list;
  for (int v : values) list.append(v);
  return list;
}

TEST(PolygonTests, FaceListsCountAndTurnEveryRecordHolesIncluded) {
  // The hole's -3 counts as three edges, so the total is 4 + 3 = 7. In the next list the second
  // record claims four corners but only two remain, which leaves the 3 of the first.
  EXPECT_EQ(M_GetEdgeCount(ints({4, 0, 1, 2, 3, -3, 4, 5, 6})), 7);
  // A record that runs past the end is not counted.
  EXPECT_EQ(M_GetEdgeCount(ints({3, 0, 1, 2, 4, 3, 4})), 3);

  struct Case {
    AcGeIntArray in, out;
  };
  // Counts keep their place and sign, and only the indices behind them are reversed. The record 5,
  // 7, 8 claims more indices than follow, so it stays as it is.
  for (Case c : {Case{ints({3, 0, 1, 2, 4, 3, 4, 5, 6}), ints({3, 2, 1, 0, 4, 6, 5, 4, 3})},
                 Case{ints({4, 0, 1, 2, 3, -3, 4, 5, 6}), ints({4, 3, 2, 1, 0, -3, 6, 5, 4})},
                 Case{ints({3, 0, 1, 2, 5, 7, 8}), ints({3, 2, 1, 0, 5, 7, 8})}}) {
    AcGeIntArray faces = c.in;
    M_ReverseFaces(faces);  // ends, also on a hole record or one running past the end
    EXPECT_EQ(std::vector<int>(faces.begin(), faces.end()),
              std::vector<int>(c.out.begin(), c.out.end()));
  }
}

}  // namespace
