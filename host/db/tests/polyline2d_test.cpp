// 2D polylines of vertex objects: ownership in the database, the curve protocol, fitting,
// filing.
#include "host/db/polyline2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/tests/roundtrip.h"
#include "host/ge/plane.h"

namespace {

using Row = std::array<double, 3>;  // x, y, bulge

// A new polyline (in no database) of simple vertices.
std::unique_ptr<AcDb2dPolyline> polyline(std::initializer_list<Row> rows, bool closed,
                                         const AcGeVector2d& shift = AcGeVector2d(0, 0)) {
  // The vertices are appended without ids, since the polyline is in no database, and it owns them
  // from then on. The shift moves x and y only, which lets a test keep simple numbers while
  // working far from the origin.
  auto pl = std::make_unique<AcDb2dPolyline>();
  for (const Row& r : rows)
    pl->appendVertex(new AcDb2dVertex(AcGePoint3d(r[0] + shift.x, r[1] + shift.y, 0), r[2]));
  if (closed) pl->makeClosed();
  return pl;
}

// The ids of a polyline's vertices in order.
std::vector<AcDbObjectId> vertexIds(const AcDb2dPolyline& pl) {
  // Lists whatever the iterator visits; after a fit this includes control vertices and fitted
  // vertices alike, which the type counts below rely on.
  std::vector<AcDbObjectId> ids;
  std::unique_ptr<AcDbObjectIterator> it(pl.vertexIterator());
  for (it->start(); !it->done(); it->step()) ids.push_back(it->objectId());
  return ids;
}

// The types of a polyline's vertices in order.
std::vector<AcDb::Vertex2dType> typesOf(const AcDb2dPolyline& pl) {
  std::vector<AcDb::Vertex2dType> types;
  // Each vertex is open only for the statement that reads its type, so none is left open when the
  // caller goes on to change the polyline.
  for (AcDbObjectId id : vertexIds(pl))
    types.push_back(Opened<AcDb2dVertex>(id, AcDb::kForRead)->vertexType());
  return types;
}

// A polyline in a drawing, open for write for the test.
class Polyline2dInDrawing : public ::testing::Test {
 protected:
  // Hands the polyline to the drawing and returns a plain pointer to it, open for write. The
  // pointer stays good until the fixture is destroyed, because open_ keeps the matching Opened;
  // callers neither close nor delete it.
  AcDb2dPolyline* add(std::unique_ptr<AcDb2dPolyline> pl) {
    open_.emplace_back(std::make_unique<Opened<AcDb2dPolyline>>(
        appendToModelSpace(db_, pl.release()), AcDb::kForWrite));
    return open_.back()->get();
  }
  AcDbDatabase db_;
  // Declared after db_ so that it is destroyed first: the polylines are closed while their
  // database still exists.
  std::vector<std::unique_ptr<Opened<AcDb2dPolyline>>> open_;
};

TEST(Polyline2d, VerticesAreObjectsOwnedByThePolylineEndedBySeqend) {
  AcDbDatabase db;
  // Vertices appended before the polyline joins the database join it when the polyline closes.
  auto* pl = new AcDb2dPolyline;
  pl->appendVertex(new AcDb2dVertex({0, 0, 0}));
  pl->appendVertex(new AcDb2dVertex({10, 0, 0}));
  AcDbObjectId plId = appendToModelSpace(db, pl);

  Opened<AcDb2dPolyline> open(plId, AcDb::kForWrite);
  ASSERT_TRUE(open);
  AcDbObjectId firstId, addedId, insertedId;
  {
    std::unique_ptr<AcDbObjectIterator> it(open->vertexIterator());
    it->start();
    firstId = it->objectId();
  }
  // The vertex was appended before there was a database, so a valid id here proves that it joined
  // along with the polyline.
  ASSERT_FALSE(firstId.isNull());
  auto* added = new AcDb2dVertex({10, 10, 0});
  ASSERT_EQ(open->appendVertex(addedId, added), Acad::eOk);
  // Appending to a polyline in a database leaves the new vertex open, so the test has to close it.
  added->close();
  auto* inserted = new AcDb2dVertex({5, -5, 0});
  // The new vertex goes after the one named by firstId, so the order becomes (0, 0), (5, -5), (10,
  // 0), (10, 10). The checks at indexes 1 and 3 below rest on this.
  ASSERT_EQ(open->insertVertexAt(insertedId, firstId, inserted), Acad::eOk);
  inserted->close();
  auto stray = std::make_unique<AcDb2dVertex>();
  // plId is a valid id, but of the polyline itself. After the refusal the stray vertex remains
  // with its unique_ptr.
  EXPECT_EQ(open->insertVertexAt(insertedId, plId, stray.get()),
            Acad::eInvalidInput);  // not a vertex of it
  AcDbSequenceEnd* end = nullptr;
  ASSERT_EQ(open->openSequenceEnd(end, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(end->ownerId(), plId);
  end->close();
  // The polyline must be closed before it can be opened again for read below.
  open.close();

  std::vector<AcGePoint3d> walked;
  Opened<AcDb2dPolyline> read(plId, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(read->vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    Opened<AcDb2dVertex> v(it->objectId(), AcDb::kForRead);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ownerId(), plId);
    walked.push_back(read->vertexPosition(*v.get()));
  }
  ASSERT_EQ(walked.size(), 4u);
  expectNear(walked[1], {5, -5, 0});
  expectNear(walked[3], {10, 10, 0});
  read.close();

  // Erasing the polyline erases its vertices and sequence end, unerasing brings them back.
  Opened<AcDb2dPolyline>(plId, AcDb::kForWrite)->erase();
  EXPECT_TRUE(addedId.isErased());
  // The last argument allows an erased object to be opened; without it the polyline could not be
  // reached to bring it back. Each temporary closes at the end of its statement, so the vertex is
  // checked after the change is complete.
  Opened<AcDb2dPolyline>(plId, AcDb::kForWrite, true)->erase(false);
  EXPECT_FALSE(addedId.isErased());
}

TEST(Polyline2d, CurveProtocolAtSurveyCoordinates) {
  const AcGeVector2d survey(500000, 3500000);
  // A square of side 10 whose right side is a half circle: bulge is the tangent of a quarter of
  // the arc's angle, so 1 means 180 degrees.
  auto pl = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, true, survey);
  AcGePoint3d origin(survey.x, survey.y, 0);
  // Three straight sides of 10, and half the circumference of a circle of radius 5.
  const double length = 30 + 5 * M_PI;
  EXPECT_NEAR(lengthOf(*pl), length, 1e-7);
  // The length is about 45.7 and the arc covers 10 to 25.7, so the fractions land on the first
  // side, twice on the arc, and on the closing side.
  for (double fraction : {0.1, 0.37, 0.5, 0.9}) {
    double param = 0, back = 0, dist = 0;
    AcGePoint3d p, closest;
    ASSERT_EQ(pl->getParamAtDist(fraction * length, param), Acad::eOk);
    ASSERT_EQ(pl->getPointAtParam(param, p), Acad::eOk);
    // Goes from distance to parameter to point and back again, so an error in either direction of
    // the conversion shows.
    ASSERT_EQ(pl->getParamAtPoint(p, back), Acad::eOk);
    EXPECT_NEAR(back, param, 1e-7);
    ASSERT_EQ(pl->getDistAtPoint(p, dist), Acad::eOk);
    EXPECT_NEAR(dist, fraction * length, 1e-6);
    pl->getClosestPointTo(p + AcGeVector3d(0, 0, 0), closest);
    expectNear(closest, p, 1e-6);
  }
  AcGePoint3d mid;
  pl->getPointAtParam(1.5, mid);  // the middle of the arc bulging to the right
  // The arc's centre is (10, 5) and its radius 5, which puts its middle at (15, 5).
  expectNear(mid, origin + AcGeVector3d(15, 5, 0), 1e-7);
  double area = 0;
  ASSERT_EQ(pl->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100 + 12.5 * M_PI, 1e-6);
  double end = 0;
  pl->getEndParam(end);
  // Each segment spans 1 in the parameter. Four vertices in a closed polyline make four segments,
  // so 4 is the end and 4.5 lies beyond the curve.
  EXPECT_EQ(end, 4);
  AcGePoint3d p;
  EXPECT_EQ(pl->getPointAtParam(4.5, p), Acad::eInvalidInput);

  OwnedCurves parts;
  ASSERT_EQ(pl->getSplitCurves(AcGeDoubleArray{0.5, 1.5}, parts.items), Acad::eOk);
  // Two cuts in a closed curve give two pieces, not three: the second runs from 1.5 through the
  // start point to 0.5. The first holds half the bottom side, 5, and half the arc, 2.5 * pi.
  ASSERT_EQ(parts.items.length(), 2);
  ASSERT_NE(AcDb2dPolyline::cast(parts.at(0)), nullptr);
  EXPECT_NEAR(lengthOf(*parts.at(0)), 5 + 2.5 * M_PI, 1e-6);
  EXPECT_NEAR(lengthOf(*parts.at(0)) + lengthOf(*parts.at(1)), length, 1e-6);
}

TEST(Polyline2d, IntersectionsWithALineHonourTheExtendModes) {
  auto pl = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  AcDbLine line({20, 5, 0}, {15, 5, 0});  // short of the polyline's vertical segment
  struct Case {
    AcDb::Intersect mode;
    // Serves both as the expected number of points and as the flag for checking where the point
    // is.
    int withLine;
  };
  // The line stops at x = 15 and meets x = 10 only when it is extended itself, at (10, 5). Here
  // "this" is the polyline; lengthening its end segments along y = 0 and x = 10 does not reach the
  // line, so kExtendThis finds nothing.
  for (const Case& c : std::initializer_list<Case>{{AcDb::kOnBothOperands, 0},
                                                   {AcDb::kExtendThis, 0},
                                                   {AcDb::kExtendArg, 1},
                                                   {AcDb::kExtendBoth, 1}}) {
    AcGePoint3dArray points;
    ASSERT_EQ(pl->intersectWith(&line, c.mode, points), Acad::eOk);
    ASSERT_EQ(points.length(), c.withLine) << c.mode;
    if (c.withLine) expectNear(points[0], {10, 5, 0});
  }
}

TEST(Polyline2d, ExtentsFollowTransformsAndExplodeKeepsTheProperties) {
  auto pl = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);
  pl->setElevation(3);
  pl->setColorIndex(2);
  AcDbExtents ext;
  ASSERT_EQ(pl->getGeomExtents(ext), Acad::eOk);
  expectNear(ext.minPoint(), {0, 0, 3});
  // The vertices reach only x = 10; the 15 comes from the arc, so extents taken from the vertices
  // alone would fail.
  expectNear(ext.maxPoint(), {15, 10, 3});
  // Rotated a quarter turn about z and doubled.
  ASSERT_EQ(pl->transformBy(AcGeMatrix3d::scaling(2) *
                            AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)),
            Acad::eOk);
  ASSERT_EQ(pl->getGeomExtents(ext), Acad::eOk);
  // The quarter turn takes (x, y) to (-y, x) and the scale doubles it: y from 0 to 10 becomes x
  // from -20 to 0, x from 0 to 15 becomes y from 0 to 30, and the elevation goes from 3 to 6.
  expectNear(ext.minPoint(), {-20, 0, 6});
  expectNear(ext.maxPoint(), {0, 30, 6});
  // A mirror keeps the arc on its side of the chord.
  ASSERT_EQ(pl->transformBy(
                AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))),
            Acad::eOk);
  pl->getGeomExtents(ext);
  expectNear(ext.minPoint(), {0, 0, 6});
  // The chord now lies at y = 20. If the mirror left the arc's sense of turn unadjusted, it would
  // bulge towards smaller y and the maximum would be 20 instead of 30.
  expectNear(ext.maxPoint(), {20, 30, 6});

  OwnedCurves parts;
  ASSERT_EQ(pl->explode(parts.items), Acad::eOk);
  // Three vertices, not closed, make two segments: a line, then the arc, whose radius 5 was
  // doubled to 10 by the scale.
  ASSERT_EQ(parts.items.length(), 2);
  EXPECT_NE(AcDbLine::cast(parts.at(0)), nullptr);
  auto* arc = AcDbArc::cast(parts.at(1));
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->radius(), 10, 1e-9);
  EXPECT_EQ(arc->colorIndex(), 2);
}

