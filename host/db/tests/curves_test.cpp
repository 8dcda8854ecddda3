// The curve protocol of lines, circles, arcs and lightweight polylines.
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/tests/curve_checks.h"
#include "host/ge/plane.h"
#include "host/rx/rxclass.h"

namespace {

constexpr double kTol = 1e-9;

// A polyline from (x, y, bulge) rows.
std::unique_ptr<AcDbPolyline> polyline(std::initializer_list<std::array<double, 3>> rows,
                                       bool closed) {
  // The bulge is the tangent of a quarter of the arc's angle and belongs to the segment that
  // starts at its vertex: 0 is straight, 1 a half circle, and a positive value runs
  // counterclockwise. The bulge of the last vertex has no effect while the polyline is open.
  auto pl = std::make_unique<AcDbPolyline>();
  unsigned i = 0;
  for (auto& r : rows) pl->addVertexAt(i++, AcGePoint2d(r[0], r[1]), r[2]);
  pl->setClosed(closed);
  return pl;
}

TEST(CurveProtocol, EveryCurveWalksItsParametersDistancesAndPointsConsistently) {
  AcDbLine line({1, 1, 0}, {4, 5, 0});
  AcDbCircle circle({0, 0, 0}, {0, 0, 1}, 2);
  AcDbArc arc({0, 0, 0}, 2, 0, M_PI / 2);
  auto pl = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, true);
  struct Case {
    const AcDbCurve* curve;
    double length;
    AcGePoint3d start, end;
  };
  // The expected lengths are 5 for the 3-4-5 line, a full turn at radius 2 for the circle, a
  // quarter turn at radius 2 for the arc, and for the polyline three sides of 10 plus a half
  // circle of radius 5. A closed curve has equal start and end points.
  for (const Case& c :
       std::initializer_list<Case>{{&line, 5, {1, 1, 0}, {4, 5, 0}},
                                   {&circle, 4 * M_PI, {2, 0, 0}, {2, 0, 0}},
                                   {&arc, M_PI, {2, 0, 0}, {0, 2, 0}},
                                   {pl.get(), 30 + 5 * M_PI, {0, 0, 0}, {0, 0, 0}}}) {
    SCOPED_TRACE(c.curve->isA() ? std::string(c.curve->isA()->name(), c.curve->isA()->name() + 3)
                                : "");
    EXPECT_NEAR(lengthOf(*c.curve), c.length, 1e-9);
    AcGePoint3d p;
    ASSERT_EQ(c.curve->getStartPoint(p), Acad::eOk);
    expectNear(p, c.start);
    ASSERT_EQ(c.curve->getEndPoint(p), Acad::eOk);
    expectNear(p, c.end);
    // The fractions avoid 0 and 1, where a closed curve has one point for two parameters. On the
    // polyline, about 45.7 long, they fall at 4.6 on the first side, 16.9 and 22.9 on the arc, and
    // 41.1 on the last side.
    for (double fraction : {0.1, 0.37, 0.5, 0.9}) {
      double param = 0, back = 0, dist = 0;
      // A round trip: distance to parameter, parameter to point, then the point back to both
      // parameter and distance. An error in one of the conversions shows up as a mismatch with
      // where the trip began.
      ASSERT_EQ(c.curve->getParamAtDist(fraction * c.length, param), Acad::eOk);
      ASSERT_EQ(c.curve->getPointAtParam(param, p), Acad::eOk);
      ASSERT_EQ(c.curve->getParamAtPoint(p, back), Acad::eOk);
      EXPECT_NEAR(back, param, 1e-9);
      ASSERT_EQ(c.curve->getDistAtPoint(p, dist), Acad::eOk);
      EXPECT_NEAR(dist, fraction * c.length, 1e-9);
      AcGePoint3d closest;
      c.curve->getClosestPointTo(p, closest);
      expectNear(closest, p);
      // The derivative is tangent: a small step along it stays on the curve.
      AcGeVector3d d;
      ASSERT_EQ(c.curve->getFirstDeriv(param, d), Acad::eOk);
      AcGePoint3d ahead;
      c.curve->getPointAtParam(param + 1e-6, ahead);
      AcGeVector3d step = ahead - p;
      // Both vectors have unit length, so the product is the cosine of the angle between them: 1
      // when they agree, -1 if the derivative pointed backwards along the curve.
      EXPECT_NEAR(step.normal().dotProduct(d.normal()), 1.0, 1e-6);
    }
    double end = 0, dummy;
    c.curve->getEndParam(end);
    // Parameters past the end are refused even on closed curves; they do not wrap round. The point
    // (100, 100) in the next check lies on none of the four curves.
    EXPECT_EQ(c.curve->getPointAtParam(end + 0.5, p), Acad::eInvalidInput);
    EXPECT_EQ(c.curve->getParamAtPoint({100, 100, 0}, dummy), Acad::eInvalidInput);
  }
}

