/*
 * Checks the 3D curve classes against values worked out by hand: arcs, elliptical arcs, line
 * segments and NURBS curves, and at the end a plane. The tests stand alone and share only the
 * point comparison from ge_checks.h. Typically a curve is built, changed or converted on a copy,
 * and then evaluated at chosen parameters, so that its points can be compared with a known shape
 * or with the untouched curve. Some cases sit at survey coordinates, where doubles near 3500000
 * are about 5e-10 apart and tolerances of 1e-9 leave little room.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/ge/circarc3d.h"
#include "host/ge/ellipse3d.h"
#include "host/ge/line3d.h"
#include "host/ge/nurbcurve3d.h"
#include "host/ge/plane.h"
#include "host/ge/tests/ge_checks.h"

namespace {

using ge_checks::expectNear;

TEST(GeCircArc3d, ThreePointArcsRunThroughTheMiddlePoint) {
  struct Case {
    AcGePoint3d s, m, e, center;
    double radius, sweep;
    AcGeVector3d normal;
  };
  // The order of the points decides the normal: (m - s) x (e - m) points along it, so swapping
  // start and end in the second case turns +Z into -Z. The third arc runs from angle 0 through -90
  // degrees to +90 the long way round, which makes 270 degrees clockwise.
  for (const Case& c : std::initializer_list<Case>{
           {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, M_PI, {0, 0, 1}},
           {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, 1, M_PI, {0, 0, -1}},
           {{10, 0, 0}, {0, -10, 0}, {0, 10, 0}, {0, 0, 0}, 10, 3 * M_PI / 2, {0, 0, -1}},
           {{500002, 3500000, 0},
            {500000, 3500002, 0},
            {499998, 3500000, 0},
            {500000, 3500000, 0},
            2,
            M_PI,
            {0, 0, 1}},
           {{0, 0, 0}, {0, 1, 1}, {0, 2, 0}, {0, 1, 0}, 1, M_PI, {-1, 0, 0}},
       }) {
    AcGeCircArc3d arc(c.s, c.m, c.e);
    expectNear(arc.center(), c.center, 1e-9);
    EXPECT_NEAR(arc.radius(), c.radius, 1e-9);
    // The sweep is never negative; a clockwise arc shows in its normal, not in its angles.
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, 1e-9);
    EXPECT_TRUE(arc.normal().isEqualTo(c.normal));
    expectNear(arc.startPoint(), c.s);
    expectNear(arc.endPoint(), c.e);
    EXPECT_TRUE(arc.isOn(c.m, AcGeTol(1e-8, 1e-8)));
    EXPECT_NEAR(arc.length(), c.radius * c.sweep, 1e-9);
  }
}

// No circle passes through three points of one line, so a radius of exactly 0 is the mark a caller
// can test for.
TEST(GeCircArc3d, CollinearPointsGiveRadiusZero) {
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  EXPECT_EQ(arc.radius(), 0);
}

TEST(GeCircArc3d, AnglesFromTheArbitraryAxisAsTheDatabaseArcUsesThem) {
  // A circle of normal -Z: its reference axis is -X, so angle 0 lies at center - X.
  AcGeCircArc3d arc(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 0, -1),
                    AcGeVector3d(0, 0, -1).perpVector(), 2, 0, M_PI / 2);
  // Angle 0 gives 5 - 2 = 3 in x. A quarter turn later the direction is normal x reference = -Z x
  // -X = +Y, hence (5, 7).
  expectNear(arc.startPoint(), {3, 5, 0});
  expectNear(arc.endPoint(), {5, 7, 0});  // counter-clockwise about -Z is clockwise from above
}

TEST(GeCircArc3d, ClosestPointParamAndExtentsOfAnArc) {
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2, 0,
                    M_PI / 2);
  // The height of 3 drops out: the point is projected into the arc's plane and then moved along
  // its radius, here at 45 degrees.
  expectNear(arc.closestPointTo({4, 4, 3}), {std::sqrt(2.0), std::sqrt(2.0), 0});
  expectNear(arc.closestPointTo({1, -3, 0}), {2, 0, 0});  // off the arc: the nearer end
  // Also off the arc, but the far end wins: (0, 2) is about 2.33 away and (2, 0) about 3.
  expectNear(arc.closestPointTo({-1, -0.1, 0}), {0, 2, 0});
  EXPECT_NEAR(arc.paramOf({0, 5, 0}), M_PI / 2, 1e-12);
  // The box needs more than the two ends: the arc from 45 to 180 degrees passes its top (1, 2) on
  // the way, which sets the upper y, while the start sets the upper x.
  AcGeBoundBlock3d box = AcGeCircArc3d(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis,
                                       AcGeVector3d::kXAxis, 1, M_PI / 4, M_PI)
                             .boundBlock();
  expectNear(box.minPoint(), {0, 1, 0});
  expectNear(box.maxPoint(), {1 + std::sqrt(0.5), 2, 0});
}

TEST(GeCircArc3d, ReverseAndMirrorKeepThePointSet) {
  AcGeCircArc3d arc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
  AcGeCircArc3d rev(arc);
  rev.reverseParam();
  expectNear(rev.startPoint(), arc.endPoint());
  expectNear(rev.endPoint(), arc.startPoint());
  // The ends alone could not tell the reversed arc from the other half of the circle; the middle
  // point does.
  expectNear(rev.midPoint(), {0, 1, 0});
  AcGeCircArc3d m(arc);
  // The mirror plane contains the x axis, so the start stays where it is and only the bulge
  // changes sides.
  m.mirror(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis));
  expectNear(m.midPoint(), {0, -1, 0});
  expectNear(m.startPoint(), {1, 0, 0});
}

// Angles come from files unchecked: an end far behind the start, or not finite, must not hang.
TEST(GeCircArc3d, SweepsEndWithinOneTurnOfTheStartWhateverTheAngles) {
  struct Case {
    double start, end, wantEnd;
  } cases[] = {
      {0, M_PI, M_PI},           // as given
      {5, 0.5, 0.5 + 2 * M_PI},  // one turn forward
      {0, -5 * M_PI, M_PI},      // three turns forward
      {1, 100, 1 + 2 * M_PI},    // more than a turn is one turn
  };
  for (const Case& c : cases) {
    AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, c.start,
                      c.end);
    EXPECT_NEAR(arc.endAng(), c.wantEnd, 1e-12) << c.start << " " << c.end;
    AcGeEllipArc3d ellipse(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 2, 1,
                           c.start, c.end);
    EXPECT_NEAR(ellipse.endAng(), c.wantEnd, 1e-12) << c.start << " " << c.end;
  }
  // Adding 2 pi to -1e300 leaves it unchanged, so stepping forward turn by turn would never reach
  // the start.
  for (double end : {-1e300, -HUGE_VAL, std::nan("")}) {
    AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, 0, end);
    // Written as a negated less-than because any comparison with NaN is false, so an end that is
    // not a number passes as well.
    EXPECT_FALSE(arc.endAng() < arc.startAng());
  }
}

TEST(GeCurve3d, SamplesLengthsAndParamAtLength) {
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  AcGePoint3dArray pts;
  // Five samples of a full circle lie a quarter turn apart, both ends included, so the last
  // repeats the first.
  arc.getSamplePoints(5, pts);
  ASSERT_EQ(pts.length(), 5);
  expectNear(pts[1], {0, 1, 0});
  expectNear(pts[4], pts[0]);
  EXPECT_TRUE(arc.isClosed());

  AcGeEllipArc3d e(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 3, 3, 0, M_PI);
  // The qualified name calls the base class version even where the ellipse has its own. Equal
  // radii of 3 give a known length to check it by.
  EXPECT_NEAR(e.AcGeCurve3d::length(0, M_PI), 3 * M_PI, 1e-9);  // numerical on a circular ellipse
  double t = e.paramAtLength(0, 3 * M_PI / 2);
  EXPECT_NEAR(t, M_PI / 2, 1e-9);
  // With false the length is measured backwards: 3 pi / 4 on radius 3 is a quarter of pi, taken
  // off the start at pi.
  EXPECT_NEAR(e.paramAtLength(M_PI, 3 * M_PI / 4, false), 3 * M_PI / 4, 1e-9);
  // The whole arc is only about 9.42 long. The tolerance of 0 demands the end parameter exactly,
  // not one close to it.
  EXPECT_NEAR(e.paramAtLength(0, 100), M_PI, 0);  // clamped to the end
}

TEST(GeCurve3d, SplitCurvesCoverTheWholeAndNullOutside) {
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGeCurve3d *a = nullptr, *b = nullptr;
  seg.getSplitCurves(0.3, a, b);
  // The pieces belong to the caller. Taking them over here also allows a and b to be overwritten
  // by the later calls.
  std::unique_ptr<AcGeCurve3d> pa(a), pb(b);
  ASSERT_TRUE(a && b);
  AcGePoint3d p;
  ASSERT_TRUE(a->hasEndPoint(p));
  expectNear(p, {3, 0, 0});
  ASSERT_TRUE(b->hasStartPoint(p));
  expectNear(p, {3, 0, 0});
  // A parameter beyond the segment's range of 0 to 1 must reset both pointers, which still hold
  // the earlier pieces.
  seg.getSplitCurves(1.5, a, b);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
  // A split at the very start has nothing before it, so only the second piece exists.
  seg.getSplitCurves(0, a, b);
  std::unique_ptr<AcGeCurve3d> qb(b);
  EXPECT_EQ(a, nullptr);
  ASSERT_NE(b, nullptr);
}

TEST(GeEllipArc3d, NonUniformScalingKeepsPointsOnTheImage) {
  AcGeEllipArc3d e(AcGePoint3d(1, 2, 0), AcGeVector3d(1, 1, 0), AcGeVector3d(-1, 1, 0), 4, 1, 0.3,
                   2.5);
  // This maps the axis directions (1, 1) and (-1, 1) to (2, 1.5) and (-2, 0.5), which are no
  // longer perpendicular. Transforming the two axes alone would therefore not do; new ones must be
  // found for the same ellipse.
  AcGeMatrix3d m;
  m.entry[0][0] = 2;  // stretch x
  m.entry[1][0] = 0.5;
  AcGeEllipArc3d t(e);
  t.transformBy(m);
  EXPECT_GE(t.majorRadius(), t.minorRadius());
  EXPECT_TRUE(t.majorAxis().isPerpendicularTo(t.minorAxis()));
  // New axes move the place where angle 0 lies but not the pace of the parameter, so old and new
  // parameters differ by one constant, the difference of the start angles.
  for (double s : {0.3, 1.0, 2.5})
    expectNear(t.evalPoint(s - e.startAng() + t.startAng()), e.evalPoint(s).transformBy(m));
  expectNear(t.startPoint(), e.startPoint().transformBy(m));
  expectNear(t.endPoint(), e.endPoint().transformBy(m));
}

// A full ellipse starts and ends at the same point: points nearest just before its end are found
// there, not at its start.
TEST(GeEllipArc3d, ClosestPointsNearTheEndOfAFullEllipse) {
  AcGeEllipArc3d ellipse(AcGePoint3d(500000, 3500000, 0), AcGeVector3d::kXAxis,
                         AcGeVector3d::kYAxis, 10, 5);
  for (double t : {-0.4, -0.13, -0.02, 0.02, 0.13}) {
    AcGeVector3d normal(5 * std::cos(t), 10 * std::sin(t), 0);  // outward normal at t
    // Parameters run from 0 to 2 pi, so -0.02 stands for a point just before the end. Since
    // outside lies on the normal at onCurve, onCurve itself is the expected answer.
    AcGePoint3d onCurve = ellipse.evalPoint(t < 0 ? t + 2 * M_PI : t);
    AcGePoint3d outside = onCurve + normal.normal();
    EXPECT_NEAR(ellipse.closestPointTo(outside).distanceTo(onCurve), 0, 1e-5) << t;
  }
}

// Clamped quadratic on knots 0 0 0 1 2 2 2 with control points (0,0) (1,2) (3,2) (4,0):
// at u = 1 the point is (P1 + P2) / 2 = (2, 2); at u = 0.5, weights of the basis are 1/4, 5/8, 1/8.
TEST(GeNurbCurve3d, EvaluatesHandComputedPoints) {
  AcGeNurbCurve3d c(2, AcGeKnotVector({0, 0, 0, 1, 2, 2, 2}),
                    AcGePoint3dArray{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
  ASSERT_TRUE(c.isValid());
  struct Case {
    double u;
    AcGePoint3d p;
  };
  // At u = 0.5 the sums are x = 0.625 + 0.375 = 1 and y = 1.25 + 0.25 = 1.5. At 0 and 2 the
  // clamped knots put the curve on its end control points.
  for (const Case& k : std::initializer_list<Case>{
           {0, {0, 0, 0}},
           {2, {4, 0, 0}},
           {1, {2, 2, 0}},
           {0.5, {0.25 * 0 + 0.625 * 1 + 0.125 * 3, 0.625 * 2 + 0.125 * 2, 0}},
       })
    expectNear(c.evalPoint(k.u), k.p, 1e-12);
  AcGeVector3dArray d;
  // The array receives derivatives only, without the point, so d[0] is the first derivative.
  c.evalPoint(0, 1, d);
  ASSERT_EQ(d.length(), 1);
  EXPECT_TRUE(d[0].isEqualTo({2, 4, 0}));  // p / (u3 - u1) * (P1 - P0)
}

TEST(GeNurbCurve3d, RationalQuarterCircleIsExact) {
  // The middle weight is the cosine of half the 90 degree sweep. At u = 0.5 it gives x = y = (0.25
  // + 0.3536) / 0.8536 = 0.7071, which lies on the unit circle.
  double w = std::sqrt(0.5);
  AcGeNurbCurve3d c(2, AcGeKnotVector({0, 0, 0, 1, 1, 1}),
                    AcGePoint3dArray{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, AcGeDoubleArray{1, w, 1});
  for (double u : {0.1, 0.37, 0.5, 0.93}) EXPECT_NEAR(c.evalPoint(u).asVector().length(), 1, 1e-14);
  EXPECT_NEAR(c.length(0, 1), M_PI / 2, 1e-9);
  // Derivatives against central differences.
  AcGeVector3dArray d;
  AcGePoint3d p = c.evalPoint(0.4, 2, d);
  double h = 1e-5;
  AcGeVector3d fd = (c.evalPoint(0.4 + h) - c.evalPoint(0.4 - h)) / (2 * h);
  // Dividing by h * h = 1e-10 magnifies rounding far more than the first difference does, hence
  // the looser tolerance for d[1].
  AcGeVector3d fd2 = ((c.evalPoint(0.4 + h) - p) + (c.evalPoint(0.4 - h) - p)) / (h * h);
  EXPECT_TRUE(d[0].isEqualTo(fd, AcGeTol(1e-8, 1e-8)));
  EXPECT_TRUE(d[1].isEqualTo(fd2, AcGeTol(1e-4, 1e-4)));
}

TEST(GeNurbCurve3d, InconsistentDefinitionGivesAnEmptyCurve) {
  // Three control points of degree 2 need 3 + 2 + 1 = 6 knots. The two curves after this one have
  // the right count and fail only by their order or their weight.
  AcGeNurbCurve3d tooFewKnots(2, AcGeKnotVector({0, 0, 1, 1}),
                              AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_FALSE(tooFewKnots.isValid());
  AcGeNurbCurve3d decreasing(1, AcGeKnotVector({0, 0, 2, 1, 3}),
                             AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_FALSE(decreasing.isValid());
  AcGeNurbCurve3d zeroWeight(1, AcGeKnotVector({0, 0, 1, 1}),
                             AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}}, AcGeDoubleArray{1, 0});
  EXPECT_FALSE(zeroWeight.isValid());
}

TEST(GeNurbCurve3d, KnotInsertionTrimAndReverseKeepTheShape) {
  AcGeNurbCurve3d c(
      3, AcGeKnotVector({0, 0, 0, 0, 1, 3, 4, 4, 4, 4}),
      AcGePoint3dArray{{0, 0, 0}, {1, 3, 0}, {3, 4, 1}, {5, 1, 0}, {7, 2, 2}, {8, 0, 0}},
      AcGeDoubleArray{1, 2, 1, 0.5, 1, 1});
  AcGeNurbCurve3d k(c);
  // Inserting one knot adds one control point, 6 to 7, and must leave the curve as it was.
  ASSERT_TRUE(k.insertKnot(2.2));
  EXPECT_EQ(k.numControlPoints(), 7);
  AcGeNurbCurve3d r(c);
  r.reverseParam();
  AcGeCurve3d *a = nullptr, *b = nullptr;
  // 2.5 lies inside the span from 1 to 3, not on a knot. The pieces keep the parameters of the
  // whole, so the loop can evaluate them at the same u.
  c.getSplitCurves(2.5, a, b);
  std::unique_ptr<AcGeCurve3d> pa(a), pb(b);
  ASSERT_TRUE(a && b);
  AcGeInterval ia, ib;
  a->getInterval(ia);
  b->getInterval(ib);
  EXPECT_DOUBLE_EQ(ia.upperBound(), 2.5);
  EXPECT_DOUBLE_EQ(ib.lowerBound(), 2.5);
  for (double u : {0.0, 0.5, 1.0, 2.0, 2.5, 3.3, 4.0}) {
    AcGePoint3d p = c.evalPoint(u);
    expectNear(k.evalPoint(u), p, 1e-12);
    // On the range 0 to 4 reversing maps u to 4 - u.
    expectNear(r.evalPoint(4 - u), p, 1e-12);
    expectNear((u <= 2.5 ? a : b)->evalPoint(u), p, 1e-12);
  }
}

TEST(GeNurbCurve3d, FitPointsAreInterpolatedWithTheirTangents) {
  AcGePoint3dArray fit{{0, 0, 0}, {3, 4, 0}, {7, 3, 0}, {9, 0, 1}, {12, 2, 0}};
  AcGeNurbCurve3d c(fit, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  ASSERT_TRUE(c.isValid());
  EXPECT_EQ(c.degree(), 3);
  // Five points and two end tangents are seven conditions, one for each control point.
  EXPECT_EQ(c.numControlPoints(), 7);
  for (const AcGePoint3d& p : fit) EXPECT_TRUE(c.isOn(p, AcGeTol(1e-9, 1e-9)));
  AcGeVector3dArray d;
  AcGeInterval i;
  c.getInterval(i);
  c.evalPoint(i.lowerBound(), 1, d);
  // Only the direction of the given tangents is kept to; their length is not checked.
  EXPECT_TRUE(d[0].isCodirectionalTo({0, 1, 0}));
  c.evalPoint(i.upperBound(), 1, d);
  EXPECT_TRUE(d[0].isCodirectionalTo({1, 0, 0}));

  AcGePoint3dArray got;
  AcGeTol tol;
  bool tangents = false;
  AcGeVector3d st, et;
  ASSERT_TRUE(c.getFitData(got, tol, tangents, st, et));
  EXPECT_EQ(got.length(), 5);
  EXPECT_TRUE(tangents);

  AcGeNurbCurve3d two(AcGePoint3dArray{{500000, 3500000, 0}, {500010, 3500000, 0}});
  EXPECT_EQ(two.degree(), 1);
  // The parameter follows the chord length of 10, so 5 is the middle.
  expectNear(two.evalPoint(5), {500005, 3500000, 0});
}

TEST(GeNurbCurve3d, EllipseAndLineConvertExactly) {
  AcGeEllipArc3d e(AcGePoint3d(2, 1, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, 5, 2, 0.2,
                   5.9);
  AcGeNurbCurve3d n(e);
  ASSERT_TRUE(n.isValid());
  AcGePoint3d s, t;
  ASSERT_TRUE(n.hasStartPoint(s) && n.hasEndPoint(t));
  expectNear(s, e.startPoint());
  expectNear(t, e.endPoint());
  AcGePoint3dArray pts;
  n.getSamplePoints(40, pts);
  for (const AcGePoint3d& p : pts) {
    AcGeVector3d d = p - e.center();
    // In the ellipse's own axes, divided by its radii 5 and 2, the points must lie on the unit
    // circle.
    double x = d.dotProduct(e.majorAxis()) / 5, y = d.dotProduct(e.minorAxis()) / 2;
    EXPECT_NEAR(x * x + y * y, 1, 1e-12);
  }
  AcGeNurbCurve3d l{AcGeLineSeg3d(AcGePoint3d(1, 1, 1), AcGePoint3d(3, 1, 1))};
  expectNear(l.evalPoint(0.5), {2, 1, 1});
}

}  // namespace

namespace {

TEST(GeCurve3d, IsLinearGivesTheLineOfStraightCurvesOnly) {
  AcGeLine3d line;
  AcGeLineSeg3d segment(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
  ASSERT_TRUE(segment.isLinear(line));
  // (7, 10, 3) is as far beyond the segment's end as the end is from its start, so the result has
  // to be the unbounded line.
  EXPECT_NEAR(line.distanceTo(AcGePoint3d(7, 10, 3)), 0, 1e-9);
  // The segment runs along (3, 4, 0) / 5. Either sense of the direction is accepted.
  EXPECT_NEAR(std::fabs(line.direction().dotProduct(AcGeVector3d(0.6, 0.8, 0))), 1, 1e-12);

  // A straight NURBS curve is linear too; an arc and a point-sized segment are not.
  AcGePoint3dArray fit;
  for (double x : {0.0, 1.0, 2.5, 4.0}) fit.append(AcGePoint3d(x, 2 * x, 0));
  EXPECT_TRUE(AcGeNurbCurve3d(fit).isLinear(line));
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
  EXPECT_FALSE(arc.isLinear(line));
  EXPECT_FALSE(AcGeLineSeg3d(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)).isLinear(line));
}

TEST(GePlane, GetGivesTheAxisEndsAndTheOrigin) {
  // The points are the end of the first axis, the origin and the end of the second. The length of
  // 2 must come back too, so the axes may not be reduced to unit length.
  AcGePlane plane(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 2));
  AcGePoint3d u, origin, v;
  plane.get(u, origin, v);
  expectNear(u, AcGePoint3d(1, 0, 0));
  expectNear(origin, AcGePoint3d(0, 0, 0));
  expectNear(v, AcGePoint3d(0, 0, 2));
}

}  // namespace
