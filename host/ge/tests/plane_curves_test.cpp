/*
 * Checks plane and space curves against geometry that can be worked out by hand: arcs built from
 * bulges or three points, mirroring, polylines, composite paths and splines. Most tests build a
 * curve one way and read it back another, through its centre, parameters, lengths, area or
 * defining data. Together they pin down conventions that callers rely on, such as the sign of a
 * bulge, the direction in which a clockwise arc measures its angles and how a composite joins its
 * members' parameter ranges.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/ge/circarc2d.h"
#include "host/ge/compositecurve2d.h"
#include "host/ge/compositecurve3d.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"
#include "host/ge/polyline2d.h"

namespace {

// Each coordinate is compared on its own. A failure is reported at these lines, not at the
// caller's.
void expectNear(const AcGePoint2d& a, const AcGePoint2d& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

// Bulge of an arc from its own data: tan of a quarter of the sweep, negative when clockwise.
double bulgeOf(const AcGeCircArc2d& arc) {
  // The angles grow from start to end for clockwise arcs as well, so their difference carries no
  // direction and the sign has to come from isClockWise. Half a turn gives tan(45 degrees) = 1.
  double b = std::tan((arc.endAng() - arc.startAng()) / 4);
  return arc.isClockWise() ? -b : b;
}

// For sweeps over 180 degrees the centre changes sides of the chord: with bulge tan(3 * pi / 8),
// about 2.414, it lies at (1, -1), on the same side as the arc.
TEST(GeCircArc2d, ArcsFromBulgesBothWays) {
  struct Case {
    AcGePoint2d s, e;
    double bulge;
    AcGePoint2d center;
    double radius;
    bool cw;
    AcGePoint2d mid;
  };
  const double r2 = std::sqrt(2.0);
  for (const Case& c : std::initializer_list<Case>{
           {{1, 0}, {-1, 0}, 1, {0, 0}, 1, false, {0, 1}},   // half circle to the left
           {{1, 0}, {-1, 0}, -1, {0, 0}, 1, true, {0, -1}},  // half circle to the right
           {{1, 0}, {0, 1}, std::tan(M_PI / 8), {0, 0}, 1, false, {1 / r2, 1 / r2}},
           {{0, 1}, {1, 0}, -std::tan(M_PI / 8), {0, 0}, 1, true, {1 / r2, 1 / r2}},
           {{0, 0},
            {2, 0},
            std::tan(3 * M_PI / 8),
            {1, -1},
            r2,
            false,
            {1, -1 - r2}},  // 270 degrees to the left
           {{500000, 3500000},
            {500002, 3500000},
            -1,
            {500001, 3500000},
            1,
            true,
            {500001, 3500001}},
       }) {
    AcGeCircArc2d arc(c.s, c.e, c.bulge);
    // In the survey case neighbouring doubles are about 4.7e-10 apart in y, so the default
    // tolerance of 1e-9 leaves room for only two rounding steps.
    expectNear(arc.center(), c.center);
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.cw);
    expectNear(arc.startPoint(), c.s);
    expectNear(arc.endPoint(), c.e);
    expectNear(arc.midPoint(), c.mid);
    EXPECT_NEAR(bulgeOf(arc), c.bulge, 1e-12);
    // Back the other way: the three-point arc through the same points gives the same bulge.
    EXPECT_NEAR(bulgeOf(AcGeCircArc2d(c.s, c.mid, c.e)), c.bulge, 1e-9);
  }
  // A zero bulge is a straight segment with no finite radius; the constructor reports that as
  // radius 0.
  EXPECT_EQ(AcGeCircArc2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0), 0.0).radius(), 0);
}

// With the x axis as reference, a clockwise quarter turn from (2, 0) ends at (0, -2), not at (0,
// 2).
TEST(GeCircArc2d, ClockwiseArcsMeasureAnglesClockwiseFromTheReference) {
  AcGeCircArc2d cw(AcGePoint2d(0, 0), 2, 0, M_PI / 2, AcGeVector2d::kXAxis, true);
  expectNear(cw.startPoint(), {2, 0});
  expectNear(cw.endPoint(), {0, -2});
  AcGeCircArc2d three(AcGePoint2d(0, 2), AcGePoint2d(2, 0), AcGePoint2d(0, -2));
  EXPECT_TRUE(three.isClockWise());
  EXPECT_NEAR(three.endAng() - three.startAng(), M_PI, 1e-12);
  // (0, 2) is three quarters of a turn clockwise from the x axis, hence 3 * pi / 2. The end angle
  // is then 5 * pi / 2, so angles may exceed a full turn.
  EXPECT_NEAR(three.startAng(), 3 * M_PI / 2, 1e-12);
  AcGeCircArc2d mirrored(three);
  // A reflection swaps the direction of travel as well as moving the points.
  mirrored.mirror(AcGeLine2d::kYAxis);
  EXPECT_FALSE(mirrored.isClockWise());
  expectNear(mirrored.midPoint(), {-2, 0});
}

// The first line is y = x, which swaps the coordinates. The second runs along x at height 5, the
// point's own height, so only y changes sign.
TEST(GeMatrix, MirroringInLines) {
  AcGePoint2d p = AcGePoint2d(3, 0).transformBy(
      AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(1, 1), AcGeVector2d(1, 1))));
  expectNear(p, {0, 3});
  AcGePoint3d q = AcGePoint3d(2, 1, 5).transformBy(
      AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 5), AcGeVector3d::kXAxis)));
  EXPECT_NEAR(q.x, 2, 1e-12);
  EXPECT_NEAR(q.y, -1, 1e-12);
  EXPECT_NEAR(q.z, 5, 1e-12);
}

// A polyline's parameter advances by 1 per segment whatever its length, so 1.5 is halfway up the
// second segment. For (5, 1), which is off the curve, the nearest point is (3, 1), a quarter of
// the way up: 1.25. A length of 5 uses up the first 3 and then 2 of the next 4, again 1.5.
TEST(GeCurve2d, PolylineAndCompositeParametersLengthsAndSplits) {
  AcGePolyline2d poly(AcGePoint2dArray{{0, 0}, {3, 0}, {3, 4}});
  EXPECT_NEAR(poly.length(), 7, 1e-12);
  expectNear(poly.evalPoint(1.5), {3, 2});
  EXPECT_NEAR(poly.paramOf({5, 1}), 1.25, 1e-12);
  EXPECT_NEAR(poly.paramAtLength(0, 5), 1.5, 1e-9);

  AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
  AcGeCircArc2d arc(AcGePoint2d(4, 0), AcGePoint2d(4, 4), 1.0);  // half circle bulging right
  // The members are passed by pointer; seg and arc are declared before path and so outlive it.
  AcGeCompositeCurve2d path(AcArray<AcGeCurve2d*>{&seg, &arc});
  AcGeInterval range = path.interval();
  // The members' own ranges are laid end to end: the line adds 1 and the half circle adds its
  // angle, pi. Parameter 1 + pi / 2 is therefore the middle of the arc, (6, 2).
  EXPECT_NEAR(range.upperBound(), 1 + M_PI, 1e-12);
  EXPECT_NEAR(path.length(), 4 + 2 * M_PI, 1e-9);
  expectNear(path.evalPoint(1 + M_PI / 2), {6, 2});
  int seg0 = -1;
  EXPECT_NEAR(path.globalToLocalParam(0.5, seg0), 0.5, 1e-12);
  EXPECT_EQ(seg0, 0);
  AcArray<AcGeCurve2d*> pieces;
  path.getCurveList(pieces);
  ASSERT_EQ(pieces.length(), 2);
  EXPECT_EQ(pieces[1]->type(), AcGe::kCircArc2d);
  EXPECT_TRUE(path.isOn({6, 2}));
  expectNear(path.closestPointTo({10, 2}), {6, 2});

  AcGeCurve2d *a = nullptr, *b = nullptr;
  path.getSplitCurves(1 + M_PI / 2, a, b);
  // The caller owns both halves. They are wrapped before the assertion, which returns at once on
  // failure and would otherwise leak them.
  std::unique_ptr<AcGeCurve2d> pa(a), pb(b);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->length() + b->length(), path.length(), 1e-9);
  AcGePoint2d end;
  ASSERT_TRUE(a->hasEndPoint(end));
  expectNear(end, {6, 2});

  // The reversal is done on a copy, whose start must then be the original's end.
  AcGeCompositeCurve2d back(path);
  back.reverseParam();
  AcGePoint2d start;
  ASSERT_TRUE(back.hasStartPoint(start));
  expectNear(start, {4, 4});
}

TEST(GeCurve3d, AreaOfClosedPathsUsesTheArcs) {
  // A square of side 2 with its top replaced by a half circle bulging outwards.
  AcGeLineSeg3d s1(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)),
      s2(AcGePoint3d(2, 0, 0), AcGePoint3d(2, 2, 0)),
      s4(AcGePoint3d(0, 2, 0), AcGePoint3d(0, 0, 0));
  AcGeCircArc3d top(AcGePoint3d(2, 2, 0), AcGePoint3d(1, 3, 0), AcGePoint3d(0, 2, 0));
  // The order matters: each curve starts where the one before it ends, and s4 returns to the
  // origin to close the loop.
  AcGeCompositeCurve3d loop(AcArray<AcGeCurve3d*>{&s1, &s2, &top, &s4});
  EXPECT_TRUE(loop.isClosed());
  double area = 0;
  AcGeInterval r = loop.interval();
  ASSERT_TRUE(loop.area(r.lowerBound(), r.upperBound(), area));
  // The square gives 4 and the half circle of radius 1 gives pi / 2. Using the chord in place of
  // the arc would give just 4.
  EXPECT_NEAR(area, 4 + M_PI / 2, 1e-9);
  AcGeBoundBlock3d box = loop.boundBlock();
  // No end point lies above y = 2, so a box built from end points alone would fail here.
  EXPECT_NEAR(box.maxPoint().y, 3, 1e-12);
}

TEST(GeNurbCurve2d, PlaneSplineKeepsItsData) {
  // Three control points of degree 2 need 3 + 2 + 1 = 6 knots. With the end knots repeated the
  // curve is a single parabola, and at 0.5 it weighs the points 1/4, 1/2 and 1/4, which gives (1,
  // 1).
  AcGeNurbCurve2d c(2, AcGeKnotVector({0, 0, 0, 1, 1, 1}),
                    AcGePoint2dArray{{0, 0}, {1, 2}, {2, 0}});
  ASSERT_TRUE(c.isValid());
  expectNear(c.evalPoint(0.5), {1, 1});
  int degree;
  bool rational, periodic;
  AcGeKnotVector knots;
  AcGePoint2dArray cps;
  AcGeDoubleArray weights;
  c.getDefinitionData(degree, rational, periodic, knots, cps, weights);
  EXPECT_EQ(degree, 2);
  EXPECT_FALSE(rational);
  EXPECT_EQ(knots.length(), 6);
  expectNear(cps[1], {1, 2});
  AcGeNurbCurve2d fit(AcGePoint2dArray{{0, 0}, {1, 1}, {2, 0}, {3, 1}});
  EXPECT_TRUE(fit.hasFitData());
  // The point is one of the fit points, which the curve has to pass through.
  EXPECT_TRUE(fit.isOn({2, 0}, AcGeTol(1e-9, 1e-9)));
}

}  // namespace
