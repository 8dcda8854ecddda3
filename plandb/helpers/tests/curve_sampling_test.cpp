/*
 * Checks how curves are turned into points and bulges, and how their lengths are measured. Each
 * test builds a curve with known geometry, calls one or more sampling forms and compares point
 * counts, end points, bulges and heights. Output lists are often reused from call to call on
 * purpose: the counts then show which forms start the list afresh, which append and which leave it
 * alone on failure. Only the 3D and 2D polyline tests that need database-resident vertices use a
 * TestDrawing.
 */
#include "plandb/helpers/curve_sampling.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_entity.h"

namespace {

// Builds a polyline the caller must delete. The bulge list may be shorter than the point list;
// vertices beyond its end get 0, a straight segment, so {} makes every side straight.
AcDbPolyline* polyline(std::initializer_list<AcGePoint2d> points,
                       std::initializer_list<double> bulges, bool closed) {
  auto* p = new AcDbPolyline;
  auto b = bulges.begin();
  for (const AcGePoint2d& point : points)
    p->addVertexAt(p->numVerts(), point, b == bulges.end() ? 0 : *b++);
  p->setClosed(closed);
  return p;
}

TEST(CurveSampling, VerticesAndBulgesOfEachKind) {
  // Line: its two ends in every form.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(M_GetCurve3dPts(&line, points, bulges), 1);
  EXPECT_EQ(points.length(), 2);
  ASSERT_EQ(M_GetCurvePts(&line, points), 1);
  // Still two points rather than four: the list was emptied first.
  EXPECT_EQ(points.length(), 2);

  // Arc from 350 to 10 degrees: the bulge of a 20 degree arc.
  AcDbArc arc(AcGePoint3d(0, 0, 0), 10, 350 * M_PI / 180, 10 * M_PI / 180);
  ASSERT_EQ(M_GetCurve3dPts(&arc, points, bulges), 1);
  ASSERT_EQ(bulges.length(), 2);
  // The end angle is smaller than the start angle, so the sweep has to be carried through 0: 10 -
  // 350 + 360 = 20 degrees, and a quarter of that gives tan 5 degrees, about 0.087.
  EXPECT_NEAR(bulges[0], std::tan(20 * M_PI / 180 / 4), 1e-12);
  // No segment follows the last point, so its bulge is 0.
  EXPECT_EQ(bulges[1], 0);

  // Circle: exactly five points, the last the first, each with the quarter-circle bulge.
  AcDbCircle circle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 3);
  ASSERT_EQ(M_GetCurve3dPts(&circle, points, bulges), 1);
  ASSERT_EQ(points.length(), 5);
  EXPECT_TRUE(points[4].isEqualTo(points[0]));
  for (double b : bulges) EXPECT_DOUBLE_EQ(b, 0.41421356237309503);

  // A ray: 0 with both outputs emptied.
  registerTestEntities();
  PlandbTestRay ray;
  // Both lists still hold the circle's five entries here, which makes the emptying visible.
  EXPECT_EQ(M_GetCurve3dPts(&ray, points, bulges), 0);
  EXPECT_TRUE(points.isEmpty() && bulges.isEmpty());
  EXPECT_EQ(M_GetCurvePts(&ray, points), 0);
  EXPECT_TRUE(points.isEmpty());
}

TEST(CurveSampling, EllipseAndSplineSampleCounts) {
  // A circle-shaped ellipse about 1,000 long: 200 samples, thinned, no extra closing point.
  const double radius = 1000 / (2 * M_PI);
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(radius, 0, 0), 1.0);
  AcGePoint3dArray points;
  ASSERT_EQ(M_GetEllipsePts(&ellipse, 1.0, points), 1);
  // Far fewer than one point per unit of length. The repeated start is counted among the 200,
  // leaving 199 distinct places.
  EXPECT_EQ(points.length(), 200);
  EXPECT_TRUE(points.last().isEqualTo(points.first()));

  // A straight spline 3 long: 10 samples thinned to its ends.
  AcGePoint3dArray fit;
  for (double x : {0.0, 1.0, 2.0, 3.0}) fit.append(AcGePoint3d(x, 0, 0));
  AcDbSpline straight(fit);
  ASSERT_EQ(M_GetSplinePts(&straight, 1.0, points), 1);
  // Samples lying on a straight run are dropped, so only the two ends remain.
  ASSERT_EQ(points.length(), 2);
  EXPECT_NEAR(points[1].x, 3, 1e-9);
  // A bent one keeps its 10 samples.
  fit[1].y = 0.5;
  fit[2].y = -0.5;
  AcDbSpline bent(fit);
  double length = 0;
  ASSERT_EQ(M_GetCurveLength(&bent, length), 1);
  // Guards the premise of the count below: if the curve came out at 11 or longer, the test would
  // stop here instead of failing on the count of 10.
  ASSERT_LT(length, 11);
  ASSERT_EQ(M_GetSplinePts(&bent, 1.0, points), 1);
  EXPECT_EQ(points.length(), 10);
}

