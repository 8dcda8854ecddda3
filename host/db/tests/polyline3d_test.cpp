// 3D polylines of vertex objects: the curve protocol through the vertices, spline fitting, filing.
#include "host/db/polyline3d.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/tests/roundtrip.h"

namespace {

// The shift lets a test state a figure in small round numbers and place it far from the origin; by
// default it is zero.
AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> points,
                          const AcGeVector3d& shift = {}) {
  AcGePoint3dArray array;
  for (const AcGePoint3d& p : points) array.append(p + shift);
  return array;
}

// The kinds come back in vertex order. The iterator belongs to the caller, so the unique_ptr
// deletes it, and each vertex is opened for reading only as long as its kind is asked.
std::vector<AcDb::Vertex3dType> typesOf(const AcDb3dPolyline& pl) {
  std::vector<AcDb::Vertex3dType> types;
  std::unique_ptr<AcDbObjectIterator> it(pl.vertexIterator());
  for (it->start(); !it->done(); it->step())
    types.push_back(Opened<AcDb3dPolylineVertex>(it->objectId(), AcDb::kForRead)->vertexType());
  return types;
}

TEST(Polyline3d, CurveProtocolThroughTheVerticesAtSurveyCoordinates) {
  // Near 3500000 neighbouring doubles lie about 5e-10 apart, so the tolerance of 1e-7 used below
  // leaves room for rounding that exact comparisons would not.
  const AcGeVector3d survey(500000, 3500000, 40);
  // A closed square 10 on a side, lifted 3 at one corner: each side 10 or sqrt(109).
  AcDb3dPolyline pl(AcDb::k3dSimplePoly,
                    pointsOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 3}, {0, 10, 0}}, survey), true);
  // The two sides that meet at the lifted corner run 10 across and 3 up, so each is sqrt(100 + 9),
  // about 10.44; the first side and the closing side stay flat at 10.
  const double side = std::sqrt(109.0), length = 20 + 2 * side;
  EXPECT_NEAR(lengthOf(pl), length, 1e-7);
  double end = 0;
  pl.getEndParam(end);
  // A closed polyline of four vertices has four sides, and the closing one takes the parameters
  // from 3 to 4.
  EXPECT_EQ(end, 4);
  struct Case {
    double param;
    AcGePoint3d point;
    double dist;
  };
  // The whole part of a parameter picks the side and the fraction gives the share of it covered.
  // 1.5 is halfway along the rising side, at height 1.5 and distance 10 + side / 2; 3.25 is a
  // quarter along the closing side, so y has come down from 10 to 7.5.
  for (const Case& c : std::initializer_list<Case>{{0, {0, 0, 0}, 0},
                                                   {1.5, {10, 5, 1.5}, 10 + side / 2},
                                                   {3.25, {0, 7.5, 0}, 12.5 + 2 * side},
                                                   {4, {0, 0, 0}, length}}) {
    AcGePoint3d p;
    ASSERT_EQ(pl.getPointAtParam(c.param, p), Acad::eOk);
    expectNear(p, c.point + survey, 1e-7);
    double dist = 0, param = 0;
    pl.getDistAtParam(c.param, dist);
    EXPECT_NEAR(dist, c.dist, 1e-7);
    ASSERT_EQ(pl.getParamAtDist(c.dist, param), Acad::eOk);
    EXPECT_NEAR(param, c.param, 1e-7);
    // Parameters 0 and 4 are the same point on a closed curve, so only a point strictly between
    // them has one parameter to expect.
    if (c.param > 0 && c.param < 4) {
      ASSERT_EQ(pl.getParamAtPoint(p, param), Acad::eOk);
      EXPECT_NEAR(param, c.param, 1e-7);
    }
  }
  AcGePoint3d p, closest;
  EXPECT_EQ(pl.getPointAtParam(4.5, p), Acad::eInvalidInput);
  double dummy;
  // The point lies inside the square but on none of its sides; it is refused, not moved to the
  // nearest side.
  EXPECT_EQ(pl.getParamAtPoint(AcGePoint3d(5, 5, 0) + survey, dummy), Acad::eInvalidInput);
  pl.getClosestPointTo(AcGePoint3d(5, -3, 0) + survey, closest);
  expectNear(closest, AcGePoint3d(5, 0, 0) + survey, 1e-7);
  AcGeVector3d deriv;
  pl.getFirstDeriv(0.5, deriv);
  // Only the direction is checked, along the first side; the length of the derivative is left
  // open.
  EXPECT_NEAR(deriv.normal().x, 1, 1e-12);

  // The figure is open, yet its area is that of the triangle with its ends joined: 4 * 3 / 2 = 6.
  // The points share one height, so they lie in a plane.
  AcDb3dPolyline flat(AcDb::k3dSimplePoly, pointsOf({{0, 0, 5}, {4, 0, 5}, {4, 3, 5}}, survey));
  double area = 0;
  ASSERT_EQ(flat.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 6, 1e-6);
}

