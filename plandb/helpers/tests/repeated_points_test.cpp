/*
 * Checks two ways of dropping repeated points, both editing the array in place and keeping the
 * later point of a repeat. M_DelMultPts treats the points as a set, sorting them first when its
 * flag is 1, and returns 0 even when points went. M_DelPlineMultPts compares neighbours along a
 * polyline, keeps the bulges in step, and returns 1 when it removed something.
 */
#include "plandb/helpers/repeated_points.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : list) points.append(p);
  return points;
}

// In the first case a point with y 5 lies between the two close ones after the sort, and the
// repeat is still found. With flag 0 the point at x 5 keeps the two origins apart and both stay.
// The last two cases show that two points are not sorted even with flag 1.
TEST(RepeatedPoints, SetWiseRemovalKeepsTheLastOfARepeat) {
  struct Case {
    int sortFlag;
    AcGePoint3dArray in, out;
  } cases[] = {
      {1, points3d({{0, 0, 0}, {0.00005, 5, 0}, {0.00009, 0.00002, 0}}),
       points3d({{0.00005, 5, 0}, {0.00009, 0.00002, 0}})},
      {0, points3d({{0, 0, 0}, {5, 5, 0}, {0, 0, 0}}), points3d({{0, 0, 0}, {5, 5, 0}, {0, 0, 0}})},
      {1, points3d({{0, 0, 0}, {5, 5, 0}, {0, 0, 1}}), points3d({{0, 0, 0}, {5, 5, 0}})},
      {1, points3d({{3, 0, 1}, {3, 0, 2}}), points3d({{3, 0, 2}})},
      {1, points3d({{3, 0, 0}, {1, 0, 0}}), points3d({{3, 0, 0}, {1, 0, 0}})},
  };
  for (Case& c : cases) {
    EXPECT_EQ(M_DelMultPts(c.sortFlag, c.in), 0);
    ASSERT_EQ(c.in.length(), c.out.length()) << c.sortFlag;
    for (int i = 0; i < c.in.length(); ++i) EXPECT_EQ(c.in[i], c.out[i]) << i;
  }
}

TEST(RepeatedPoints, TheSortPutsTheRightHalfFirstOnEqualPoints) {
  // Equal points told apart by z: the merge takes the right half's point first.
  AcGePoint3dArray points = points3d({{1, 1, 1}, {0, 5, 0}, {1, 1, 2}, {0, 2, 0}});
  AcGePoint3dArray sorted = points;
  M_DelMultPts(1, sorted);  // the sort, then the later of the two (1, 1) survives
  ASSERT_EQ(sorted.length(), 3);
  EXPECT_EQ(sorted[0], AcGePoint3d(0, 2, 0));
  EXPECT_EQ(sorted[1], AcGePoint3d(0, 5, 0));
  EXPECT_EQ(sorted[2], AcGePoint3d(1, 1, 1));

  AcGePoint2dArray flat;
  // The sort goes by exact x while the removal allows a tolerance: 1 comes before 1.00001, so
  // 1.00001 is the later one and stays.
  for (double x : {4.0, 1.0, 3.0, 1.00001}) flat.append(AcGePoint2d(x, 0));
  M_DelMultPts(1, flat);
  ASSERT_EQ(flat.length(), 3);
  EXPECT_DOUBLE_EQ(flat[0].x, 1.00001);
  EXPECT_DOUBLE_EQ(flat[1].x, 3);
}

TEST(RepeatedPoints, ConsecutiveRemovalKeepsTheLastOfARun) {
  AcGePoint2dArray run;
  AcGeDoubleArray bulges;
  const double xs[] = {0, 0.00001, 0.00002, 5};
  for (int i = 0; i < 4; ++i) {
    run.append(AcGePoint2d(xs[i], 0));
    bulges.append(i * 0.1);
  }
  ASSERT_EQ(M_DelPlineMultPts(run, bulges), 1);
  ASSERT_EQ(run.length(), 2);
  EXPECT_DOUBLE_EQ(run[0].x, 0.00002);  // the third input point, with its own bulge
  EXPECT_DOUBLE_EQ(bulges[0], 0.2);

  // The first and last points coincide but are not neighbours in the array, so a ring keeps its
  // closing point.
  AcGePoint2dArray ring;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 0)})
    ring.append(p);
  EXPECT_EQ(M_DelPlineMultPts(ring), 0);
  EXPECT_EQ(ring.length(), 4);

  // Two bulges for four points: the counts disagree, so nothing is changed.
  AcGeDoubleArray two;
  two.append(0);
  two.append(0);
  EXPECT_EQ(M_DelPlineMultPts(ring, two), 0);
  EXPECT_EQ(ring.length(), 4);

  // Only x and y are compared, so points at z 1 and z 7 are the same and the later height stays.
  AcGePoint3dArray raised = points3d({{0, 0, 1}, {0, 0, 7}});
  EXPECT_EQ(M_DelPlineMultPts(raised), 1);
  ASSERT_EQ(raised.length(), 1);
  EXPECT_EQ(raised[0].z, 7);
}

}  // namespace
