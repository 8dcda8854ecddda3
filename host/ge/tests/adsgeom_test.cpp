/*
 * Checks the planar angle, polar point, distance and line intersection functions, then point
 * transforms between coordinate systems, against values worked out by hand. Output points are
 * filled with marker values before calls that should fail, to show that failure leaves them alone.
 */
#include "host/ge/adsgeom.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/ge/trans.h"

namespace {

TEST(AdsGeometry, AnglePolarAndDistance) {
  struct Case {
    double x, y, angle;
  };
  for (const Case& c : std::initializer_list<Case>{
           {1, 0, 0},
           {0, 1, M_PI / 2},
           {-1, 0, M_PI},
           {0, -1, 3 * M_PI / 2},
           {1, -1e-20, 0},  // just below 2 pi rounds to 2 pi, which wraps to 0
       }) {
    // The heights differ on purpose: the expected angles depend on x and y only.
    ads_point a = {5, 5, 9}, b = {5 + c.x, 5 + c.y, -3};
    double got = acutAngle(a, b);
    EXPECT_GE(got, 0);
    EXPECT_LT(got, 2 * M_PI);
    EXPECT_NEAR(got, c.angle, 1e-12) << c.x << "," << c.y;
  }
  ads_point base = {1, 2, 7}, out;
  // A negative distance steps backwards, from y = 2 to -1, and the height comes from the base
  // point.
  acutPolar(base, M_PI / 2, -3, out);
  EXPECT_NEAR(out[0], 1, 1e-12);
  EXPECT_NEAR(out[1], -1, 1e-12);
  EXPECT_EQ(out[2], 7);
  acutPolar(out, 0, 1, out);  // result may be the input
  EXPECT_NEAR(out[0], 2, 1e-12);
  ads_point p = {0, 0, 0}, q = {2, 3, 6};
  EXPECT_DOUBLE_EQ(acutDistance(p, q), 7);
}

// The second and third cases use the same lines, which meet at (1.5, 1.5), beyond the end of the
// first segment. A nonzero onseg rejects that point and 0 accepts it. The last two, parallel lines
// and a line of zero length, have no intersection even when unbounded.
TEST(AdsGeometry, IntersWithAndWithoutTheSegmentTest) {
  struct Case {
    ads_point a, b, c, d;
    int onseg, rc;
    double x, y;
  };
  for (const Case& k : std::initializer_list<Case>{
           {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, 1, RTNORM, 1, 1},
           {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, 1, RTNONE, 0, 0},
           {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, 0, RTNORM, 1.5, 1.5},
           {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, RTNONE, 0, 0},
           {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, RTNONE, 0, 0},
       }) {
    ads_point r = {-7, -7, -7};
    EXPECT_EQ(acdbInters(k.a, k.b, k.c, k.d, k.onseg, r), k.rc);
    if (k.rc == RTNORM) {
      EXPECT_NEAR(r[0], k.x, 1e-12);
      EXPECT_NEAR(r[1], k.y, 1e-12);
    } else {
      EXPECT_EQ(r[0], -7);  // untouched
    }
  }
}

TEST(CoordinateTransforms, WorldUcsAndDisplay) {
  CoordinateFrames f;
  f.ucsOrigin = AcGePoint3d(500000, 3500000, 10);
  f.ucsXAxis = AcGeVector3d(0, 1, 0);
  f.ucsYAxis = AcGeVector3d(-1, 0, 0);
  ads_point world = {500001, 3500002, 13}, ucs, back;
  ASSERT_EQ(transPoint(world, 0, 1, 0, ucs, f), RTNORM);
  // The offset from the origin is (1, 2, 3). The UCS X axis is world +Y, giving 2, and its Y axis
  // is world -X, giving -1.
  EXPECT_NEAR(ucs[0], 2, 1e-9);
  EXPECT_NEAR(ucs[1], -1, 1e-9);
  EXPECT_NEAR(ucs[2], 3, 1e-9);
  ASSERT_EQ(transPoint(ucs, 1, 0, 0, back, f), RTNORM);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], world[i], 1e-9);
  ads_point dispUcs;
  ads_point v = {1, 0, 0};
  ASSERT_EQ(transPoint(v, 0, 1, 1, dispUcs, f), RTNORM);  // a displacement ignores the origin
  EXPECT_NEAR(dispUcs[1], -1, 1e-12);

  f.viewDirection = AcGeVector3d(0, 0, 1);
  f.viewTarget = AcGePoint3d(100, 0, 0);
  f.viewTwist = M_PI / 2;
  ads_point w = {101, 0, 0}, dcs;
  ASSERT_EQ(transPoint(w, 0, 2, 0, dcs, f), RTNORM);
  EXPECT_NEAR(dcs[0], 0, 1e-12);  // the view turned a quarter: world +X shows as display +Y
  EXPECT_NEAR(dcs[1], 1, 1e-12);

  f.viewCenter = AcGePoint2d(0, 0);
  f.paperCenter = AcGePoint2d(200, 100);
  f.viewScale = 0.5;
  ads_point paper;
  // Display to paper scales about the view centre, then moves to the paper centre: 100 + 1 * 0.5 =
  // 100.5.
  ASSERT_EQ(transPoint(dcs, 2, 3, 0, paper, f), RTNORM);
  EXPECT_NEAR(paper[0], 200, 1e-12);
  EXPECT_NEAR(paper[1], 100.5, 1e-12);

  ads_point untouched = {9, 9, 9};
  // An unknown system code fails without writing the result.
  EXPECT_EQ(transPoint(w, 0, 7, 0, untouched, f), RTERROR);
  EXPECT_EQ(untouched[0], 9);
}

}  // namespace
