// Splines: fit and definition data, the curve protocol through the NURBS curve, filing.
#include "host/db/spline.h"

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

namespace {

// The tests build splines in two ways, from control points with knots and weights and from points
// to fit, and question both through the same curve calls. A spline with fit data refits itself
// when fit points, tangents or grips change; one of control points alone refuses fit calls, and
// editing a control point turns the first kind into the second. Later tests split, intersect and
// offset the curves and compare them after filing. Many shapes are shifted by this vector, because
// doubles near 3500000 are about 5e-10 apart, so tolerances of 1e-9 leave little room for rounding
// far from the origin.
const AcGeVector3d kSurvey(500000, 3500000, 0);

// The shift is added to each point, so a test can write its shape near the origin and move it as a
// whole.
AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> points,
                          const AcGeVector3d& shift = {}) {
  AcGePoint3dArray array;
  for (const AcGePoint3d& p : points) array.append(p + shift);
  return array;
}

// The quarter of the unit circle from (1, 0) to (0, 1), exactly, as a rational quadratic.
AcDbSpline quarterCircle(const AcGeVector3d& shift = {}) {
  // The middle weight is the cosine of half the arc's angle, cos 45° = 0.7071, which makes the
  // curve a true circle. At parameter 0.5, x and y are both (0.25 + 0.3536) / (0.25 + 0.3536 +
  // 0.25) = 0.7071. Three points of degree 2 need 3 + 2 + 1 = 6 knots, and the tripled end knots
  // make the curve start and end on its outer control points.
  return AcDbSpline(2, true, false, false, pointsOf({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, shift),
                    AcGeDoubleArray{0.0, 0.0, 0.0, 1.0, 1.0, 1.0},
                    AcGeDoubleArray{1.0, M_SQRT1_2, 1.0});
}

TEST(Spline, DefinitionDataGiveTheExactCurve) {
  AcDbSpline arc = quarterCircle(kSurvey);
  ASSERT_FALSE(arc.isNull());
  EXPECT_NEAR(lengthOf(arc), M_PI / 2, 1e-7);
  // Both ends of the range are included. Parameter and length are not proportional here: at 0.2
  // the point has turned about 17.1 degrees, not 18, so the distance checks below need a real
  // length computation.
  for (double param : {0.0, 0.2, 0.5, 0.9, 1.0}) {
    AcGePoint3d p;
    ASSERT_EQ(arc.getPointAtParam(param, p), Acad::eOk);
    EXPECT_NEAR((p - (AcGePoint3d::kOrigin + kSurvey)).length(), 1, 1e-9) << param;
    // Each parameter is taken to a point and back, then to a distance and back; either pair of
    // calls must return to where it began.
    double back = 0, dist = 0, at = 0;
    ASSERT_EQ(arc.getParamAtPoint(p, back), Acad::eOk);
    EXPECT_NEAR(back, param, 1e-7);
    arc.getDistAtParam(param, dist);
    ASSERT_EQ(arc.getParamAtDist(dist, at), Acad::eOk);
    EXPECT_NEAR(at, param, 1e-7);
  }
  double area = 0;
  ASSERT_EQ(arc.getArea(area), Acad::eOk);
  // The open arc is closed by its chord: the quarter disc, π/4, less the triangle of the centre
  // and the two ends, 0.5, leaves about 0.285.
  EXPECT_NEAR(area, M_PI / 4 - 0.5, 1e-6);
  AcGePoint3d p;
  // The knots end at 1, so 1.5 lies off the curve and is refused, not extrapolated.
  EXPECT_EQ(arc.getPointAtParam(1.5, p), Acad::eInvalidInput);

  int degree = 0;
  // The rational and closed flags start opposite to what is expected, so a call that left them
  // alone would fail the checks below.
  bool rational = false, closed = true, periodic = true;
  AcGePoint3dArray control;
  AcGeDoubleArray knots, weights;
  double ctlTol = 1, knotTol = 1;
  ASSERT_EQ(arc.getNurbsData(degree, rational, closed, periodic, control, knots, weights, ctlTol,
                             knotTol),
            Acad::eOk);
  EXPECT_EQ(degree, 2);
  EXPECT_TRUE(rational);
  EXPECT_FALSE(closed);
  EXPECT_EQ(control.length(), 3);
  EXPECT_EQ(knots.length(), 6);
  // Compared exactly: weights must be handed back as given, neither rescaled nor recomputed.
  EXPECT_EQ(weights[1], M_SQRT1_2);
  // Data that make no curve are refused and change nothing.
  EXPECT_EQ(arc.setNurbsData(2, false, false, false, control, AcGeDoubleArray{0.0, 1.0},
                             AcGeDoubleArray()),
            Acad::eInvalidInput);
  // The refused call offered two knots where three points of degree 2 need six. The old curve must
  // survive it whole, so the data have to be checked before they are stored.
  EXPECT_EQ(arc.numControlPoints(), 3);
  AcGePoint3dArray fit;
  AcGeVector3d t0, t1;
  double fitTol = 0;
  bool tangents = false;
  // The status tells a spline defined by control points from one that has fit data.
  EXPECT_EQ(arc.getFitData(fit, degree, fitTol, tangents, t0, t1), Acad::eNotApplicable);
}

TEST(Spline, FitDataPassesItsPointsAndGripsRefitIt) {
  AcGePoint3dArray fit = pointsOf({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}}, kSurvey);
  // The start tangent is given and the end tangent is a zero vector, which leaves that end free.
  // The 4 is the order, one more than the degree, and the tolerance of 0 asks for a curve through
  // the points themselves.
  AcDbSpline spline(fit, AcGeVector3d(1, 0, 0), AcGeVector3d(), 4, 0.0);
  for (int i = 0; i < fit.length(); ++i) {
    double param = 0;
    // The status is the check here: a point off the curve has no parameter, so success means that
    // the fitted curve passes through the point.
    EXPECT_EQ(spline.getParamAtPoint(fit[i], param), Acad::eOk) << i;
  }
  AcGePoint3dArray got;
  int degree = 0;
  double tol = 1;
  bool tangents = false;
  AcGeVector3d t0, t1;
  ASSERT_EQ(spline.getFitData(got, degree, tol, tangents, t0, t1), Acad::eOk);
  EXPECT_EQ(got.length(), 4);
  // The constructor took order 4, and the data come back as degree 3.
  EXPECT_EQ(degree, 3);
  // One given tangent is enough for the flag to be set; the free end is told by its zero vector.
  EXPECT_TRUE(tangents);
  EXPECT_EQ(t0, AcGeVector3d(1, 0, 0));
  EXPECT_TRUE(t1.isZeroLength());
  AcGeVector3d start;
  spline.getFirstDeriv(0.0, start);
  EXPECT_NEAR(start.normal().y, 0, 1e-9);  // leaves along the given tangent

  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  spline.getGripPoints(grips, modes, ids);
  // The grips stand for the four fit points, not for the control points computed from them.
  ASSERT_EQ(grips.length(), 4);
  // Grip 3 is the last fit point, so the curve's end goes from (30, 5) to (30, 10) once the spline
  // is refitted.
  ASSERT_EQ(spline.moveGripPointsAt(AcDbIntArray{3}, {0, 5, 0}), Acad::eOk);
  AcGePoint3d end;
  spline.getEndPoint(end);
  expectNear(end, AcGePoint3d(30, 10, 0) + kSurvey, 1e-7);
  // Moving a control point drops the fit data.
  AcGePoint3d cp;
  spline.getControlPointAt(1, cp);
  ASSERT_EQ(spline.setControlPointAt(1, cp + AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_FALSE(spline.hasFitData());
}

// A spline built point by point: no curve below two fit points, refitted at each insert and
// removal; tangents set and freed.
TEST(Spline, FitPointsInsertedAndRemovedByIndex) {
  AcDbSpline spline;
  // An insertion index may run from 0 to the present count. The empty spline therefore takes 0
  // only.
  EXPECT_EQ(spline.insertFitPointAt(1, {0, 0, 0}), Acad::eInvalidIndex);
  ASSERT_EQ(spline.insertFitPointAt(0, AcGePoint3d(10, 0, 0) + kSurvey), Acad::eOk);
  EXPECT_EQ(spline.numFitPoints(), 1);
  EXPECT_TRUE(spline.isNull());
  // Index 0 puts this point ahead of (10, 0). The next call gives the count, 2, and so appends;
  // the last one puts (5, 5) between the first two. The x values end up as 0, 5, 10, 20.
  ASSERT_EQ(spline.insertFitPointAt(0, AcGePoint3d(0, 0, 0) + kSurvey), Acad::eOk);
  ASSERT_EQ(spline.insertFitPointAt(2, AcGePoint3d(20, 5, 0) + kSurvey), Acad::eOk);
  ASSERT_EQ(spline.insertFitPointAt(1, AcGePoint3d(5, 5, 0) + kSurvey), Acad::eOk);
  AcGePoint3dArray got;
  int degree = 0;
  double tol = 0;
  // Starts as true, so the false expected below must come from the call.
  bool tangents = true;
  AcGeVector3d t0, t1;
  ASSERT_EQ(spline.getFitData(got, degree, tol, tangents, t0, t1), Acad::eOk);
  EXPECT_EQ(got, pointsOf({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {20, 5, 0}}, kSurvey));
  EXPECT_FALSE(tangents);
  for (const AcGePoint3d& p : got) {
    double param = 0;
    EXPECT_EQ(spline.getParamAtPoint(p, param), Acad::eOk);
  }
  ASSERT_EQ(spline.setFitTangents({1, 0, 0}, {}), Acad::eOk);
  AcGeVector3d start;
  spline.getFirstDeriv(0.0, start);
  EXPECT_NEAR(start.normal().y, 0, 1e-9);
  // Two zero vectors free both ends again, and the flag goes back to false.
  ASSERT_EQ(spline.setFitTangents({}, {}), Acad::eOk);
  spline.getFitData(got, degree, tol, tangents, t0, t1);
  EXPECT_FALSE(tangents);

  // With four points, removal takes 0 to 3. The count itself is an index for insertion only.
  EXPECT_EQ(spline.removeFitPointAt(4), Acad::eInvalidIndex);
  ASSERT_EQ(spline.removeFitPointAt(1), Acad::eOk);
  AcGePoint3d end;
  spline.getEndPoint(end);
  expectNear(end, AcGePoint3d(20, 5, 0) + kSurvey, 1e-7);
  // Three points are left by now, so these two removals go below the two that a curve needs. The
  // last point is still kept, but there is no curve.
  spline.removeFitPointAt(0);
  spline.removeFitPointAt(0);
  EXPECT_EQ(spline.numFitPoints(), 1);
  EXPECT_TRUE(spline.isNull());
  // A spline of control points alone takes no fit point.
  AcDbSpline defined = quarterCircle();
  EXPECT_EQ(defined.insertFitPointAt(0, {0, 0, 0}), Acad::eNotApplicable);
  EXPECT_EQ(defined.removeFitPointAt(0), Acad::eNotApplicable);
}

TEST(Spline, SplitsIntersectionsAndOffsets) {
  AcDbSpline arc = quarterCircle();
  OwnedCurves pieces;
  ASSERT_EQ(arc.getSplitCurves(AcGeDoubleArray{0.5}, pieces.items), Acad::eOk);
  ASSERT_EQ(pieces.items.length(), 2);
  EXPECT_NEAR(lengthOf(*pieces.at(0)) + lengthOf(*pieces.at(1)), M_PI / 2, 1e-7);
  EXPECT_NEAR(lengthOf(*pieces.at(0)), M_PI / 4, 1e-7);  // the weights keep the split symmetric

  // A closed spline splits into pieces that run over its start.
  AcDbSpline loop(pointsOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}), 4, 0.0);
  ASSERT_TRUE(loop.isClosed());
  // The range is read from the curve, since the knots of a fitted spline need not run from 0 to 1.
  double start = 0, end = 0;
  loop.getStartParam(start);
  loop.getEndParam(end);
  OwnedCurves parts;
  // Two cuts in a closed curve give two pieces, not three: one from 0.25 to 0.75 of the range, the
  // other from 0.75 through the start to 0.25.
  ASSERT_EQ(
      loop.getSplitCurves(
          AcGeDoubleArray{start + (end - start) * 0.25, start + (end - start) * 0.75}, parts.items),
      Acad::eOk);
  ASSERT_EQ(parts.items.length(), 2);
  EXPECT_NEAR(lengthOf(*parts.at(0)) + lengthOf(*parts.at(1)), lengthOf(loop), 1e-6);
  AcGePoint3d a, b, c;
  parts.at(1)->getStartPoint(a);
  parts.at(1)->getEndPoint(b);
  parts.at(0)->getStartPoint(c);
  expectNear(b, c, 1e-7);  // the second piece ends where the first begins

  // The line stops at x = -4, well short of the arc, but lies at a height that its extension to
  // the right would carry into the arc.
  AcDbLine line({-5, 0.5, 0}, {-4, 0.5, 0});
  struct Case {
    AcDb::Intersect mode;
    int count;
  };
  // Extending the arc alone does not help, for its end tangents run along y = 1 and x = 1 downward
  // from (1, 0), away from the line. Extending the line meets the circle where x² + 0.25 = 1, at x
  // = 0.866.
  for (const Case& k : std::initializer_list<Case>{
           {AcDb::kOnBothOperands, 0}, {AcDb::kExtendThis, 0}, {AcDb::kExtendArg, 1}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(arc.intersectWith(&line, k.mode, points), Acad::eOk);
    ASSERT_EQ(points.length(), k.count) << k.mode;
    if (k.count) expectNear(points[0], {std::sqrt(0.75), 0.5, 0}, 1e-7);
  }
  // Extended, an open spline goes on along its end tangents: the quarter circle's end at (0, 1)
  // runs on to the left and meets a line at x = -2 there; without extension it does not.
  AcDbLine upright({-2, 0, 0}, {-2, 2, 0});
  for (const Case& k : std::initializer_list<Case>{{AcDb::kOnBothOperands, 0}, {AcDb::kExtendThis, 1}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(arc.intersectWith(&upright, k.mode, points), Acad::eOk);
    ASSERT_EQ(points.length(), k.count) << k.mode;
    if (k.count) expectNear(points[0], {-2, 1, 0}, 1e-7);
  }

  OwnedCurves offsets;
  // The offset of a spline comes back as a polyline that follows it, so its vertices are checked
  // against a circle to 1e-3 only.
  ASSERT_EQ(arc.getOffsetCurves(0.5, offsets.items), Acad::eOk);
  ASSERT_EQ(offsets.items.length(), 1);
  auto* outline = AcDbPolyline::cast(offsets.at(0));
  ASSERT_NE(outline, nullptr);
  for (unsigned int i = 0; i < outline->numVerts(); ++i) {
    AcGePoint3d p;
    outline->getPointAt(i, p);
    double r = (p - AcGePoint3d::kOrigin).length();
    // Either side of the arc is accepted, radius 1 + 0.5 or 1 - 0.5; the test does not fix which
    // side a positive distance means.
    EXPECT_TRUE(std::fabs(r - 1.5) < 1e-3 || std::fabs(r - 0.5) < 1e-3) << r;
  }
}

TEST(Spline, FilesDefinitionAndFitDataThroughDrawingFileAndDxf) {
  AcDbDatabase db;
  // The middle point has a height of 2, so this spline is not flat, and both tangents and the
  // tolerance are set to values that filing must bring back.
  auto* fitted = new AcDbSpline(pointsOf({{0, 0, 0}, {10, 5, 2}, {20, 0, 0}}, kSurvey),
                                AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), 4, 0.01);
  AcDbObjectId fittedId = appendToModelSpace(db, fitted);
  AcDbObjectId arcId = appendToModelSpace(
      db, new AcDbSpline(quarterCircle(kSurvey).geCurve().degree(), true, false, false,
                         pointsOf({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, kSurvey),
                         AcGeDoubleArray{0.0, 0.0, 0.0, 1.0, 1.0, 1.0},
                         AcGeDoubleArray{1.0, M_SQRT1_2, 1.0}));
  auto loaded = std::make_unique<AcDbDatabase>(false);
  ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
  EXPECT_EQ(drawingBytes(*loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
  // Entity ids come in the order of appending, so index 0 is the fitted spline and index 1 the
  // arc, in the loaded drawing too.
  for (int i = 0; i < 2; ++i) {
    Opened<AcDbSpline> original(i == 0 ? fittedId : arcId, AcDb::kForRead);
    Opened<AcDbSpline> back(model->entityIds()[i], AcDb::kForRead);
    std::string text;
    AcDbSpline fromDxf;
    ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
    EXPECT_NE(text.find("AcDbSpline"), std::string::npos);
    // One copy came through the drawing file and one through DXF; both must pass the same checks.
    // The casts give the braced list a single element type.
    for (const AcDbSpline* copy :
         {static_cast<const AcDbSpline*>(back.get()), static_cast<const AcDbSpline*>(&fromDxf)}) {
      EXPECT_EQ(copy->hasFitData(), original->hasFitData());
      EXPECT_EQ(copy->numControlPoints(), original->numControlPoints());
      EXPECT_EQ(copy->isRational(), original->isRational());
      EXPECT_NEAR(lengthOf(*copy), lengthOf(*original.get()), 1e-9);
      AcGePoint3d p, q;
      // Equal lengths would not show a changed parametrization, so the curves are also compared at
      // the same parameter.
      copy->getPointAtParam(0.3, p);
      original->getPointAtParam(0.3, q);
      expectNear(p, q, 1e-9);
      // This holds for the fitted spline alone. The equality checked above keeps a copy that lost
      // its fit data from slipping past this branch.
      if (copy->hasFitData()) {
        AcGePoint3dArray fit;
        int degree = 0;
        double tol = 0;
        bool tangents = false;
        AcGeVector3d t0, t1;
        copy->getFitData(fit, degree, tol, tangents, t0, t1);
        EXPECT_EQ(fit.length(), 3);
        EXPECT_EQ(tol, 0.01);
        EXPECT_EQ(t0, AcGeVector3d(0, 1, 0));
      }
    }
  }
}

}  // namespace
