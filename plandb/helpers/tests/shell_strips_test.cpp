// Four-vertex faces appended to shells and offset segments joined at mitres.
#include "plandb/helpers/shell_strips.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellStrips, AFourVertexFaceTakesNewIndicesInTheGivenOrder) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(9, 9, 9));
  AcGeIntArray faces;
  faces.append(1);
  faces.append(0);
  M_AddPoint({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, vertices, faces);
  EXPECT_EQ(vertices.length(), 5);
  EXPECT_EQ(vertices[3], AcGePoint3d(1, 1, 0));
  const int want[] = {1, 0, 4, 1, 2, 3, 4};
  ASSERT_EQ(faces.length(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(faces[i], want[i]) << i;
}

// The segments of a square's inner offset meet at its corners, the last one with the first; a
// parallel neighbour and a segment of no length are left as they are.
TEST(ShellStrips, SegmentsOfAClosedLineMeetWhereTheirLinesCross) {
  struct Case {
    std::vector<AcGePoint3d> points, joined;
  };
  const Case cases[] = {
      {{{0, 1, 0}, {10, 1, 0}, {9, 0, 0}, {9, 10, 0}, {10, 9, 0}, {0, 9, 0}, {1, 10, 0}, {1, 0, 0}},
       {{1, 1, 0}, {9, 1, 0}, {9, 1, 0}, {9, 9, 0}, {9, 9, 0}, {1, 9, 0}, {1, 9, 0}, {1, 1, 0}}},
      {{{0, 0, 5}, {4, 0, 5}, {4, 1, 5}, {8, 1, 5}}, {{0, 0, 5}, {4, 0, 5}, {4, 1, 5}, {8, 1, 5}}},
      {{{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : c.points) points.append(p);
    M_DrawGetExtendPts(points);
    ASSERT_EQ(points.length(), int(c.joined.size()));
    for (int i = 0; i < points.length(); ++i)
      EXPECT_TRUE(points[i].isEqualTo(c.joined[i]))
          << i << ": " << points[i].x << "," << points[i].y;
  }
}

// The same L-shaped chain of offset segments joined as a closed loop and as an open line: only
// the loop moves the last segment's end and the first one's start to where their lines cross.
TEST(ShellStrips, AnOpenChainLeavesItsEndsWhereAClosedOneJoinsThem) {
  const AcGePoint3d chain[] = {{0, 1, 0}, {9, 1, 0}, {10, 0, 0}, {10, -9, 0}};
  struct Case {
    bool closed;
    AcGePoint3d first, last;
  };
  for (const Case& c : {Case{false, {0, 1, 0}, {10, -9, 0}}, Case{true, {10, 1, 0}, {10, 1, 0}}}) {
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : chain) points.append(p);
    plandb::joinStripSegments(points, c.closed);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(10, 1, 0))) << c.closed;
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(10, 1, 0))) << c.closed;
    EXPECT_TRUE(points[0].isEqualTo(c.first)) << c.closed;
    EXPECT_TRUE(points[3].isEqualTo(c.last)) << c.closed;
  }
}

// Joined with their heights kept, a rising chain's corner points move in plan only: the end of
// the first segment and the start of the second each keep their own z (the crossing's is 0).
TEST(ShellStrips, JoinsThatKeepHeightsMoveThePointsInPlanOnly) {
  const AcGePoint3d chain[] = {{0, 1, 2}, {9, 1, 3}, {10, 0, 3.5}, {10, -9, 4}};
  struct Case {
    plandb::JoinHeights heights;
    double endZ, startZ;
  };
  for (const Case& c : {Case{plandb::JoinHeights::kKept, 3, 3.5},
                        Case{plandb::JoinHeights::kZero, 0, 0}}) {
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : chain) points.append(p);
    plandb::joinStripSegments(points, false, c.heights);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(10, 1, c.endZ)));
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(10, 1, c.startZ)));
    EXPECT_TRUE(points[0].isEqualTo(chain[0]));
    EXPECT_TRUE(points[3].isEqualTo(chain[3]));
  }
}

}  // namespace