TEST(CurveProtocol, AreasOfClosedShapesAndArcSegments) {
  AcDbCircle circle({5, 5, 0}, {0, 0, 1}, 3);
  AcDbArc half({0, 0, 0}, 2, 0, M_PI);
  // Two vertices with bulge 1 each, closed: two half circles, a full circle of radius 5.
  auto round = polyline({{0, 0, 1}, {10, 0, 1}}, true);
  auto openHalf = polyline({{0, 0, 1}, {10, 0, 1}}, false);
  auto square = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  auto squareArc = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, true);  // bulges out
  auto squareDent = polyline({{0, 0, 0}, {10, 0, -1}, {10, 10, 0}, {0, 10, 0}}, true);  // bulges in
  struct Case {
    const AcDbCurve* curve;
    double area;
  };
  // An open arc is measured as if its chord closed it, so the half circle of radius 2 gives 2 pi.
  // The half circle on the square's side has radius 5 and area 12.5 pi, added to the 100 when it
  // bulges out and taken off when it bulges in.
  for (const Case& c : std::initializer_list<Case>{{&circle, 9 * M_PI},
                                                   {&half, 2 * M_PI},
                                                   {round.get(), 25 * M_PI},
                                                   {square.get(), 100},
                                                   {squareArc.get(), 100 + 12.5 * M_PI},
                                                   {squareDent.get(), 100 - 12.5 * M_PI}}) {
    double area = 0;
    ASSERT_EQ(c.curve->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
  // Open, the second vertex's bulge is unused and one half circle remains; closed, the same rows
  // give the full circumference.
  EXPECT_NEAR(lengthOf(*openHalf), 5 * M_PI, 1e-9);
  EXPECT_NEAR(lengthOf(*round), 10 * M_PI, 1e-9);
}

TEST(CurveProtocol, SplitPiecesAddUpAndAClosedCurveWrapsOverItsStart) {
  AcDbLine line({0, 0, 0}, {10, 0, 0});
  OwnedCurves pieces;
  // Given out of order on purpose: the pieces still come in the direction of the line, with
  // lengths 2, 5 and 3.
  AcGeDoubleArray params{7.0, 2.0};
  ASSERT_EQ(line.getSplitCurves(params, pieces.items), Acad::eOk);
  ASSERT_EQ(pieces.items.length(), 3);
  EXPECT_NEAR(lengthOf(*pieces.at(0)), 2, kTol);
  EXPECT_NEAR(lengthOf(*pieces.at(1)), 5, kTol);

  AcDbCircle circle({0, 0, 0}, {0, 0, 1}, 1);
  OwnedCurves arcs;
  // Two cuts make two pieces on a closed curve, where an open one would give three. The first
  // piece runs from the first cut to the second, and the last one passes over the start.
  AcGeDoubleArray at{M_PI / 2, M_PI};
  ASSERT_EQ(circle.getSplitCurves(at, arcs.items), Acad::eOk);
  ASSERT_EQ(arcs.items.length(), 2);
  EXPECT_NEAR(lengthOf(*arcs.at(0)), M_PI / 2, kTol);
  EXPECT_NEAR(lengthOf(*arcs.at(1)), 3 * M_PI / 2, kTol);  // from pi round to pi / 2

  auto pl = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, true);
  OwnedCurves parts;
  // Whole parameters are vertices and fractions lie within a segment, so 0.5 is the middle of the
  // first side and 1.5 the middle of the arc. The second piece wraps: half the arc, two sides and
  // half the first side.
  AcGeDoubleArray cuts{0.5, 1.5};
  ASSERT_EQ(pl->getSplitCurves(cuts, parts.items), Acad::eOk);
  ASSERT_EQ(parts.items.length(), 2);
  EXPECT_NEAR(lengthOf(*parts.at(0)) + lengthOf(*parts.at(1)), lengthOf(*pl), 1e-9);
  EXPECT_NEAR(lengthOf(*parts.at(0)), 5 + 2.5 * M_PI, 1e-9);  // half the line, half the arc
  // Both parameters lie outside the line's range of 0 to 10.
  EXPECT_EQ(line.getSplitCurves(AcGeDoubleArray{-1.0, 20.0}, pieces.items), Acad::eInvalidInput);
}

