// Geometry far from the origin, as in projected survey coordinates: every result must match the
// same construction at the origin, moved.
#include <cmath>
#include <gtest/gtest.h>

#include "host/ge/adsgeom.h"
#include "host/ge/circarc2d.h"
#include "host/ge/circarc3d.h"
#include "host/ge/compositecurve3d.h"
#include "host/ge/curvecurveint3d.h"
#include "host/ge/line3d.h"
#include "host/ge/nurbcurve3d.h"
#include "host/ge/polyline3d.h"

namespace {

// At 3.5 million neighbouring doubles lie about 4.7e-10 apart, so the tolerances of a few 1e-9
// below leave room for only a handful of rounding steps.
const AcGeVector3d kFar(500000, 3500000, 0);

// Runs each test once per offset. Inputs are moved by the offset and results moved back, so the
// expected values are written in local coordinates.
class SurveyCoordinates : public testing::TestWithParam<AcGeVector3d> {
 protected:
  AcGePoint3d at(double x, double y) const { return AcGePoint3d(x, y, 0) + GetParam(); }
  // Checks x and y only. The default tolerance is about four steps of a double at the far offset.
  void expectAt(const AcGePoint3d& p, double x, double y, double tol = 2e-9) const {
    AcGeVector3d local = p - AcGePoint3d::kOrigin - GetParam();
    EXPECT_NEAR(local.x, x, tol);
    EXPECT_NEAR(local.y, y, tol);
  }
};

TEST_P(SurveyCoordinates, LinesCrossingAtAShallowAngle) {
  AcGePoint3d p;
  // The lines y = x / 1000 and y = 1 - x / 1000 meet at x = 500, y = 0.5.
  ASSERT_TRUE(
      AcGeLineSeg3d(at(0, 0), at(1000, 1)).intersectWith(AcGeLineSeg3d(at(0, 1), at(1000, 0)), p));
  expectAt(p, 500, 0.5);
}

TEST_P(SurveyCoordinates, SegmentsTouchingAtAnEndStillMeet) {
  AcGePoint3d p;
  // The shared end is the last point of one segment and the first of the other, so both ends must
  // count as part of a segment.
  ASSERT_TRUE(AcGeLineSeg3d(at(0, 0), at(37.25, 12.5))
                  .intersectWith(AcGeLineSeg3d(at(37.25, 12.5), at(80, -3)), p));
  expectAt(p, 37.25, 12.5);
}

TEST_P(SurveyCoordinates, ArcWithLineAndArcWithArc) {
  AcGeCircArc3d arc(at(0, 0), AcGeVector3d::kZAxis, 25);
  int n = 0;
  AcGePoint3d p1, p2;
  // At height 7 the half chord is sqrt(625 - 49) = 24. The hits are expected in the order of the
  // line.
  ASSERT_TRUE(arc.intersectWith(AcGeLineSeg3d(at(-30, 7), at(30, 7)), n, p1, p2));
  ASSERT_EQ(n, 2);
  expectAt(p1, -24, 7);
  expectAt(p2, 24, 7);
  ASSERT_TRUE(arc.intersectWith(AcGeLineSeg3d(at(-30, 25), at(30, 25)), n, p1, p2));  // tangent
  ASSERT_EQ(n, 1);
  expectAt(p1, 0, 25);
  // With centres 28 apart, x = (625 - 289 + 784) / 56 = 20 and y = +-15.
  ASSERT_TRUE(arc.intersectWith(AcGeCircArc3d(at(28, 0), AcGeVector3d::kZAxis, 17), n, p1, p2));
  ASSERT_EQ(n, 2);
  // The order of the two hits is left open, so the lower one is picked.
  expectAt(p1.y < p2.y ? p1 : p2, 20, -15);
}

TEST_P(SurveyCoordinates, ClosestPointsAndParameters) {
  AcGeLineSeg3d seg(at(0, 0), at(100, 0));
  expectAt(seg.closestPointTo(at(37.5, 12)), 37.5, 0);
  AcGeCircArc3d arc(at(10, 10), AcGeVector3d::kZAxis, 5);
  expectAt(arc.closestPointTo(at(10, 30)), 10, 15);
  // The arc must accept a point it computed itself, even where coordinates round coarser than
  // 1e-10.
  EXPECT_TRUE(arc.isOn(arc.evalPoint(1.25)));
  // A bulge of 1 is a half circle, so the chord of 10 is the diameter. These coordinates are far
  // out in both runs.
  AcGeCircArc2d bulged(AcGePoint2d(500000, 3500000), AcGePoint2d(500010, 3500000), 1.0);
  EXPECT_NEAR(bulged.center().x - 500005, 0, 1e-9);
  EXPECT_NEAR(bulged.radius(), 5, 1e-12);
}

TEST_P(SurveyCoordinates, SplineMeetsALine) {
  // The points lie at heights 0, 30, -10 and 20, alternately below and above the line y = 5, hence
  // three crossings.
  AcGeNurbCurve3d spline(AcGePoint3dArray{at(0, 0), at(20, 30), at(40, -10), at(60, 20)});
  AcGeCurveCurveInt3d hits(spline, AcGeLineSeg3d(at(-5, 5), at(65, 5)));
  ASSERT_EQ(hits.numIntPoints(), 3);
  for (int i = 0; i < hits.numIntPoints(); ++i)
    expectAt(hits.intPoint(i), hits.intPoint(i).x - GetParam().x, 5, 5e-9);
}

TEST_P(SurveyCoordinates, OutlinesOfSegmentsAndArcsMeetPieceByPiece) {
  // A parcel edge with an arc, crossed by a polyline whose vertex lies on the edge's joint.
  AcGeLineSeg3d s1(at(0, 0), at(10, 0));
  AcGeCircArc3d arc(at(10, 0), at(15, 5), at(20, 0));
  AcGeCompositeCurve3d edge(AcArray<AcGeCurve3d*>{&s1, &arc});
  AcGePolyline3d road(AcGePoint3dArray{at(10, -5), at(10, 0), at(20, 10)});
  AcGeCurveCurveInt3d hits(edge, road);
  // The joint ends one piece and starts the next on both curves, so several pairs of pieces can
  // report it.
  ASSERT_EQ(hits.numIntPoints(), 2);  // the joint once, then the arc
  expectAt(hits.intPoint(0), 10, 0);
  double s, t;
  hits.getIntParams(0, s, t);
  // Parameters count pieces, not length: the joint is at 1 on both curves, though the first pieces
  // are 10 and 5 long.
  EXPECT_NEAR(s, 1, 1e-9);
  EXPECT_NEAR(t, 1, 1e-9);
  // The second leg (10,0)-(20,10) meets the circle about (15,0) of radius 5 at (15,5).
  expectAt(hits.intPoint(1), 15, 5);
  hits.getIntParams(1, s, t);
  expectAt(edge.evalPoint(s), 15, 5);
  expectAt(road.evalPoint(t), 15, 5);
}

TEST_P(SurveyCoordinates, CommandLineIntersection) {
  AcGePoint3d a = at(0, 0), b = at(10, 10), c = at(0, 10), d = at(10, 0);
  ads_point pa = {a.x, a.y, 0}, pb = {b.x, b.y, 0}, pc = {c.x, c.y, 0}, pd = {d.x, d.y, 0},
            r = {0, 0, 0};
  ASSERT_EQ(acdbInters(pa, pb, pc, pd, 1, r), RTNORM);
  expectAt(AcGePoint3d(r[0], r[1], r[2]), 5, 5);
  // The coordinate differences are exactly 10 at both offsets, so the tight tolerance holds far
  // out too.
  EXPECT_NEAR(acutAngle(pa, pb), M_PI / 4, 1e-12);
}

// The zero offset proves the constructions themselves, so a failure in the far run alone points to
// lost precision.
INSTANTIATE_TEST_SUITE_P(AtTheOriginAndFarAway, SurveyCoordinates,
                         testing::Values(AcGeVector3d(), kFar));

}  // namespace
