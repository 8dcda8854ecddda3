// Ellipses and elliptical arcs: the curve protocol, grips, offsets, drawing and filing.
#include "host/db/ellipse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/tests/roundtrip.h"
#include "host/ge/plane.h"
#include "host/gi/capture.h"

namespace {

// Large coordinates as in survey drawings. Doubles near 3,500,000 are about 5e-10 apart, so points
// here are compared to 1e-7 or 1e-6 rather than more tightly.
const AcGePoint3d kSurvey(500000, 3500000, 0);

// Major radius 10 along x, minor 5.
AcDbEllipse ellipse(double start = 0, double end = 2 * M_PI, const AcGePoint3d& center = kSurvey) {
  // The length of the major axis vector is the major radius, and 0.5 is the ratio of minor to
  // major. Start and end are ellipse parameters, not angles: parameter t gives (10 cos t, 5 sin t)
  // from the centre.
  return AcDbEllipse(center, AcGeVector3d::kZAxis, AcGeVector3d(10, 0, 0), 0.5, start, end);
}

TEST(Ellipse, CurveProtocolAtSurveyCoordinates) {
  AcDbEllipse whole = ellipse();
  const double perimeter = M_PI * (45 - std::sqrt(35.0 * 25.0));  // Ramanujan, good to 1e-5 here
  EXPECT_NEAR(lengthOf(whole), perimeter, 1e-3);
  EXPECT_TRUE(whole.isClosed());
  struct Case {
    double param;
    AcGeVector3d fromCenter;
  };
  for (const Case& c :
       std::initializer_list<Case>{{0, {10, 0, 0}},
                                   {M_PI / 2, {0, 5, 0}},
                                   {M_PI, {-10, 0, 0}},
                                   {M_PI / 4, {10 * M_SQRT1_2, 5 * M_SQRT1_2, 0}}}) {
    AcGePoint3d p;
    ASSERT_EQ(whole.getPointAtParam(c.param, p), Acad::eOk);
    expectNear(p, kSurvey + c.fromCenter, 1e-7);
    double param = 0, dist = 0, back = 0;
    // The start and end of a closed ellipse coincide, so for the first case the answer has to be 0
    // and not 2π.
    ASSERT_EQ(whole.getParamAtPoint(p, param), Acad::eOk);
    EXPECT_NEAR(param, c.param, 1e-7);
    // Goes from parameter to arc length and back, which checks the two functions against each
    // other without needing a closed formula for the length.
    ASSERT_EQ(whole.getDistAtParam(c.param, dist), Acad::eOk);
    ASSERT_EQ(whole.getParamAtDist(dist, back), Acad::eOk);
    EXPECT_NEAR(back, c.param, 1e-7);
    AcGeVector3d deriv;
    whole.getFirstDeriv(c.param, deriv);
    // A vector's dot product with a unit vector equals its own length just when both point the
    // same way. This checks the derivative's direction, including its sign, but not its size.
    EXPECT_NEAR(
        deriv.dotProduct(AcGeVector3d(-10 * std::sin(c.param), 5 * std::cos(c.param), 0).normal()),
        deriv.length(), 1e-9);
  }
  AcGePoint3d closest;
  whole.getClosestPointTo(kSurvey + AcGeVector3d(0, 9, 0), closest);
  expectNear(closest, kSurvey + AcGeVector3d(0, 5, 0), 1e-6);
  double area = 0;
  whole.getArea(area);
  // π × 10 × 5; the half below has half of that, because its chord passes through the centre.
  EXPECT_NEAR(area, 50 * M_PI, 1e-9);

  AcDbEllipse half = ellipse(0, M_PI);
  half.getArea(area);
  EXPECT_NEAR(area, 25 * M_PI, 1e-9);
  // Parameter and angle differ off the axes: at π/4 the point is (7.07, 3.54), whose angle is
  // atan(0.5), about 26.6° and not 45°.
  EXPECT_NEAR(half.angleAtParam(M_PI / 4), std::atan(0.5), 1e-12);
  EXPECT_NEAR(half.paramAtAngle(std::atan(0.5)), M_PI / 4, 1e-12);
  AcGePoint3d p;
  // 4 is beyond the end parameter π, and the point (0, -5) further down lies on the full ellipse
  // but not on this upper half. Both are refused rather than clamped.
  EXPECT_EQ(half.getPointAtParam(4, p), Acad::eInvalidInput);
  double dummy;
  EXPECT_EQ(half.getParamAtPoint(kSurvey + AcGeVector3d(0, -5, 0), dummy), Acad::eInvalidInput);
}

TEST(Ellipse, SplitPiecesAddUpAndTheWholeWrapsOverItsStart) {
  AcDbEllipse whole = ellipse();
  OwnedCurves pieces;
  ASSERT_EQ(whole.getSplitCurves(AcGeDoubleArray{M_PI / 2, M_PI}, pieces.items), Acad::eOk);
  // Two cuts in a closed curve give two pieces, not three: the second runs from π across the start
  // at 2π and on to π/2, as its end points show.
  ASSERT_EQ(pieces.items.length(), 2);
  EXPECT_NEAR(lengthOf(*pieces.at(0)) + lengthOf(*pieces.at(1)), lengthOf(whole), 1e-6);
  AcGePoint3d s, e;
  pieces.at(1)->getStartPoint(s);
  pieces.at(1)->getEndPoint(e);
  expectNear(s, kSurvey + AcGeVector3d(-10, 0, 0), 1e-7);
  expectNear(e, kSurvey + AcGeVector3d(0, 5, 0), 1e-7);
}

TEST(Ellipse, IntersectionsWithALineHonourTheExtendModes) {
  AcDbEllipse upper = ellipse(0, M_PI, AcGePoint3d::kOrigin);
  // Both lines stop at x = -15, short of the ellipse at x = -10, so nothing is met until the line
  // is extended. At y = 2 the extended line crosses at x = ±9.17.
  AcDbLine above({-20, 2, 0}, {-15, 2, 0});
  AcDbLine below({-20, -2, 0}, {-15, -2, 0});
  struct Case {
    const AcDbLine* line;
    AcDb::Intersect mode;
    int count;
  };
  // This is the ellipse and Arg the line. The lower line crosses the half that the arc leaves out,
  // so it needs both extended.
  for (const Case& c : std::initializer_list<Case>{{&above, AcDb::kOnBothOperands, 0},
                                                   {&above, AcDb::kExtendThis, 0},
                                                   {&above, AcDb::kExtendArg, 2},
                                                   {&below, AcDb::kExtendArg, 0},
                                                   {&below, AcDb::kExtendBoth, 2}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(upper.intersectWith(c.line, c.mode, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.count) << c.mode;
    for (int i = 0; i < points.length(); ++i) {
      const AcGePoint3d& q = points[i];
      // Whatever the mode, a point found has to satisfy the full ellipse's equation.
      EXPECT_NEAR(q.x * q.x / 100 + q.y * q.y / 25, 1, 1e-9);
    }
  }
}

TEST(Ellipse, TransformsExtentsAndGripsKeepTheMajorAxisTheLonger) {
  AcDbEllipse e = ellipse(0, 2 * M_PI, AcGePoint3d::kOrigin);
  ASSERT_EQ(
      e.transformBy(AcGeMatrix3d::rotation(M_PI / 4, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)),
      Acad::eOk);
  AcDbExtents ext;
  ASSERT_EQ(e.getGeomExtents(ext), Acad::eOk);
  // At 45° both half extents are the square root of (10² + 5²) / 2, about 7.906.
  const double half = std::sqrt(62.5);
  expectNear(ext.maxPoint(), {half, half, 0}, 1e-9);

  // Squashed along x to a third: the minor axis (5) is now the longer one.
  AcDbEllipse squashed = ellipse(0, M_PI / 2, AcGePoint3d::kOrigin);
  AcGeMatrix3d squash = AcGeMatrix3d::kIdentity;
  // The radius of 10 along x becomes 2 while the 5 along y stays, so the axes swap and the ratio
  // is 2 / 5 = 0.4.
  squash(0, 0) = 1.0 / 5;
  ASSERT_EQ(squashed.transformBy(squash), Acad::eOk);
  EXPECT_NEAR(squashed.majorRadius(), 5, 1e-9);
  EXPECT_NEAR(squashed.radiusRatio(), 0.4, 1e-9);
  AcGePoint3d s, end;
  squashed.getStartPoint(s);
  squashed.getEndPoint(end);
  // Swapping the axes shifts the parameters, yet the arc must still run from the image of its old
  // start to the image of its old end.
  expectNear(s, {2, 0, 0});
  expectNear(end, {0, 5, 0});

  // Pulling the end of the minor axis out past the major one swaps them.
  AcDbEllipse pulled = ellipse(0, 2 * M_PI, AcGePoint3d::kOrigin);
  // Grip 2 is the end of the minor axis: 5 + 15 = 20 becomes the major radius, and the old 10
  // becomes the minor one.
  ASSERT_EQ(pulled.moveGripPointsAt(AcDbIntArray{2}, {0, 15, 0}), Acad::eOk);
  EXPECT_NEAR(pulled.majorRadius(), 20, 1e-9);
  EXPECT_NEAR(pulled.minorRadius(), 10, 1e-9);
  EXPECT_EQ(pulled.moveGripPointsAt(AcDbIntArray{5}, {0, 1, 0}), Acad::eInvalidIndex);
}

TEST(Ellipse, OffsetIsApproximatelyParallelAndDrawnPointsLieOnIt) {
  AcDbEllipse e = ellipse();
  OwnedCurves offsets;
  ASSERT_EQ(e.getOffsetCurves(1.0, offsets.items), Acad::eOk);
  ASSERT_EQ(offsets.items.length(), 1);
  // The parallel of an ellipse is not itself an ellipse, so the offset comes back as a closed
  // polyline. The cast pointer is borrowed from the offsets collection.
  auto* outline = AcDbPolyline::cast(offsets.at(0));
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->isClosed());
  for (unsigned int i = 0; i < outline->numVerts(); i += 7) {
    AcGePoint3d p, q;
    outline->getPointAt(i, p);
    e.getClosestPointTo(p, q);
    // Samples every seventh vertex and measures its distance to the ellipse; which side the offset
    // lies on is not tested.
    EXPECT_NEAR(p.distanceTo(q), 1.0, 1e-3) << i;
  }

  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(&e);
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto* drawn = acgiShapeIf<AcGiPolylinePrimitive>(list.primitives[0].shape);
  ASSERT_NE(drawn, nullptr);
  EXPECT_GT(drawn->points.size(), 16u);
  for (const AcGePoint3d& p : drawn->points) {
    AcGeVector3d v = p - kSurvey;
    // The curve is drawn as one polyline, and its points must lie on the ellipse itself, not
    // merely near it.
    EXPECT_NEAR(v.x * v.x / 100 + v.y * v.y / 25, 1, 1e-7);
  }
}

TEST(Ellipse, FilesThroughDrawingFileAndDxf) {
  AcDbDatabase db;
  // The downward normal, the axis along y and the partial parameter range are all unlike the plain
  // ellipse above, so a field lost in filing would show.
  AcDbEllipse* e =
      new AcDbEllipse(kSurvey, AcGeVector3d(0, 0, -1), AcGeVector3d(0, 8, 0), 0.25, 1, 2);
  AcDbObjectId id = appendToModelSpace(db, e);
  // Declared before the opened records so that it outlives them; they are closed before their
  // database goes.
  auto loaded = std::make_unique<AcDbDatabase>(false);
  ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
  EXPECT_EQ(drawingBytes(*loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
  Opened<AcDbEllipse> back(model->entityIds()[0], AcDb::kForRead);
  Opened<AcDbEllipse> original(id, AcDb::kForRead);
  std::string text;
  AcDbEllipse fromDxf;
  ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbEllipse"), std::string::npos);
  // Holds both copies to the same exact values, with no tolerance, since filing must not change a
  // number.
  for (const AcDbEllipse* copy :
       {static_cast<const AcDbEllipse*>(back.get()), static_cast<const AcDbEllipse*>(&fromDxf)}) {
    EXPECT_EQ(copy->center(), original->center());
    EXPECT_EQ(copy->normal(), AcGeVector3d(0, 0, -1));
    EXPECT_EQ(copy->majorAxis(), AcGeVector3d(0, 8, 0));
    EXPECT_EQ(copy->radiusRatio(), 0.25);
    EXPECT_EQ(copy->startParam(), 1);
    EXPECT_EQ(copy->endParam(), 2);
  }
}

}  // namespace
