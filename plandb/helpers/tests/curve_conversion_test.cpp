/*
 * Converts curves between the drawing database's classes and the geometry library's, mostly there
 * and back, and compares shape and position. Each successful conversion hands the caller a new
 * object, which the tests put into a unique_ptr. The return value is 1 on success and 0 for a
 * curve that cannot be converted. Circles, arcs, polylines, composites and splines are covered,
 * along with curves that must be refused.
 */
#include "plandb/helpers/curve_conversion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "host/ge/circarc3d.h"
#include "host/ge/compositecurve3d.h"
#include "host/ge/line3d.h"
#include "host/ge/nurbcurve3d.h"
#include "plandb/helpers/tests/test_entity.h"

namespace {

// Converts a geometry curve to a database curve and returns it only if it is of class T. A failed
// conversion and a wrong class both give null, which the callers assert on.
template <class T>
std::unique_ptr<T> back(const AcGeCurve3d& curve) {
  AcDbCurve* made = nullptr;
  if (!M_CurGeToDb(&curve, made)) return nullptr;
  // Ownership is taken before the class check, so a curve of the wrong class is deleted on the
  // early return.
  std::unique_ptr<AcDbCurve> owned(made);
  if (!T::cast(made)) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(owned.release()));
}

TEST(CurveConversion, CirclesAndArcsGoRoundTrip) {
  AcDbCircle circle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 3);
  AcGeCurve3d* ge = nullptr;
  ASSERT_EQ(M_CurDbToGe(&circle, ge), 1);
  std::unique_ptr<AcGeCurve3d> owned(ge);
  EXPECT_TRUE(ge->isClosed());
  auto circleBack = back<AcDbCircle>(*ge);
  ASSERT_TRUE(circleBack);
  EXPECT_EQ(circleBack->radius(), 3);

  AcDbArc arc(AcGePoint3d(1, 2, 0), 3, 0.5, 2.0);
  ASSERT_EQ(M_CurDbToGe(&arc, ge), 1);
  // The call above has overwritten ge, but the circle's curve was still held here; reset deletes
  // it and takes the arc's curve.
  owned.reset(ge);
  auto arcBack = back<AcDbArc>(*ge);
  ASSERT_TRUE(arcBack);
  EXPECT_NEAR(arcBack->startAngle(), 0.5, 1e-12);
  EXPECT_NEAR(arcBack->endAngle(), 2.0, 1e-12);
  EXPECT_TRUE(arcBack->center().isEqualTo(AcGePoint3d(1, 2, 0)));
}

TEST(CurveConversion, AnArcOfAnotherReferenceDirectionKeepsItsPlace) {
  // Reference direction along y: angle 0 lies at the top of the circle.
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 5, 0,
                    M_PI / 2);
  // Points are compared and not angles, because the made arc may measure from another direction.
  // Counted from the x axis, the same arc runs from pi/2 to pi.
  auto made = back<AcDbArc>(arc);
  ASSERT_TRUE(made);
  AcGePoint3d start, end;
  made->getStartPoint(start);
  made->getEndPoint(end);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 5, 0)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(-5, 0, 0)));
}