TEST(CurveProtocol, ASplitAtTheEndsKeepsTheCurveWholeAndCutsAClosedOneAtItsStart) {
  auto open = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  auto closed = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  struct Case {
    const char* what;
    const AcDbCurve* curve;
    AcGeDoubleArray params;
    std::vector<double> lengths;  // of the pieces in order
  } cases[] = {
      {"open at its start", open.get(), {0.0}, {20}},
      {"open at its end", open.get(), {2.0}, {20}},
      {"open at both ends and inside", open.get(), {2.0, 0.5, 0.0}, {5, 15}},
      {"closed at its start", closed.get(), {0.0}, {40}},
      {"closed at its end", closed.get(), {4.0}, {40}},
      {"closed at its start and inside", closed.get(), {1.5, 0.0}, {15, 25}},
      {"closed inside only", closed.get(), {1.5}, {40}},
  };
  // Cuts at the ends of an open curve add no empty pieces: {2, 0.5, 0} leaves only the cut at 0.5,
  // giving 5 and 15. On a closed curve the start counts as a real cut once there is another: {1.5,
  // 0} gives 15 and 25, while 1.5 alone gives one piece of 40.
  for (const Case& c : cases) {
    OwnedCurves pieces;
    ASSERT_EQ(c.curve->getSplitCurves(c.params, pieces.items), Acad::eOk) << c.what;
    // Checked before the loop, which indexes the expected lengths by piece.
    ASSERT_EQ(pieces.items.length(), static_cast<int>(c.lengths.size())) << c.what;
    for (int i = 0; i < pieces.items.length(); ++i)
      EXPECT_NEAR(lengthOf(*pieces.at(i)), c.lengths[i], 1e-9) << c.what << " piece " << i;
  }
  // The closed one cut at its start and inside: from the start to the cut, then on round.
  OwnedCurves halves;
  // The same two cuts as in the table, now in ascending order. Parameter 1.5 is the middle of the
  // side from (10, 0) to (10, 10), hence the start at (10, 5).
  ASSERT_EQ(closed->getSplitCurves(AcGeDoubleArray{0.0, 1.5}, halves.items), Acad::eOk);
  AcGePoint3d from, to;
  halves.at(1)->getStartPoint(from);
  halves.at(1)->getEndPoint(to);
  EXPECT_TRUE(from.isEqualTo(AcGePoint3d(10, 5, 0)));
  EXPECT_TRUE(to.isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST(CurveProtocol, IntersectionsHonourTheExtendModes) {
  AcDbLine a({0, 0, 0}, {1, 0, 0});
  AcDbLine b({5, -1, 0}, {5, -3, 0});  // below the x axis, right of a
  struct Case {
    AcDb::Intersect mode;
    int count;
  };
  // Extending a alone follows the x axis, but b starts below it at y = -1. Extending b alone
  // reaches the axis at (5, 0), but a ends at x = 1. Only with both extended do they meet.
  for (const Case& c : std::initializer_list<Case>{{AcDb::kOnBothOperands, 0},
                                                   {AcDb::kExtendThis, 0},
                                                   {AcDb::kExtendArg, 0},
                                                   {AcDb::kExtendBoth, 1}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(a.intersectWith(&b, c.mode, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.count) << c.mode;
  }
  AcDbLine c({5, 1, 0}, {5, -1, 0});  // crosses the x axis at x = 5
  AcGePoint3dArray points;
  // Here the argument already crosses the axis, so extending a is enough. Extending the argument
  // instead finds nothing, because a still ends at x = 1.
  a.intersectWith(&c, AcDb::kExtendThis, points);
  ASSERT_EQ(points.length(), 1);
  expectNear(points[0], {5, 0, 0}, 1e-9);
  // Cleared so that the next count covers one call.
  points.removeAll();
  a.intersectWith(&c, AcDb::kExtendArg, points);
  EXPECT_EQ(points.length(), 0);

  AcDbCircle circle({0, 0, 0}, {0, 0, 1}, 2);
  AcDbLine across({-5, 0, 0}, {5, 0, 0});
  points.removeAll();
  circle.intersectWith(&across, AcDb::kOnBothOperands, points);
  EXPECT_EQ(points.length(), 2);
  auto square = polyline({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, true);
  points.removeAll();
  square->intersectWith(&across, AcDb::kOnBothOperands, points);
  EXPECT_EQ(points.length(), 2);
}

TEST(CurveProtocol, AnOpenPolylineGoesOnBeyondItsStartAndEndOnly) {
  auto bent = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);  // a line, then a half circle
  auto straight = polyline({{0, 0, 0}, {10, 0, 0}}, false);
  auto square = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  AcDb3dPolyline path(AcDb::k3dSimplePoly, [] {
    AcGePoint3dArray points;
    points.append({0, 0, 0});
    points.append({10, 0, 0});
    points.append({10, 10, 0});
    return points;
  }());
  struct Case {
    const char* what;
    const AcDbCurve* curve;
    AcGePoint3d from, to;
    int onBoth, extended;
  };
  // The arc of the bent polyline has its centre at (10, 5) and radius 5. Its first segment may run
  // back to (-5, 0) but not on to (15, 0), where the arc takes over. Its last arc may complete its
  // circle, which the short line from (4, 5) to (6, 5) meets at (5, 5). A lone segment is first
  // and last at once, so it goes on both ways.
  for (const Case& c : std::initializer_list<Case>{
           {"before the start", bent.get(), {-5, -1, 0}, {-5, 1, 0}, 0, 1},
           {"beyond the first piece's end", bent.get(), {15, -1, 0}, {15, 1, 0}, 0, 0},
           {"round the last arc's circle", bent.get(), {4, 5, 0}, {6, 5, 0}, 0, 1},
           {"a lone segment both ways", straight.get(), {15, -1, 0}, {15, 1, 0}, 0, 1},
           {"a closed polyline stays", square.get(), {-5, -1, 0}, {-5, 1, 0}, 0, 0},
           {"a 3D polyline before its start", &path, {-5, -1, 0}, {-5, 1, 0}, 0, 1},
           {"a 3D polyline beyond its end", &path, {5, 12, 0}, {15, 12, 0}, 0, 1},
       }) {
    AcDbLine line(c.from, c.to);
    AcGePoint3dArray points;
    ASSERT_EQ(c.curve->intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.onBoth) << c.what;
    points.removeAll();
    // The extended operand is the polyline, on which the method is called; the short line stays as
    // drawn.
    ASSERT_EQ(c.curve->intersectWith(&line, AcDb::kExtendThis, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.extended) << c.what;
  }
  AcGePoint3dArray points;
  AcDbLine across({-5, -1, 0}, {-5, 1, 0});
  bent->intersectWith(&across, AcDb::kExtendThis, points);
  ASSERT_EQ(points.length(), 1);
  expectNear(points[0], {-5, 0, 0}, 1e-9);
}

TEST(CurveProtocol, TransformsKeepShapesAndMirrorsTurnArcs) {
  AcDbArc arc({0, 0, 0}, 1, 0, M_PI / 2);
  ASSERT_EQ(
      arc.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d::kOrigin) * AcGeMatrix3d::scaling(2)),
      Acad::eOk);
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  // Mirrored through the origin and doubled: the quarter now runs from (0,-2) to (-2,0) or back.
  EXPECT_NEAR(arc.radius(), 2, kTol);
  EXPECT_NEAR(arc.totalAngle(), M_PI / 2, kTol);
  // Taking the smaller coordinate of the two ends accepts the arc in either direction.
  EXPECT_NEAR(std::min(s.x, e.x), -2, kTol);
  EXPECT_NEAR(std::min(s.y, e.y), -2, kTol);

  AcDbCircle circle({1, 1, 0}, {0, 0, 1}, 1);
  // Scaling x alone would turn the circle into an ellipse, which this class cannot hold, so the
  // transform is refused.
  AcGeMatrix3d squash = AcGeMatrix3d::kIdentity;
  squash(0, 0) = 2;
  EXPECT_EQ(circle.transformBy(squash), Acad::eNotApplicable);

  // The positive bulge makes the first segment sag to y = -2.5 at its middle.
  auto pl = polyline({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, false);
  double before = lengthOf(*pl);
  // The plane's normal is the x axis, so x changes sign and y stays. The bulge has to change sign
  // as well: with the direction of travel reversed, the old sign would put the arc above the axis.
  // The length would not show that, so the midpoint is checked too.
  AcGePlane mirrorPlane(AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 0));
  ASSERT_EQ(pl->transformBy(AcGeMatrix3d::mirroring(mirrorPlane)), Acad::eOk);
  EXPECT_NEAR(lengthOf(*pl), before, 1e-9);
  AcGePoint3d mid;
  pl->getPointAtParam(0.5, mid);
  EXPECT_LT(mid.y, 0);  // the arc bulged below the x axis and still does
}

TEST(CurveProtocol, ExtentsCoverArcsAndExplodeGivesLinesAndArcs) {
  auto pl = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);
  AcDbExtents ext;
  ASSERT_EQ(pl->getGeomExtents(ext), Acad::eOk);
  expectNear(ext.minPoint(), {0, 0, 0});
  // The 15 comes from the arc alone; the vertices reach no further than x = 10.
  expectNear(ext.maxPoint(), {15, 10, 0});
  OwnedCurves parts;
  ASSERT_EQ(pl->explode(parts.items), Acad::eOk);
  ASSERT_EQ(parts.items.length(), 2);
  ASSERT_NE(AcDbLine::cast(parts.at(0)), nullptr);
  auto* arcPart = AcDbArc::cast(parts.at(1));
  ASSERT_NE(arcPart, nullptr);
  EXPECT_NEAR(lengthOf(*arcPart), 5 * M_PI, 1e-9);
  AcGePoint3d mid;
  // An arc's parameters are its angles, so the start angle plus half the total angle is the middle
  // of the arc.
  arcPart->getPointAtParam(arcPart->startAngle() + arcPart->totalAngle() / 2, mid);
  expectNear(mid, {15, 5, 0}, 1e-9);

  AcDbArc arc({0, 0, 0}, 1, M_PI / 4, 3 * M_PI / 4);
  // The ends of this arc lie at y = 0.707, so the 1 can come only from the top of the circle. The
  // box still holds the polyline's extents up to y = 10, so the call also has to replace them.
  arc.getGeomExtents(ext);
  EXPECT_NEAR(ext.maxPoint().y, 1, kTol);  // passes the top quadrant
}

TEST(CurveProtocol, GripsMoveTheEntity) {
  AcDbLine line({0, 0, 0}, {10, 0, 0});
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  line.getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 3);
  // Grip 2 moves the end point and, below, grip 1 the start; the other end stays where it is.
  line.moveGripPointsAt(AcDbIntArray{2}, {0, 5, 0});
  expectNear(line.endPoint(), {10, 5, 0});
  line.moveGripPointsAt(AcDbIntArray{1}, {1, 1, 0});
  expectNear(line.startPoint(), {1, 1, 0});

  AcDbArc arc({0, 0, 0}, 1, 0, M_PI);
  // The ends stay at (1, 0) and (-1, 0) while the middle goes from (0, 1) to (0, 2). The circle
  // through these three points has its centre at (0, 0.75) and radius 1.25, so the angles change
  // too and the middle is worked out afresh below.
  arc.moveGripPointsAt(AcDbIntArray{1}, {0, 1, 0});  // pull the middle up: a taller arc
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  expectNear(s, {1, 0, 0}, 1e-9);
  expectNear(e, {-1, 0, 0}, 1e-9);
  AcGePoint3d top;
  arc.getPointAtParam(arc.startAngle() + arc.totalAngle() / 2, top);
  expectNear(top, {0, 2, 0}, 1e-9);
}

}  // namespace