TEST_F(Polyline2dInDrawing, SplineFitMakesFitVerticesOnTheControlFrameAndStraightenRemovesThem) {
  AcDb2dPolyline* pl =
      add(polyline({{0, 0, 0}, {10, 10, 0}, {20, -10, 0}, {30, 0, 0}, {40, 10, 0}}, false));
  ASSERT_EQ(pl->splineFit(AcDb::k2dCubicSplinePoly, 8), Acad::eOk);
  EXPECT_EQ(pl->polyType(), AcDb::k2dCubicSplinePoly);
  std::vector<AcDb::Vertex2dType> types = typesOf(*pl);
  EXPECT_EQ(std::count(types.begin(), types.end(), AcDb::k2dSplineCtlVertex), 5);
  // A clamped cubic on 5 control points has 5 - 3 = 2 spans. Each is cut into 8 segments, and one
  // more vertex ends the curve, 17 in all.
  EXPECT_EQ(std::count(types.begin(), types.end(), AcDb::k2dSplineFitVertex), 2 * 8 + 1);
  // The clamped spline starts and ends on the end control points and stays inside the frame.
  AcGePoint3d s, e;
  pl->getStartPoint(s);
  pl->getEndPoint(e);
  expectNear(s, {0, 0, 0});
  expectNear(e, {40, 10, 0});
  AcDbExtents ext;
  pl->getGeomExtents(ext);
  // Strictly above -10, because the curve is only pulled towards an inner control point and does
  // not touch it. The upper bound may be reached, since the curve ends on the control point with y
  // = 10.
  EXPECT_GT(ext.minPoint().y, -10);
  EXPECT_LE(ext.maxPoint().y, 10 + 1e-9);
  // Grips are the control points; moving one refits the curve.
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  pl->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 5);
  // Index 4 is the last control point, moved from (40, 10) to (40, 20). The end point can follow
  // only if the fitted vertices are computed again.
  ASSERT_EQ(pl->moveGripPointsAt(AcDbIntArray{4}, {0, 10, 0}), Acad::eOk);
  pl->getEndPoint(e);
  expectNear(e, {40, 20, 0});

  ASSERT_EQ(pl->straighten(), Acad::eOk);
  // Straightening drops the 17 fitted vertices and turns the 5 control vertices back into simple
  // ones; as four open segments they end at parameter 4.
  EXPECT_EQ(typesOf(*pl), std::vector<AcDb::Vertex2dType>(5, AcDb::k2dVertex));
  EXPECT_EQ(pl->polyType(), AcDb::k2dSimplePoly);
  double end = 0;
  pl->getEndParam(end);
  EXPECT_EQ(end, 4);
}