TEST(CurveSampling, ArcSegmentsOfALightweightPolyline) {
  // An arc 50 long (a half circle) at step 0.1 (taken as 0.2): 100 points besides vertex 0.
  const double r = 50 / M_PI;
  std::unique_ptr<AcDbPolyline> half(polyline({{0, 0}, {2 * r, 0}}, {1}, false));
  AcGePoint2dArray points;
  ASSERT_EQ(M_GetArcPlineVertex(half.get(), 0.1, points), 1);
  // A step of 0.2 along 50 would make 250 points, so the step alone does not set this count; 100
  // points lie 0.5 apart.
  EXPECT_EQ(points.length(), 101);
  EXPECT_TRUE(points.last().isEqualTo(AcGePoint2d(2 * r, 0)));

  // An arc 0.15 long gives nothing, not even its end; the next line's end follows.
  const double small = 0.15 / M_PI;
  // The first segment is a half circle of length 0.15, shorter than the 0.2 the step is raised to.
  // Its end vertex is therefore missing from the result, which holds only (0, 0) and (5, 0).
  std::unique_ptr<AcDbPolyline> tiny(polyline({{0, 0}, {2 * small, 0}, {5, 0}}, {1, 0}, false));
  ASSERT_EQ(M_GetArcPlineVertex(tiny.get(), 0.1, points), 1);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(5, 0)));

  // Closed with a straight closing segment: ends on vertex 0 again.
  std::unique_ptr<AcDbPolyline> square(polyline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, true));
  ASSERT_EQ(M_GetArcPlineVertex(square.get(), 1.0, points), 1);
  // Four corners and the repeated first one; the two points from the tiny polyline are gone.
  EXPECT_EQ(points.length(), 5);
  // A failure leaves the caller's list alone.
  EXPECT_EQ(M_GetArcPlineVertex(square.get(), 0.000001, points), 0);
  EXPECT_EQ(points.length(), 5);
}

TEST(CurveSampling, ElevationCountsOnlyWhereTheFormSaysSo) {
  std::unique_ptr<AcDbPolyline> raised(polyline({{0, 0}, {10, 0}, {10, 10}}, {}, false));
  raised->setElevation(5);
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  struct Case {
    const char* form;
    // The lambdas capture by reference, so the three forms run one after another into the same
    // lists.
    std::function<int()> run;
    double z;
  } cases[] = {
      {"M_GetCurve3dPts", [&] { return M_GetCurve3dPts(raised.get(), points, bulges); }, 0},
      {"M_GetCurvePts", [&] { return M_GetCurvePts(raised.get(), points); }, 5},
      {"M_GetPlineCurPts with a step", [&] { return M_GetPlineCurPts(raised.get(), 2.0, points); },
       0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.run(), 1) << c.form;
    // Straight segments are not divided, even 10 long ones at step 2.0, and earlier results do not
    // pile up.
    ASSERT_EQ(points.length(), 3) << c.form;
    for (const AcGePoint3d& p : points) EXPECT_EQ(p.z, c.z) << c.form;
  }
}

TEST(CurveSampling, TwoDimensionalFormAppendsAndLengthsAreStrict) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(M_GetCurve2dPts(&line, points, bulges), 1);
  ASSERT_EQ(M_GetCurve2dPts(&line, points, bulges), 1);
  // Unlike the 3D form, a second call adds its two points behind the first two, so index 2 is the
  // line's start again.
  EXPECT_EQ(points.length(), 4);
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint2d(0, 0)));

  AcDbLine exact(AcGePoint3d(0, 0, 0), AcGePoint3d(0.001, 0, 0));
  // The limit is 0.001 and must be exceeded: a line of exactly that length counts as zero, one of
  // 0.0011 does not.
  EXPECT_EQ(M_IsNotZeroLength(&exact), 0);
  AcDbLine longer(AcGePoint3d(0, 0, 0), AcGePoint3d(0.0011, 0, 0));
  EXPECT_EQ(M_IsNotZeroLength(&longer), 1);
  double length = 0;
  EXPECT_EQ(M_GetCurveLength(nullptr, length), 0);
}

TEST(CurveSampling, SplineFitPolylineGivesItsFitVerticesOnly) {
  TestDrawing drawing;
  AcGePoint3dArray corners;
  for (double x : {0.0, 10.0, 20.0, 30.0}) corners.append(AcGePoint3d(x, x == 10 ? 5 : 0, x / 10));
  auto* poly = new AcDb3dPolyline(AcDb::k3dSimplePoly, corners);
  AcDbObjectId id;
  ASSERT_EQ(M_Append(poly, id), 1);
  // Fitting keeps the four corners as control vertices and adds the vertices of the curve. Reading
  // must return the second kind and skip the first.
  ASSERT_EQ(poly->splineFit(AcDb::k3dCubicSplinePoly, 4), Acad::eOk);
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(M_GetCurve3dPts(poly, points, bulges), 1);
  poly->close();
  EXPECT_GT(points.length(), 4);
  // The curve may start and end on the outer corners, so the test looks for an inner one that the
  // curve bends away from.
  for (const AcGePoint3d& p : points) {
    // no control vertex (10, 5) among them
    EXPECT_FALSE(p.isEqualTo(AcGePoint3d(10, 5, 1)));
  }
}

}  // namespace

namespace {

TEST(CurveSampling, TwoDimensionalPolylineVerticesLieAtItsElevation) {
  TestDrawing drawing;
  AcGePoint3dArray corners{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)};
  // The corners have z = 0 and the elevation 2 is given separately, so a z of 2 in the result can
  // only come from the polyline's elevation.
  auto* made = new AcDb2dPolyline(AcDb::k2dSimplePoly, corners, 2, true);
  AcDbObjectId id;
  {
    // The inner scope ends the write access to model space, and the polyline is closed, before it
    // is opened again for reading.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(id, made), Acad::eOk);
    made->close();
  }
  Opened<AcDbCurve> polyline(id, AcDb::kForRead);
  AcGePoint3dArray points;
  ASSERT_EQ(M_GetCurvePts(polyline.get(), points), 1);
  ASSERT_EQ(points.length(), 4) << "the start again at the end";
  for (const AcGePoint3d& p : points) EXPECT_EQ(p.z, 2);
}

}  // namespace
