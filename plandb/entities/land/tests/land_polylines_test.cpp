// The parcel's outlines as polylines: builders, snapping, intersections, label points, block
// extents.
#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/gi/capture.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

using landtest::points;
using landtest::rectangle;
using landtest::zeros;

// Holds one parcel, fresh for each test. point() turns the getters' out-parameter into a return
// value, so an expectation can name the getter, as in point(&AcdbPxaLand::basept).
class LandPolylines : public ::testing::Test {
 protected:
  void SetUp() override { landtest::registerLand(); }
  AcGePoint3d point(Acad::ErrorStatus (AcdbPxaLand::*get)(AcGePoint3d&) const) const {
    AcGePoint3d p;
    (land.*get)(p);
    return p;
  }
  AcdbPxaLand land;
};

// The two builders differ in their minimum: M_GetOutPline accepts two vertices, M_GetZareaPline
// needs three. Both answer null when there are fewer bulges than points, as with 3 points and 2
// bulges.
TEST_F(LandPolylines, BuildersRefuseCountsThatDoNotFit) {
  struct Case {
    const char* what;
    AcGePoint2dArray pts;
    int bulges;
    bool outline, zarea;
  };
  const Case cases[] = {
      {"two points", points({{0, 0}, {10, 0}}), 2, true, false},
      {"three points", points({{0, 0}, {10, 0}, {0, 10}}), 3, true, true},
      {"one point", points({{0, 0}}), 1, false, false},
      {"bulges short", points({{0, 0}, {10, 0}, {0, 10}}), 2, false, false},
  };
  for (const Case& c : cases) {
    AcdbPxaLand parcel;
    parcel.setOutpts(c.pts, zeros(c.bulges));
    parcel.setZareapts(c.pts, zeros(c.bulges));
    // The builders hand over a new polyline that the caller must delete.
    std::unique_ptr<AcDbPolyline> outline(parcel.M_GetOutPline());
    std::unique_ptr<AcDbPolyline> zarea(parcel.M_GetZareaPline());
    EXPECT_EQ(outline != nullptr, c.outline) << c.what;
    EXPECT_EQ(zarea != nullptr, c.zarea) << c.what;
    if (outline) {
      EXPECT_TRUE(outline->isClosed());
      EXPECT_EQ(outline->numVerts(), static_cast<unsigned>(c.pts.length()));
    }
  }
}

TEST_F(LandPolylines, OutlineKeepsItsArcs) {
  AcGeDoubleArray bulges = zeros(4);
  // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees. Bulge 1
  // belongs to the edge from vertex 1 to vertex 2, (100, 0) to (100, 50).
  bulges[1] = 1.0;  // a half circle bulging out of the right side
  land.setOutpts(rectangle(0, 0, 100, 50), bulges);
  std::unique_ptr<AcDbPolyline> outline(land.M_GetOutPline());
  ASSERT_TRUE(outline);
  double area = 0;
  ASSERT_EQ(outline->getArea(area), Acad::eOk);
  // The chord of 50 gives a radius of 25, so the half circle adds about 981.75 to the rectangle's
  // 5000.
  EXPECT_NEAR(area, 100 * 50 + M_PI * 25 * 25 / 2, 1e-6);
}