TEST_F(Polyline2dInDrawing, ClosedQuadraticSplineIsSmoothAndClosed) {
  AcDb2dPolyline* pl = add(polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true));
  ASSERT_EQ(pl->setPolyType(AcDb::k2dQuadSplinePoly), Acad::eOk);
  std::vector<AcDb::Vertex2dType> types = typesOf(*pl);
  // A closed quadratic has one span for each control point, so 4 spans of 8 segments. No extra end
  // vertex is needed, because the last segment returns to the first.
  EXPECT_EQ(std::count(types.begin(), types.end(), AcDb::k2dSplineFitVertex), 4 * 8);
  // A periodic quadratic on a square passes the side midpoints.
  AcGePoint3d p;
  double param = 0;
  // getParamAtPoint succeeding is the check: it shows that the midpoint of the square's right side
  // lies on the curve.
  EXPECT_EQ(pl->getParamAtPoint({10, 5, 0}, param), Acad::eOk);
  pl->getStartPoint(p);
  AcGePoint3d e;
  pl->getEndPoint(e);
  expectNear(p, e);
}

TEST_F(Polyline2dInDrawing, CurveFitPassesEveryVertexWithoutCorners) {
  AcDb2dPolyline* pl = add(polyline({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 8, 0}}, false));
  ASSERT_EQ(pl->curveFit(), Acad::eOk);
  // Each of the three segments gets one added vertex, which makes it a pair of arcs: 4 + 3 = 7
  // vertices and parameters from 0 to 6. The original vertices sit at the even parameters, hence
  // the division by 2 in the loop.
  EXPECT_EQ(typesOf(*pl),
            (std::vector<AcDb::Vertex2dType>{
                AcDb::k2dVertex, AcDb::k2dCurveFitVertex, AcDb::k2dVertex, AcDb::k2dCurveFitVertex,
                AcDb::k2dVertex, AcDb::k2dCurveFitVertex, AcDb::k2dVertex}));
  for (double param = 0; param <= 6; param += 1) {
    AcGePoint3d p;
    ASSERT_EQ(pl->getPointAtParam(param, p), Acad::eOk);
    if (static_cast<int>(param) % 2 == 0) {
      const double xs[] = {0, 10, 20, 30}, ys[] = {0, 5, 0, 8};
      expectNear(p, {xs[int(param) / 2], ys[int(param) / 2], 0});
    }
    // The two ends have a tangent on one side only, so there is nothing to compare.
    if (param == 0 || param == 6) continue;
    AcGeVector3d before, after;
    pl->getFirstDeriv(param - 1e-9, before);
    pl->getFirstDeriv(param + 1e-9, after);
    // Derivatives just before and just after the vertex may differ in length, so they are
    // normalized first; a dot product of 1 then means the same direction, with no corner.
    EXPECT_NEAR(before.normal().dotProduct(after.normal()), 1.0, 1e-6) << param;
  }
  ASSERT_EQ(pl->straighten(), Acad::eOk);
  double bulgeFree = 0;
  pl->getArea(bulgeFree);
  // The open polyline's area is that of the shape closed by a straight line back to the start. The
  // cross products that are not written out are zero, since they involve (0, 0); the rest give 0.5
  // * |-100 + 160| = 30. Any bulge left by the fit would change it.
  EXPECT_NEAR(bulgeFree, 0.5 * std::fabs(10 * 0 - 20 * 5 + 20 * 8 - 30 * 0), 1e-9);
}