TEST(Polyline3d, SplitExplodeIntersectAndTransform) {
  AcDb3dPolyline pl(AcDb::k3dSimplePoly, pointsOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}),
                    true);
  OwnedCurves pieces;
  ASSERT_EQ(pl.getSplitCurves(AcGeDoubleArray{0.5, 3.5}, pieces.items), Acad::eOk);
  // Two cuts in a closed curve give two pieces, not three, because the stretch through the start
  // point stays whole. From 0.5 to 3.5 the length is 5 + 10 + 10 + 5 = 30.
  ASSERT_EQ(pieces.items.length(), 2);
  ASSERT_NE(AcDb3dPolyline::cast(pieces.at(0)), nullptr);
  EXPECT_NEAR(lengthOf(*pieces.at(0)), 30, 1e-9);
  EXPECT_NEAR(lengthOf(*pieces.at(1)), 10, 1e-9);  // from 3.5 over the start to 0.5
  AcGePoint3d s;
  pieces.at(1)->getStartPoint(s);
  expectNear(s, {0, 5, 0});

  OwnedCurves lines;
  ASSERT_EQ(pl.explode(lines.items), Acad::eOk);
  // The closing side becomes a line too, the last one, and it ends at the first vertex.
  ASSERT_EQ(lines.items.length(), 4);
  ASSERT_NE(AcDbLine::cast(lines.at(3)), nullptr);
  expectNear(AcDbLine::cast(lines.at(3))->endPoint(), {0, 0, 0});

  // The line stops 5 short of the square and points at it. Only when the line itself, the
  // argument, is extended does it meet the sides x = 10 and x = 0; extending the closed polyline
  // adds nothing.
  AcDbLine short_({20, 5, 0}, {15, 5, 0});
  struct Case {
    AcDb::Intersect mode;
    int count;
  };
  for (const Case& c : std::initializer_list<Case>{{AcDb::kOnBothOperands, 0},
                                                   {AcDb::kExtendThis, 0},
                                                   {AcDb::kExtendArg, 2},
                                                   {AcDb::kExtendBoth, 2}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(pl.intersectWith(&short_, c.mode, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.count) << c.mode;
  }

  // A quarter turn about the x axis carries y into z, so the corner (10, 10, 0) lands on (10, 0,
  // 10) and the extents become flat in y.
  ASSERT_EQ(pl.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis)), Acad::eOk);
  AcDbExtents ext;
  ASSERT_EQ(pl.getGeomExtents(ext), Acad::eOk);
  expectNear(ext.minPoint(), {0, 0, 0});
  expectNear(ext.maxPoint(), {10, 0, 10});
}

TEST(Polyline3d, SplineFitThroughTheDatabaseAndBack) {
  AcDbDatabase db;
  AcDbObjectId id = appendToModelSpace(
      db, new AcDb3dPolyline(AcDb::k3dSimplePoly,
                             pointsOf({{0, 0, 0}, {10, 10, 5}, {20, 0, 10}, {30, 10, 0}})));
  {
    // The polyline is open for writing only inside this block, so the drawing is filed after the
    // fit is finished.
    Opened<AcDb3dPolyline> pl(id, AcDb::kForWrite);
    ASSERT_EQ(pl->splineFit(AcDb::k3dQuadSplinePoly, 4), Acad::eOk);
    // After a fit the list holds both kinds: the four original vertices, now control vertices, and
    // the points computed on the curve.
    std::vector<AcDb::Vertex3dType> types = typesOf(*pl.get());
    EXPECT_EQ(std::count(types.begin(), types.end(), AcDb::k3dControlVertex), 4);
    // A quadratic spline over four control vertices has two spans; four segments in each make
    // eight, which need nine points.
    EXPECT_EQ(std::count(types.begin(), types.end(), AcDb::k3dFitVertex), 2 * 4 + 1);
    AcGePoint3d e;
    pl->getEndPoint(e);
    expectNear(e, {30, 10, 0});
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    pl->getGripPoints(grips, modes, ids);
    // Grips sit on the control vertices alone, not on the nine fitted ones.
    EXPECT_EQ(grips.length(), 4);
  }
  // Passing false leaves out the default contents, so what the database holds comes from the file.
  auto loaded = std::make_unique<AcDbDatabase>(false);
  ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
  EXPECT_EQ(drawingBytes(*loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
  Opened<AcDb3dPolyline> back(model->entityIds()[0], AcDb::kForWrite);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->polyType(), AcDb::k3dQuadSplinePoly);
  // Straightening drops the fitted vertices and turns the control vertices back into simple ones,
  // so four remain.
  ASSERT_EQ(back->straighten(), Acad::eOk);
  EXPECT_EQ(typesOf(*back.get()), std::vector<AcDb::Vertex3dType>(4, AcDb::k3dSimpleVertex));
}

TEST(Polyline3d, DxfGroupsOfPolylineAndVertex) {
  AcDbDatabase db;
  AcDbObjectId id = appendToModelSpace(
      db, new AcDb3dPolyline(AcDb::k3dSimplePoly, pointsOf({{0, 0, 0}, {10, 10, 5}, {20, 0, 10}}),
                             true));
  Opened<AcDb3dPolyline> pl(id, AcDb::kForWrite);
  pl->splineFit();
  std::string text;
  AcDb3dPolyline back;
  ASSERT_EQ(dxfRoundTrip(pl.get(), &back, &db, text), Acad::eOk);
  EXPECT_NE(text.find("AcDb3dPolyline"), std::string::npos);
  EXPECT_EQ(back.polyType(), AcDb::k3dCubicSplinePoly);
  EXPECT_TRUE(back.isClosed());
  // A vertex is an object with groups of its own, so each is written and read back separately from
  // the polyline.
  std::unique_ptr<AcDbObjectIterator> it(pl->vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    Opened<AcDb3dPolylineVertex> vertex(it->objectId(), AcDb::kForRead);
    AcDb3dPolylineVertex read;
    ASSERT_EQ(dxfRoundTrip(vertex.get(), &read, &db, text), Acad::eOk);
    EXPECT_EQ(read.vertexType(), vertex->vertexType());
    expectNear(read.position(), vertex->position(), 1e-12);
  }
}

}  // namespace