TEST_F(LandPolylines, OneHolePolylinePerGroup) {
  land.setInpts(points({{10, 10}, {20, 10}, {20, 20}, {40, 40}, {50, 40}, {50, 50}, {40, 50}}),
                zeros(7));
  AcGeIntArray nums;
  // Each group is a count followed by that many indices into the hole points: 3 with 0 to 2 is the
  // triangle, 4 with 3 to 6 the square.
  for (int n : {3, 0, 1, 2, 4, 3, 4, 5, 6}) nums.append(n);
  land.setInnums(nums);
  AcDbVoidPtrArray holes;
  ASSERT_EQ(land.M_GetInnerPlines(holes), 1);
  ASSERT_EQ(holes.length(), 2);
  // The array carries untyped pointers, so each polyline is cast back and given an owner here.
  std::unique_ptr<AcDbPolyline> first(static_cast<AcDbPolyline*>(holes[0]));
  std::unique_ptr<AcDbPolyline> second(static_cast<AcDbPolyline*>(holes[1]));
  EXPECT_EQ(first->numVerts(), 3u);
  EXPECT_EQ(second->numVerts(), 4u);
  double area = 0;
  second->getArea(area);
  // The square from (40, 40) to (50, 50) has area 100, which shows that the second group takes its
  // own points and not the first ones.
  EXPECT_NEAR(area, 100, 1e-9);

  AcdbPxaLand none;
  AcDbVoidPtrArray nothing;
  EXPECT_EQ(none.M_GetInnerPlines(nothing), 0);
  EXPECT_EQ(nothing.length(), 0);
}

TEST_F(LandPolylines, IntersectionsAndSnapsComeFromOutlineAndHoles) {
  land.setOutpts(rectangle(0, 0, 100, 100), zeros(4));
  land.setInpts(rectangle(40, 40, 60, 60), zeros(4));
  AcGeIntArray nums;
  for (int n : {4, 0, 1, 2, 3}) nums.append(n);
  land.setInnums(nums);
  AcDbLine across(AcGePoint3d(-10, 50, 0), AcGePoint3d(110, 50, 0));
  AcGePoint3dArray cuts;
  ASSERT_EQ(land.intersectWith(&across, AcDb::kOnBothOperands, cuts), Acad::eOk);
  // Two cuts lie on the outline, at x = 0 and 100, and two on the hole, at 40 and 60.
  ASSERT_EQ(cuts.length(), 4);
  std::vector<double> xs;
  for (const AcGePoint3d& p : cuts) xs.push_back(p.x);
  // Sorted first, so that the test does not depend on the order in which the cuts are found.
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], 0, 1e-9);
  EXPECT_NEAR(xs[1], 40, 1e-9);
  EXPECT_NEAR(xs[2], 60, 1e-9);
  EXPECT_NEAR(xs[3], 100, 1e-9);

  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  ASSERT_EQ(land.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(),
                                snaps, geomIds),
            Acad::eOk);
  EXPECT_GE(snaps.length(), 8);  // the corners of the outline and of the hole

  AcdbPxaLand empty;
  AcGePoint3dArray none;
  // With neither outline nor holes both calls must append nothing; their status is not checked.
  empty.intersectWith(&across, AcDb::kOnBothOperands, none);
  empty.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), none,
                       geomIds);
  EXPECT_EQ(none.length(), 0);
}

TEST_F(LandPolylines, BasePointOfARectangleWithNameAndShareAroundIt) {
  land.setOutpts(rectangle(0, 0, 100, 50), zeros(4));
  land.setTextHeight(3.5);
  ASSERT_EQ(land.M_CalBasePt(), 1);
  // The samples' mean is (40, 20) (vertex 0 counts twice); every chord through it that crosses
  // the rectangle ties at a clearance of 25, on y = 25.
  const AcGePoint3d base = point(&AcdbPxaLand::basept);
  EXPECT_NEAR(base.y, 25, 1e-6);
  // This is the distance to the nearest side. At a height of 50 it cannot exceed 25, and any x
  // from 25 to 75 reaches that, so x itself is not pinned down.
  EXPECT_NEAR(std::min({base.x, 100 - base.x, base.y, 50 - base.y}), 25, 1e-6);
  // Name and share stand 2.5 text heights above and below the base point: 2.5 * 3.5 = 8.75.
  EXPECT_NEAR(point(&AcdbPxaLand::namept).y - base.y, 8.75, 1e-9);
  EXPECT_NEAR(base.y - point(&AcdbPxaLand::sharept).y, 8.75, 1e-9);
  EXPECT_EQ(point(&AcdbPxaLand::rgixpt), base);
  EXPECT_EQ(point(&AcdbPxaLand::gasfirept), base);
}