TEST(Polyline2d, CopiesOwnTheirVertices) {
  AcDbDatabase db;
  AcDbObjectId id = appendToModelSpace(db, polyline({{0, 0, 0}, {10, 0, 0.5}}, false).release());
  Opened<AcDb2dPolyline> pl(id, AcDb::kForRead);
  AcDbEntity* copy = nullptr;
  ASSERT_EQ(pl->getTransformedCopy(AcGeMatrix3d::translation({0, 5, 0}), copy), Acad::eOk);
  // The copy is in no database, so the test has to delete it.
  std::unique_ptr<AcDbEntity> owned(copy);
  auto* moved = AcDb2dPolyline::cast(copy);
  ASSERT_NE(moved, nullptr);
  AcGePoint3d a, b;
  moved->getStartPoint(a);
  pl->getStartPoint(b);
  expectNear(a, {0, 5, 0});
  // The source's start is read after the copy was moved: had the two shared vertices, it would
  // have moved as well.
  expectNear(b, {0, 0, 0});
  EXPECT_NEAR(lengthOf(*moved), lengthOf(*pl.get()), 1e-9);
}

TEST(Polyline2d, DrawingFileKeepsVerticesTypesAndSequenceEnd) {
  AcDbDatabase db;
  auto* pl = polyline({{0, 0, 0}, {10, 10, 0.25}, {20, -10, 0}, {30, 0, 0}}, true).release();
  pl->setElevation(1.5);
  pl->setDefaultStartWidth(0.5);
  // Fitted while still in no database, so control and fitted vertices all join the drawing
  // together when the polyline is added.
  pl->splineFit(AcDb::k2dCubicSplinePoly, 4);
  AcDbObjectId plId = appendToModelSpace(db, pl);
  // A second entity placed after the polyline shows that reading resumes correctly once its
  // vertices and sequence end have been passed.
  AcDbObjectId solidId =
      appendToModelSpace(db, new AcDbSolid({0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0}));
  std::vector<AcDb::Vertex2dType> types;
  double length = 0;
  {
    // The values to compare are taken in a scope of their own, so the polyline is closed again
    // before the drawing is filed.
    Opened<AcDb2dPolyline> before(plId, AcDb::kForRead);
    types = typesOf(*before.get());
    length = lengthOf(*before.get());
  }
  auto loaded = std::make_unique<AcDbDatabase>(false);
  ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
  EXPECT_EQ(drawingBytes(*loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
  // Two entities, not more: the vertices belong to the polyline and are not listed by model space.
  ASSERT_EQ(model->entityIds().size(), 2u);
  Opened<AcDb2dPolyline> back(model->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(back);
  EXPECT_EQ(typesOf(*back.get()), types);
  EXPECT_NEAR(lengthOf(*back.get()), length, 1e-12);
  EXPECT_TRUE(back->isClosed());
  EXPECT_EQ(back->elevation(), 1.5);
  EXPECT_EQ(back->defaultStartWidth(), 0.5);
  AcDbSequenceEnd* end = nullptr;
  ASSERT_EQ(back->openSequenceEnd(end, AcDb::kForRead), Acad::eOk);
  end->close();
  Opened<AcDbSolid> solid(model->entityIds()[1], AcDb::kForRead);
  ASSERT_TRUE(solid);
  AcGePoint3d corner;
  solid->getPointAt(3, corner);
  expectNear(corner, {4, 3, 0});
  (void)solidId;
}

// A fitted polyline comes back from the drawing file fitted, and straightens to its frame there.
TEST(Polyline2d, FittedPolylinesSurviveTheDrawingFileAndStraightenToTheirFrame) {
  for (AcDb::Poly2dType type :
       {AcDb::k2dFitCurvePoly, AcDb::k2dQuadSplinePoly, AcDb::k2dCubicSplinePoly}) {
    AcDbDatabase db;
    auto* pl = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}, false).release();
    ASSERT_EQ(pl->setPolyType(type), Acad::eOk);
    AcDbObjectId plId = appendToModelSpace(db, pl);
    std::vector<AcDb::Vertex2dType> types;
    double length = 0;
    {
      Opened<AcDb2dPolyline> before(plId, AcDb::kForRead);
      types = typesOf(*before.get());
      length = lengthOf(*before.get());
    }
    // Four vertices went in, so more than four proves that the fit added some; without this an
    // unfitted polyline could pass the comparison below.
    ASSERT_GT(types.size(), 4u) << type;
    auto loaded = std::make_unique<AcDbDatabase>(false);
    ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
    Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
    // Opened for write because straighten is called on the loaded polyline, which must then find
    // its frame from the filed vertices alone.
    Opened<AcDb2dPolyline> back(model->entityIds()[0], AcDb::kForWrite);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->polyType(), type);
    EXPECT_EQ(typesOf(*back.get()), types) << type;
    EXPECT_NEAR(lengthOf(*back.get()), length, 1e-12) << type;
    ASSERT_EQ(back->straighten(), Acad::eOk);
    std::vector<AcGePoint3d> frame;
    for (AcDbObjectId id : vertexIds(*back.get())) {
      Opened<AcDb2dVertex> v(id, AcDb::kForRead);
      EXPECT_EQ(v->vertexType(), AcDb::k2dVertex);
      // Curve fitting expresses its arcs as bulges, also on the original vertices, so
      // straightening has to clear them as well as remove the added ones.
      EXPECT_EQ(v->bulge(), 0);
      frame.push_back(v->position());
    }
    EXPECT_EQ(frame, (std::vector<AcGePoint3d>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}))
        << type;
  }
}