TEST(CurveConversion, PolylinesAndComposites) {
  AcDbPolyline square;
  for (int i = 0; i < 4; ++i)
    square.addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 10 : 0, i >= 2 ? 10 : 0));
  square.setClosed(true);
  AcGeCurve3d* ge = nullptr;
  ASSERT_EQ(M_CurDbToGe(&square, ge), 1);
  std::unique_ptr<AcGeCurve3d> owned(ge);
  ASSERT_EQ(ge->type(), AcGe::kCompositeCrv3d);
  // Four vertices give four segments only because the polyline is closed; an open one would have
  // three.
  EXPECT_EQ(static_cast<AcGeCompositeCurve3d*>(ge)->numCurves(), 4);

  // A 3D polyline whose end parameter is 3: three straight segments, vertex to vertex.
  AcGePoint3dArray corners;
  // The corners are (0,0,0), (1,1,1), (2,4,2) and (3,9,3). No three lie on a line, so a skipped or
  // merged vertex would change the segments.
  for (double x : {0.0, 1.0, 2.0, 3.0}) corners.append(AcGePoint3d(x, x * x, x));
  AcDb3dPolyline spatial(AcDb::k3dSimplePoly, corners);
  ASSERT_EQ(M_CurDbToGe(&spatial, ge), 1);
  owned.reset(ge);
  ASSERT_EQ(ge->type(), AcGe::kCompositeCrv3d);
  AcArray<AcGeCurve3d*> segments;
  static_cast<AcGeCompositeCurve3d*>(ge)->getCurveList(segments);
  ASSERT_EQ(segments.length(), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(segments[i]->type(), AcGe::kLineSeg3d);
    const auto* segment = static_cast<const AcGeLineSeg3d*>(segments[i]);
    EXPECT_TRUE(segment->startPoint().isEqualTo(corners[i])) << i;
    EXPECT_TRUE(segment->endPoint().isEqualTo(corners[i + 1])) << i;
  }

  // A composite of a line and an arc whose start angle is not 0 comes back with the arc's bulge.
  AcGeLineSeg3d side(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The arc starts at (10, 0), where the line ends, and turns half a circle to (10, 10). A bulge
  // is the tangent of a quarter of the sweep, here tan(pi/4) = 1.
  AcGeCircArc3d turn(AcGePoint3d(10, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5,
                     -M_PI / 2, M_PI / 2);
  AcArray<AcGeCurve3d*> pieces;
  pieces.append(&side);
  pieces.append(&turn);
  AcGeCompositeCurve3d composite(pieces);
  auto polyline = back<AcDbPolyline>(composite);
  ASSERT_TRUE(polyline);
  // Two joined pieces share a vertex, so there are three and not four. The arc's bulge belongs to
  // vertex 1, where the arc begins.
  ASSERT_EQ(polyline->numVerts(), 3u);
  double bulge = 0;
  polyline->getBulgeAt(1, bulge);
  EXPECT_NEAR(bulge, 1, 1e-9);  // a half circle
  AcGePoint3d last;
  polyline->getPointAt(2, last);
  EXPECT_TRUE(last.isEqualTo(AcGePoint3d(10, 10, 0)));

  // Not planar: 0. Straight: a polyline in a plane that holds the line.
  AcGeLineSeg3d up(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 0, 10));
  AcGeLineSeg3d across(AcGePoint3d(10, 0, 10), AcGePoint3d(10, 10, 10));
  AcArray<AcGeCurve3d*> bent;
  // The pieces run along x, then z, then y, so no single plane holds them all and a flat polyline
  // cannot stand for them.
  bent.append(&side);
  bent.append(&up);
  bent.append(&across);
  AcDbCurve* none = nullptr;
  const AcGeCompositeCurve3d notPlanar(bent);
  EXPECT_EQ(M_CurGeToDb(&notPlanar, none), 0);
  // A single line fixes no plane of its own. This one rises by 12 over a run of 5, so a polyline
  // kept parallel to the xy plane could not hold both ends.
  AcGeLineSeg3d slope(AcGePoint3d(1, 1, 1), AcGePoint3d(4, 5, 13));
  AcArray<AcGeCurve3d*> straight;
  straight.append(&slope);
  auto line = back<AcDbPolyline>(AcGeCompositeCurve3d(straight));
  ASSERT_TRUE(line);
  AcGePoint3d a, b;
  line->getPointAt(0, a);
  line->getPointAt(1, b);
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(1, 1, 1)));
  EXPECT_TRUE(b.isEqualTo(AcGePoint3d(4, 5, 13)));
}

TEST(CurveConversion, SplinesKeepTheirFitPointsAndOtherKindsAreRefused) {
  AcGePoint3dArray fit;
  // The points lie on y = x * x / 4, and the tangents passed below match its slopes, 0 at the
  // start and 2 at the end.
  for (double x : {0.0, 1.0, 3.0, 4.0}) fit.append(AcGePoint3d(x, x * x / 4, 0));
  AcGeNurbCurve3d nurbs(fit, AcGeVector3d(1, 0, 0), AcGeVector3d(1, 2, 0));
  auto spline = back<AcDbSpline>(nurbs);
  ASSERT_TRUE(spline);
  EXPECT_TRUE(spline->hasFitData());
  EXPECT_EQ(spline->degree() + 1, nurbs.order());

  registerTestEntities();
  PlandbTestRay ray;
  // Starting from null shows that a refused conversion leaves no object behind that someone would
  // have to delete.
  AcGeCurve3d* ge = nullptr;
  EXPECT_EQ(M_CurDbToGe(&ray, ge), 0);
  EXPECT_EQ(ge, nullptr);
  // An unbounded line has no ends, and it is refused with 0 just as a null input is.
  AcGeLine3d unbounded(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis);
  AcDbCurve* made = nullptr;
  EXPECT_EQ(M_CurGeToDb(&unbounded, made), 0);
  EXPECT_EQ(M_CurGeToDb(nullptr, made), 0);
}

}  // namespace