TEST_F(LandPolylines, BasePointOfAnLShapeLiesInsideIt) {
  // The mean of the L's samples lies in its missing corner.
  land.setOutpts(points({{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}}), zeros(6));
  // With vertex 0 counted twice the mean is 220 / 7, about 31.4 in both x and y, while the arms
  // are only 10 wide. The mean itself can therefore not serve as the base point.
  ASSERT_EQ(land.M_CalBasePt(), 1);
  const AcGePoint3d base = point(&AcdbPxaLand::basept);
  EXPECT_EQ(land.M_IsInOutPline(base), 1) << base.x << "," << base.y;
}

TEST_F(LandPolylines, InsideTestsFollowArcEdges) {
  // A square whose top edge bulges up into a half circle over (0, 10)-(10, 10).
  AcGeDoubleArray bulges = zeros(4);
  // Bulge 2 belongs to the edge from (10, 10) to (0, 10). Its arc has radius 5 around (5, 10) and
  // tops out at y = 15, so 14 is inside and 15.5 outside.
  bulges[2] = 1;
  land.setOutpts(points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), bulges);
  EXPECT_EQ(land.M_IsInOutPline(AcGePoint3d(5, 14, 0)), 1);  // above the chord, inside the arc
  EXPECT_EQ(land.M_IsInOutPline(AcGePoint3d(5, 15.5, 0)), 0);
  // The array overload answers 1 only if all points are inside; in the next call (11, 9), past the
  // side at x = 10, is enough to turn it to 0.
  EXPECT_EQ(land.M_IsInOutPline(points({{5, 14}, {1, 1}, {9, 9}})), 1);
  EXPECT_EQ(land.M_IsInOutPline(points({{5, 14}, {1, 1}, {11, 9}})), 0);
}

TEST_F(LandPolylines, WithoutOutlineTheBasePointStays) {
  // A failed calculation must not overwrite a point set earlier, its z included.
  land.setBasept(AcGePoint3d(7, 8, 9));
  EXPECT_EQ(land.M_CalBasePt(), 0);
  EXPECT_EQ(point(&AcdbPxaLand::basept), AcGePoint3d(7, 8, 9));
}

TEST_F(LandPolylines, IndexBlockExtentsComeFromItsPolylinesOnly) {
  AcDbDatabase db;
  landtest::WorkingDatabase working(&db);
  auto makeBlock = [&](const wchar_t* name, bool withPolyline) {
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    table->add(id, block);
    // The line spans (-100, -100) to (100, 100), so the extents would grow visibly if lines were
    // counted.
    auto* line = new AcDbLine(AcGePoint3d(-100, -100, 0), AcGePoint3d(100, 100, 0));
    block->appendAcDbEntity(line);
    // Once appended, the entity belongs to the database: it is closed, not deleted.
    line->close();
    if (withPolyline) {
      auto* frame = new AcDbPolyline;
      frame->addVertexAt(0, AcGePoint2d(0, 0));
      frame->addVertexAt(1, AcGePoint2d(30, 12));
      block->appendAcDbEntity(frame);
      frame->close();
    }
    // Closed before the id is used, so that the parcel can open the block itself.
    block->close();
    return id;
  };
  land.setRgixBlockId(makeBlock(L"IDX", true));
  ASSERT_EQ(land.M_UpdateMinMaxPt(), Acad::eOk);
  EXPECT_EQ(point(&AcdbPxaLand::rgixminpt), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(point(&AcdbPxaLand::rgixmaxpt), AcGePoint3d(30, 12, 0));

  AcdbPxaLand unmeasured;
  unmeasured.setRgixBlockId(makeBlock(L"LINES", false));
  // A block without polylines gives no extents; z then reads -1, against 0 for the measured block
  // above.
  unmeasured.M_UpdateMinMaxPt();
  AcGePoint3d lower;
  unmeasured.rgixminpt(lower);
  EXPECT_EQ(lower.z, -1);  // the link line stays hidden
}

}  // namespace