TEST_F(Polyline2dInDrawing, DxfGroupsOfPolylineAndVertex) {
  AcDb2dPolyline* pl = add(polyline({{1, 2, 0}, {3, 4, 0}}, true));
  pl->setElevation(7);
  // A normal pointing down differs from the default, so a reader that left the normal out would be
  // caught.
  pl->setNormal({0, 0, -1});
  pl->setLinetypeGenerationOn();
  pl->splineFit(AcDb::k2dQuadSplinePoly, 8);
  std::string text;
  AcDb2dPolyline back;
  // The entity read into starts as a default one without vertices, so the values checked below can
  // only come from the text.
  ASSERT_EQ(dxfRoundTrip(pl, &back, &db_, text), Acad::eOk);
  EXPECT_NE(text.find("AcDb2dPolyline"), std::string::npos);
  EXPECT_EQ(back.polyType(), AcDb::k2dQuadSplinePoly);
  EXPECT_TRUE(back.isClosed());
  EXPECT_TRUE(back.isLinetypeGenerationOn());
  EXPECT_EQ(back.elevation(), 7);
  EXPECT_EQ(back.normal(), AcGeVector3d(0, 0, -1));

  // One vertex of each type: simple, control and fit of a spline, and made by curve fitting.
  AcDb2dPolyline* simple = add(polyline({{5, 6, 0.3}, {9, 9, 0}}, false));
  AcDb2dPolyline* spline = add(polyline({{5, 6, 0}, {9, 9, 0}}, false));
  spline->splineFit();
  AcDb2dPolyline* fitted = add(polyline({{5, 6, 0}, {9, 9, 0}}, false));
  fitted->curveFit();
  struct Case {
    AcDbObjectId vertex;
    AcDb::Vertex2dType type;
  };
  // The indexes rely on the order of the vertices: a spline keeps its control vertices ahead of
  // the fitted ones, so the first and last are one of each, while a curve fit puts its added
  // vertex between the two originals, at index 1.
  for (const Case& c :
       std::initializer_list<Case>{{vertexIds(*simple)[0], AcDb::k2dVertex},
                                   {vertexIds(*spline)[0], AcDb::k2dSplineCtlVertex},
                                   {vertexIds(*spline).back(), AcDb::k2dSplineFitVertex},
                                   {vertexIds(*fitted)[1], AcDb::k2dCurveFitVertex}}) {
    Opened<AcDb2dVertex> vertex(c.vertex, AcDb::kForWrite);
    ASSERT_EQ(vertex->vertexType(), c.type);
    vertex->setStartWidth(1.5);
    // Only the curve fit vertex is given a tangent here; for all of them the flag must come back
    // as it was, so a tangent of zero stays distinct from none.
    if (c.type == AcDb::k2dCurveFitVertex) vertex->setTangent(0.5);
    AcDb2dVertex read;
    ASSERT_EQ(dxfRoundTrip(vertex.get(), &read, &db_, text), Acad::eOk);
    EXPECT_EQ(read.vertexType(), c.type);
    EXPECT_EQ(read.isTangentUsed(), vertex->isTangentUsed());
    EXPECT_EQ(read.position(), vertex->position());
    // Bulge and tangent are allowed a tiny difference after passing through text, while position
    // and width must match exactly.
    EXPECT_NEAR(read.bulge(), vertex->bulge(), 1e-15);
    EXPECT_EQ(read.startWidth(), 1.5);
    EXPECT_NEAR(read.tangent(), vertex->tangent(), 1e-12);
  }
}

}  // namespace

