/*
 * Checks where curves meet and where they come closest, in space and in the plane. Pairs of lines,
 * arcs and circles are asked directly through intersectWith, which returns whether they meet and
 * fills in the points; general curves go through an intersection object that holds its points and
 * their parameters on both curves. Closest points come back in two parts, one on the curve asked
 * and one on its argument. Expected points are mostly small whole numbers that can be checked by
 * hand.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "host/ge/circarc2d.h"
#include "host/ge/circarc3d.h"
#include "host/ge/curvecurveint2d.h"
#include "host/ge/curvecurveint3d.h"
#include "host/ge/line2d.h"
#include "host/ge/line3d.h"
#include "host/ge/nurbcurve3d.h"
#include "host/ge/polyline3d.h"
#include "host/ge/tests/ge_checks.h"

namespace {

using ge_checks::expectNear;

TEST(GeIntersect, LineWithLineBoundedAndUnbounded) {
  struct Case {
    AcGePoint3d a, b, c, d;
    bool segs;
    bool hit;
    AcGePoint3d at;
  };
  // The second and third cases use the same points and differ only in the bounds: the crossing at
  // (1.5, 1.5) lies beyond (1, 1), so only the unbounded lines meet. Collinear lines share more
  // than one point and count as no hit.
  for (const Case& k : std::initializer_list<Case>{
           {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true, true, {1, 1, 0}},
           {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, true, false, {}},  // carriers meet at
                                                                           // (1.5, 1.5)
           {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, false, true, {1.5, 1.5, 0}},
           {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, false, {}},       // parallel
           {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, false, false, {}},       // collinear
           {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 2, 1}, false, false, {}},       // skew
           {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 5, 0}, true, true, {1, 0, 0}},  // touching at ends
           {{0, 0, 0}, {0, 0, 4}, {-1, 0, 3}, {1, 0, 3}, true, true, {0, 0, 3}},
       }) {
    AcGePoint3d p;
    bool hit = k.segs ? AcGeLineSeg3d(k.a, k.b).intersectWith(AcGeLineSeg3d(k.c, k.d), p)
                      : AcGeLine3d(k.a, k.b).intersectWith(AcGeLine3d(k.c, k.d), p);
    EXPECT_EQ(hit, k.hit) << k.a.x << "," << k.b.x << " / " << k.c.x << "," << k.d.x;
    // at is left at its default where no hit is expected, so the point is compared only when both
    // sides agree on a hit.
    if (hit && k.hit) expectNear(p, k.at);
  }
}

TEST(GeIntersect, ArcWithLineAndSegment) {
  // Upper half of the circle of radius 5 about (1, 1).
  AcGeCircArc3d arc(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5, 0, M_PI);
  struct Case {
    AcGePoint3d a, b;
    bool seg;
    int num;
    AcGePoint3d p1, p2;
  };
  // At y = 4 the line is 3 above the center, so it cuts at 1 -+ 4, that is -3 and 5. The segment
  // from x = 0 starts inside the circle and reaches only the 5. The point (4, 5) is on the circle
  // because 3, 4 and 5 form a right triangle.
  for (const Case& k : std::initializer_list<Case>{
           {{-10, 4, 0}, {10, 4, 0}, false, 2, {-3, 4, 0}, {5, 4, 0}},
           {{0, 4, 0}, {10, 4, 0}, true, 1, {5, 4, 0}, {}},
           {{-10, -2, 0}, {10, -2, 0}, false, 0, {}, {}},       // crosses the lower half only
           {{-10, 6, 0}, {10, 6, 0}, false, 1, {1, 6, 0}, {}},  // tangent at the top
           {{4, 5, -3}, {4, 5, 3}, true, 1, {4, 5, 0}, {}},     // piercing the plane on the circle
           {{4, 5.1, -3}, {4, 5.1, 3}, true, 0, {}, {}},
       }) {
    // Starts at -1 so that a call which finds nothing must still write its 0.
    int num = -1;
    AcGePoint3d p1, p2;
    bool found = k.seg ? arc.intersectWith(AcGeLineSeg3d(k.a, k.b), num, p1, p2)
                       : arc.intersectWith(AcGeLine3d(k.a, k.b), num, p1, p2);
    EXPECT_EQ(num, k.num) << k.a.y;
    EXPECT_EQ(found, k.num > 0);
    if (num >= 1) expectNear(p1, k.p1);
    // The two points are not sorted here, so they are expected in the order of the line's
    // direction.
    if (num >= 2) expectNear(p2, k.p2);
  }
}

TEST(GeIntersect, ArcWithArc) {
  AcGeCircArc3d full(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
  struct Case {
    AcGeCircArc3d other;
    int num;
    AcGePoint3d p1, p2;
  };
  // Centers 8 apart with radii of 5 meet halfway at x = 4, y = -+3, and the upper half alone keeps
  // one of the two. Touching happens at a distance of 5 + 5 = 10 from outside and 5 - 3 = 2 from
  // inside, and counts as one point.
  for (const Case& k : std::initializer_list<Case>{
           {AcGeCircArc3d(AcGePoint3d(8, 0, 0), AcGeVector3d::kZAxis, 5), 2, {4, -3, 0}, {4, 3, 0}},
           {AcGeCircArc3d(AcGePoint3d(8, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5, 0,
                          M_PI),
            1,
            {4, 3, 0},
            {}},
           {AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5),
            1,
            {5, 0, 0},
            {}},  // touching outside
           {AcGeCircArc3d(AcGePoint3d(2, 0, 0), AcGeVector3d::kZAxis, 3),
            1,
            {5, 0, 0},
            {}},  // touching inside
           {AcGeCircArc3d(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 5), 0, {}, {}},
           {AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5),
            0,
            {},
            {}},  // the same circle
           // Upright circle through (5, 0, 0) and (-5, 0, 0) in the XZ plane.
           {AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, 5), 2, {-5, 0, 0}, {5, 0, 0}},
       }) {
    int num = -1;
    AcGePoint3d p1, p2;
    full.intersectWith(k.other, num, p1, p2);
    ASSERT_EQ(num, k.num) << k.other.center().x;
    // The order of two hits between circles is left open, so they are sorted by x, then by y, to
    // match the table.
    if (num == 2 && p1.x > p2.x) std::swap(p1, p2);
    if (num == 2 && p1.x == p2.x && p1.y > p2.y) std::swap(p1, p2);
    if (num >= 1) expectNear(p1, k.p1);
    if (num >= 2) expectNear(p2, k.p2);
  }
}

TEST(GeIntersect, SegmentWithThreePointArcGivesOnePointWhenItEndsInside) {
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0));
  // The arc has radius 4 about the origin. The first segment stops at y = 3, one short of it,
  // although the line carrying it would go on to meet the arc.
  AcGeCircArc3d arc(AcGePoint3d(-4, 0, 0), AcGePoint3d(0, 4, 0), AcGePoint3d(4, 0, 0));
  int num = 0;
  AcGePoint3d p1, p2;
  EXPECT_FALSE(arc.intersectWith(seg, num, p1, p2));
  AcGeLineSeg3d longer(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0));
  EXPECT_TRUE(arc.intersectWith(longer, num, p1, p2));
  EXPECT_EQ(num, 1);
  expectNear(p1, {0, 4, 0});
}

TEST(GeIntersect, GeneralCurvesBySubdivision) {
  // A cubic through fit points against a line and a circle: every hit lies on both.
  AcGeNurbCurve3d spline(AcGePoint3dArray{{0, 0, 0}, {2, 3, 0}, {4, -1, 0}, {6, 2, 0}, {8, 0, 0}});
  AcGeLineSeg3d axis(AcGePoint3d(-1, 0.5, 0), AcGePoint3d(9, 0.5, 0));
  AcGeCurveCurveInt3d withLine(spline, axis);
  // The fit points lie in turn below and above 0.5 (0, 3, -1, 2, 0), which forces at least four
  // crossings. More than four would mean one was reported twice.
  EXPECT_EQ(withLine.numIntPoints(), 4);
  for (int i = 0; i < withLine.numIntPoints(); ++i) {
    AcGePoint3d p = withLine.intPoint(i);
    EXPECT_NEAR(p.y, 0.5, 1e-9);
    EXPECT_TRUE(spline.isOn(p, AcGeTol(1e-9, 1e-9)));
    double s, t;
    withLine.getIntParams(i, s, t);
    // Parameters and points must belong together: s is the place on the first curve passed in, the
    // spline.
    expectNear(spline.evalPoint(s), p);
    if (i > 0) {
      double prev, unused;
      withLine.getIntParams(i - 1, prev, unused);
      EXPECT_LT(prev, s);  // ordered along the first curve
    }
  }
  AcGeCircArc3d circle(AcGePoint3d(4, 0, 0), AcGeVector3d::kZAxis, 1.5);
  AcGeCurveCurveInt3d withCircle(spline, circle);
  // The fit point (4, -1) is inside the circle and its neighbours are outside, so the spline has
  // to cross at least twice.
  ASSERT_GE(withCircle.numIntPoints(), 2);
  for (int i = 0; i < withCircle.numIntPoints(); ++i)
    EXPECT_NEAR(withCircle.intPoint(i).distanceTo(circle.center()), 1.5, 1e-9);

  AcGePolyline3d zigzag(AcGePoint3dArray{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
  AcGeCurveCurveInt3d flat(zigzag, AcGeLine3d(AcGePoint3d(0, 0.5, 0), AcGeVector3d::kXAxis));
  // The line has no ends and cuts each of the three slopes halfway up, at x = 0.5, 1.5 and 2.5.
  ASSERT_EQ(flat.numIntPoints(), 3);
  expectNear(flat.intPoint(0), {0.5, 0.5, 0});
  expectNear(flat.intPoint(2), {2.5, 0.5, 0});
}

TEST(GeIntersect, ProjectedIntersectionReportsPointsOnEachCurve) {
  AcGeLineSeg3d low(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 4, 0));
  AcGeLineSeg3d high(AcGePoint3d(0, 4, 7), AcGePoint3d(4, 0, 7));
  // The segments pass each other 7 apart in height, so without a direction there is no hit.
  EXPECT_EQ(AcGeCurveCurveInt3d(low, high).numIntPoints(), 0);
  AcGeCurveCurveInt3d seen(low, high, AcGeVector3d::kZAxis);
  ASSERT_EQ(seen.numIntPoints(), 1);
  expectNear(seen.intPoint(0), {2, 2, 0});
  // Seen along Z they cross, but each curve reports its own point, and the second keeps its height
  // of 7.
  expectNear(seen.pointOnCurve2(0), {2, 2, 7});
}

TEST(GeIntersect, ClosestPointsBetweenCurves) {
  AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGeLineSeg3d b(AcGePoint3d(3, 1, 5), AcGePoint3d(3, 9, 5));
  AcGePoint3d onB;
  // The returned point lies on the curve asked, the output point on the argument. Here b starts at
  // y = 1 and cannot come nearer, so its start is the answer.
  expectNear(a.closestPointTo(b, onB), {3, 0, 0});
  expectNear(onB, {3, 1, 5});
  AcGeCircArc3d c(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2);
  expectNear(a.closestPointTo(c, onB), {5, 0, 0});
  expectNear(onB, {5, 3, 0});

  // Unbounded and nearly parallel lines, and a crossing found exactly.
  AcGeLine3d l1(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)),
      l2(AcGePoint3d(0, 1, 2), AcGeVector3d(1, 1e-3, 0));
  // The second line falls by 1 in y over 1000 in x, so the two are nearest far back at x = -1000.
  // So flat an angle magnifies rounding, hence the wider tolerance.
  expectNear(l1.closestPointTo(l2, onB), {-1000, 0, 0}, 1e-6);
  expectNear(onB, {-1000, 0, 2}, 1e-6);
  // The same question as before with the roles exchanged, so the two points change places as well.
  expectNear(c.closestPointTo(l1, onB), {5, 3, 0});
  expectNear(onB, {5, 0, 0});
  AcGeLineSeg3d cross(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 10, 0));
  // The segment crosses the circle at (5, 3) and again at (5, 7), both at distance 0. The one
  // nearer the segment's start is expected.
  expectNear(c.closestPointTo(cross, onB), {5, 3, 0});
  expectNear(onB, {5, 3, 0});
}

TEST(GeIntersect, PlaneCurvesAndTwoDimensionalArcs) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 5);
  AcGeLineSeg2d seg(AcGePoint2d(-10, 3), AcGePoint2d(10, 3));
  int num = 0;
  AcGePoint2d p1, p2;
  ASSERT_TRUE(arc.intersectWith(seg, num, p1, p2));
  EXPECT_EQ(num, 2);
  // The hits are at x = -4 and 4; either may come first, so only the size is checked.
  EXPECT_NEAR(std::fabs(p1.x), 4, 1e-12);
  AcGeCurveCurveInt2d both(seg, AcGeLineSeg2d(AcGePoint2d(1, 0), AcGePoint2d(1, 9)));
  ASSERT_EQ(both.numIntPoints(), 1);
  EXPECT_NEAR(both.intPoint(0).x, 1, 1e-12);
  EXPECT_NEAR(both.intPoint(0).y, 3, 1e-12);
  AcGePoint2d q;
  EXPECT_TRUE(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 1))
                  .intersectWith(AcGeLine2d(AcGePoint2d(4, 0), AcGeVector2d(0, 1)), q));
  // The diagonal through the origin meets the upright line x = 4 at (4, 4).
  EXPECT_NEAR(q.y, 4, 1e-12);
}

}  // namespace