namespace {

// The primitives a temporary picture of the parcel draws.
AcGiDisplayList tempPicture(const AcdbPxaLand& land, int (AcdbPxaLand::*draw)(AcGiWorldDraw*) const,
                            int& result) {
  // The capture records into this list whatever the draw method sends to its world draw. The
  // method comes in as a member pointer, so one helper serves both the edge and the fill tests,
  // and its return value leaves through result.
  AcGiDisplayList list;
  AcGiCapture capture(list);
  result = (land.*draw)(&capture.worldDraw());
  return list;
}

TEST(LandTempDrawing, SetbackEdgeOfTheLastVertexClosesBackToTheFirst) {
  landtest::registerLand();
  AcdbPxaLand land;
  land.setOutpts(rectangle(0, 0, 100, 50), zeros(4));
  AcGeDoubleArray dists = zeros(4);
  land.setOffdists(dists);
  // Edges count from 0, so 3 is the one leaving the last vertex, (0, 50), and its end wraps around
  // to vertex 0.
  land.setBackLineItem(3);
  int result = 0;
  AcGiDisplayList list = tempPicture(land, &AcdbPxaLand::M_DrawTempOutLine, result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto* edge = acgiShapeIf<AcGiPlinePrimitive>(list.primitives[0].shape);
  ASSERT_NE(edge, nullptr);
  ASSERT_EQ(edge->points.size(), 2u);
  EXPECT_EQ(edge->points[0], AcGePoint3d(0, 50, 0));
  EXPECT_EQ(edge->points[1], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(edge->startWidths[0], 4.0);
  EXPECT_EQ(list.primitives[0].traits->color.colorIndex(), 1);

  land.setBackLineItem(4);  // no such edge
  list = tempPicture(land, &AcdbPxaLand::M_DrawTempOutLine, result);
  // result still held 1 from the first call, so this 0 was written by the second.
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(list.primitives.empty());
}

TEST(LandTempDrawing, GrossAreaFillPrefersTheGrossOutline) {
  landtest::registerLand();
  AcdbPxaLand land;
  land.setOutpts(rectangle(0, 0, 100, 50), zeros(4));
  // This outline lies 10 outside the other on each side, so the extents tell which one was filled:
  // -10 and 60 here, 0 and 50 for the plain outline.
  land.setZareapts(rectangle(-10, -10, 110, 60), zeros(4));
  int result = 0;
  AcGiDisplayList list = tempPicture(land, &AcdbPxaLand::M_DrawTempOutHatch, result);
  EXPECT_EQ(result, 1);
  ASSERT_FALSE(list.primitives.empty());
  AcDbExtents drawn;
  for (const AcGiPrimitive& p : list.primitives) {
    EXPECT_EQ(p.traits->color.red(), 247);
    // A fill may arrive as polygons or as shells; the vertices of both are gathered, so the check
    // does not depend on which.
    if (const auto* polygon = acgiShapeIf<AcGiPolygonPrimitive>(p.shape))
      for (const AcGePoint3d& v : polygon->points) drawn.addPoint(v);
    if (const auto* shell = acgiShapeIf<AcGiShellPrimitive>(p.shape))
      for (const AcGePoint3d& v : shell->vertices) drawn.addPoint(v);
  }
  EXPECT_NEAR(drawn.minPoint().x, -10, 1e-9);
  EXPECT_NEAR(drawn.maxPoint().y, 60, 1e-9);

  AcdbPxaLand empty;
  list = tempPicture(empty, &AcdbPxaLand::M_DrawTempOutHatch, result);
  // Unlike M_DrawTempOutLine with a missing edge, the fill answers 1 even when there is nothing to
  // draw.
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(list.primitives.empty());
}

}  // namespace