namespace {

TEST(Polyline2d, ConvertsToALightweightPolylineWithoutItsId) {
  // Three vertices in a closed polyline make three segments, and curveFit below adds one vertex to
  // each, which gives the 6 vertices expected of the result.
  auto pl = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, true);
  pl->setElevation(2);
  pl->setColorIndex(3);
  pl->curveFit();
  AcDbPolyline light;
  AcDbEntity* source = pl.get();
  // With false the source keeps its identity and stays usable: its length is still measured
  // afterwards, and it is converted again below.
  ASSERT_EQ(light.convertFrom(source, false), Acad::eOk);
  EXPECT_EQ(light.numVerts(), 6u);
  EXPECT_TRUE(light.isClosed());
  EXPECT_EQ(light.elevation(), 2);
  EXPECT_EQ(light.colorIndex(), 3);
  EXPECT_NEAR(lengthOf(light), lengthOf(*pl), 1e-9);
  // Passing the id on to the new polyline is refused with its own error, different from that of a
  // source that cannot be converted.
  EXPECT_EQ(light.convertFrom(source, true), Acad::eNotImplemented);
  pl->splineFit();
  // The same polyline, once spline fitted, is refused: the conversion took its curve fitted form
  // but does not take a spline.
  EXPECT_EQ(light.convertFrom(source, false), Acad::eNotApplicable);
}

}  // namespace
