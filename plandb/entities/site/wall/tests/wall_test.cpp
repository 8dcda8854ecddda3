// The retaining wall: setters, record, DXF, listing, plan dashes, 3D faces, explode, grips,
// transformation, snaps and intersections.
#include "plandb/entities/site/wall/wall.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/extents.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polyline3d.h"
#include "host/ge/plane.h"
#include "host/gi/displaylist.h"
#include "host/gi/mapper.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/wall/wall_layout.h"
#include "plandb/helpers/render_materials.h"

namespace {

using areas_test::points3d;
using areas_test::row;
using T = AcDbDwgItemType;

// Each test gets its own drawing. The explode test counts the entities in its database before and
// after.
class Wall : public ::testing::Test {
 protected:
  drafting_test::Drawing drawing;
};

// Segments of 10 and 30 give different dash counts, and the last vertex is higher than the others,
// so tests can tell vertex heights from the wall's elevation.
AcGePoint3dArray threeVertices() { return points3d({{0, 0, 2}, {10, 0, 2}, {10, 30, 3}}); }

// dist and offset stop at 0.0001 and the line width at 0, while the elevation may be negative. The
// same wall is then written and read back, so the limited values must survive the record.
TEST_F(Wall, SettersRecordAndListing) {
  AcdbPxaxgWall wall;
  wall.setDist(0);
  wall.setLnwidth(-1);
  wall.setOffset(-2);
  wall.setElev(-3);
  double v = 0;
  wall.dist(v);
  EXPECT_EQ(v, 0.0001);
  wall.lnwidth(v);
  EXPECT_EQ(v, 0);
  wall.offset(v);
  EXPECT_EQ(v, 0.0001);
  wall.elev(v);
  EXPECT_EQ(v, -3);
  // Holds a point beforehand, to show that getVertexs replaces the contents.
  AcGePoint3dArray got = points3d({{9, 9, 9}});
  EXPECT_EQ(wall.setVertexs(threeVertices()), 1);
  EXPECT_EQ(wall.getVertexs(got), 1);
  EXPECT_EQ(got, threeVertices());

  // A second wall, because the listing must show the defaults that the setters above have already
  // changed.
  AcdbPxaxgWall fresh;
  drafting_test::expectListingEndsWith(
      fresh, row(L"挡土墙标高", L"0.00", L"线条宽度", L"0.80") +
                 row(L"偏移距离", L"1.60", L"虚线划长度", L"2.00") +
                 row(L"挡土墙材质", L"\"\"") + L"\n");

  // The record's order: version, vertex count, 3D points, four doubles and the material id.
  std::vector<T> items = {T::kUInt16, T::kUInt32, T::kPoint3d, T::kPoint3d, T::kPoint3d};
  drafting_test::repeat(items, {T::kDouble}, 4);
  items.push_back(T::kHardPointerId);
  EXPECT_EQ(drafting_test::recordItems(wall), items);
  RecordingDwgFiler out;
  wall.dwgOutFields(&out);
  Acad::ErrorStatus status;
  auto read = drafting_test::readRecord<AcdbPxaxgWall>(out, status);
  ASSERT_EQ(status, Acad::eOk);
  EXPECT_EQ(read->data().vertices, threeVertices());
  EXPECT_EQ(read->data().dist, 0.0001);
  EXPECT_EQ(read->data().elev, -3);
}

// A record with a newer version, a version 0 that has items, or a count the data cannot fill is
// refused with eMakeMeProxy, and the wall stays without vertices. An empty version 0 record is
// accepted.
TEST_F(Wall, NewerDamagedAndVersionZeroRecords) {
  struct Case {
    const char* what;
    Adesk::UInt16 version;
    Adesk::UInt32 count;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {{"version 2", 2, 1, Acad::eMakeMeProxy},
                        {"version 0 with items", 0, 1, Acad::eMakeMeProxy},
                        {"a count past the record", 1, 50000000, Acad::eMakeMeProxy},
                        {"version 1", 1, 1, Acad::eOk}};
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    drafting_test::startRecord<AcdbPxaxgWall>(f, c.version);
    f.writeUInt32(c.count);
    f.writePoint3d({5, 5, 5});
    for (double d : {1.0, 0.5, -2.0, 1.0}) f.writeDouble(d);  // a stored dist below 0 stays
    f.writeHardPointerId(AcDbHardPointerId());
    Acad::ErrorStatus status;
    auto wall = drafting_test::readRecord<AcdbPxaxgWall>(f, status);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(wall->data().vertices.length(), c.status == Acad::eOk ? 1 : 0) << c.what;
    if (c.status == Acad::eOk) {
      // Reading does not apply the setter's floor of 0.0001, so code that uses dist must cope with
      // values of 0 and below.
      EXPECT_EQ(wall->data().dist, -2.0);
    }
  }
  RecordingDwgFiler empty;
  drafting_test::startRecord<AcdbPxaxgWall>(empty, 0);
  Acad::ErrorStatus status;
  drafting_test::readRecord<AcdbPxaxgWall>(empty, status);
  EXPECT_EQ(status, Acad::eOk);
  drafting_test::expectProxyKeptByteForByte(new drafting_test::NewerRecord<AcdbPxaxgWall>);
}

// A segment is divided into a gap of one unit, then a dash of two, repeated and closed by a last
// gap, so n dashes take 3n + 1 units. A length of 30 with 4 dashes has units of 30 / 13, about
// 2.31; a fifth dash would shrink them to 1.875, less than dist. 7.9 is too short even for one, as
// 7.9 / 4 is below 2.
TEST_F(Wall, DashesOfASegment) {
  struct Case {
    double length, dist;
    int dashes;
    double unit;
  };
  const Case cases[] = {{10, 2, 1, 2.5},
                        {30, 2, 4, 30.0 / 13},
                        {7.9, 2, 0, 0},
                        {10, 0, 0, 0},
                        {10, -1, 0, 0},
                        {10, std::nan(""), 0, 0},
                        {10, INFINITY, 0, 0}};
  for (const Case& c : cases) {
    const auto dashes =
        plandb::wall::segmentDashes({0, 0, 7}, {c.length, 0, 7}, c.dist, 1.6);
    // Fatal, as the loop indexes the dashes up to the expected count.
    ASSERT_EQ(static_cast<int>(dashes.size()), c.dashes) << c.length << " " << c.dist;
    for (int k = 0; k < c.dashes; ++k) {
      const auto& [from, to] = dashes[static_cast<std::size_t>(k)];
      // Dash k starts after k groups of three units and one gap. With a unit of 30 / 13 the second
      // dash runs from 4 to 6 units, about 9.23 to 13.85.
      EXPECT_NEAR(from.x, 3 * k * c.unit + c.unit, 1e-9);
      EXPECT_NEAR(to.x, from.x + 2 * c.unit, 1e-9);
      EXPECT_NEAR(from.y, -1.6, 1e-9);  // to the right of the segment
      // The segment was given at z 7, but the dashes lie in the plan at 0.
      EXPECT_EQ(from.z, 0);
    }
  }
}

TEST_F(Wall, ThePlanTheBodyAndTheExplode) {
  AcdbPxaxgWall wall;
  wall.setVertexs(threeVertices());
  const AcGiDisplayList plan = drafting_test::displayList(&wall);
  ASSERT_GE(plan.primitives.size(), 2u);
  const auto* line = acgiShapeIf<AcGiPlinePrimitive>(plan.primitives[0].shape);
  ASSERT_TRUE(line);
  // The first primitive is the wall's line, drawn with the default line width. The dashes follow
  // it.
  EXPECT_EQ(line->startWidth(0), 0.8);
  // One dash on the 10 long segment, four on the 30 long one.
  EXPECT_EQ(plan.primitives.size(), 1u + 1 + 4);

  AcDbHardPointerId stone;
  ASSERT_EQ(M_AddNonMat(CString(L"毛石"), 0x808080, stone), 1);
  wall.setMaterialId(stone);
  for (AcGiRegenType regen : {kAcGiHideOrShadeCommand, kAcGiShadedDisplay}) {
    const AcGiDisplayList body = drafting_test::displayList(&wall, false, regen);
    ASSERT_EQ(body.primitives.size(), 1u) << regen;
    const auto* shell = acgiShapeIf<AcGiShellPrimitive>(body.primitives[0].shape);
    ASSERT_TRUE(shell);
    // 16 vertices for the two segments, all in a single shell.
    EXPECT_EQ(shell->vertices.size(), 2u * 2 * 4);
    EXPECT_EQ(body.primitives[0].traits->materialId, AcDbObjectId(stone));
    EXPECT_EQ(body.primitives[0].traits->marker, 1);
    // The top lies 0.01 above the vertex height of 2, while the foot is at the wall's elevation,
    // whatever height the vertices have.
    EXPECT_NEAR(shell->vertices[0].z, 2.01, 1e-12);
    EXPECT_EQ(shell->vertices[2].z, 0);  // the wall elevation
    // The mapper is checked for the shaded display alone, as the loop's other regeneration type
    // makes no promise about it here.
    if (regen == kAcGiShadedDisplay) {
      ASSERT_TRUE(body.primitives[0].traits->mapper);
      EXPECT_EQ(body.primitives[0].traits->mapper->projection(), AcGiMapper::kBox);
    }
  }
  // A zero-length segment adds no faces.
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  // Both ends are the same point, so there is no direction to build a face along.
  plandb::wall::addSegmentFaces({1, 1, 0}, {1, 1, 0}, 5, vertices, faces);
  EXPECT_TRUE(vertices.isEmpty());

  // Explode: one closed 3D polyline through the three vertices.
  const auto made = areas_test::exploded(wall);
  ASSERT_EQ(made.size(), 1u);
  const auto* poly = AcDb3dPolyline::cast(made[0].get());
  ASSERT_TRUE(poly);
  EXPECT_TRUE(poly->isClosed());
  double endParam = 0;
  poly->getEndParam(endParam);
  EXPECT_EQ(endParam, 3);  // three vertices, closed
  // Meshes: one with a null target, none with one.
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  wall.M_Explode(&target);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  wall.M_Explode(nullptr);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before + 1);
  // Fewer than two vertices: nothing.
  AcdbPxaxgWall lone;
  lone.setVertexs(points3d({{0, 0, 0}}));
  EXPECT_TRUE(drafting_test::displayList(&lone).primitives.empty());
  EXPECT_TRUE(areas_test::exploded(lone).empty());
}

// The checks run in sequence on one wall: the stretch undoes the grip move, so the transformations
// start from the original vertices again.
TEST_F(Wall, GripsTransformsSnapsAndIntersections) {
  AcdbPxaxgWall wall;
  wall.setVertexs(threeVertices());
  wall.setElev(-1);
  AcDbIntArray index;
  index.append(1);
  // There is no vertex 7, and the move must skip it without failing.
  index.append(7);
  wall.moveGripPointsAt(index, AcGeVector3d(1, 2, 5));
  // The offset's z of 5 is ignored: the vertex keeps its height of 2.
  EXPECT_EQ(wall.data().vertices[1], AcGePoint3d(11, 2, 2));
  wall.moveStretchPointsAt(index, AcGeVector3d(-1, -2, 5));
  EXPECT_EQ(wall.data().vertices[1], AcGePoint3d(10, 0, 2));
  wall.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
  // A move straight up changes nothing, because vertex heights do not follow a transformation.
  EXPECT_EQ(wall.data().vertices, threeVertices());
  wall.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
  // x and y double while the height stays 3. The offset, line width and dash length keep their
  // values too.
  EXPECT_EQ(wall.data().vertices[2], AcGePoint3d(20, 60, 3));
  EXPECT_EQ(wall.data().offset, 1.6);
  EXPECT_EQ(wall.data().lnwidth, 0.8);
  EXPECT_EQ(wall.data().dist, 2.0);
  AcDbExtents extents;
  wall.getGeomExtents(extents);
  // The lowest point is the wall's elevation of -1, and the highest is the top vertex at 3.
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(0, 0, -1));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(20, 60, 3));

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  wall.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(19, 1, 0), AcGePoint3d::kOrigin,
                      AcGeMatrix3d(), snaps, ids);
  // The snap point lies at z 0 although its vertex is at 2.
  EXPECT_TRUE(snaps.contains(AcGePoint3d(20, 0, 0)));

  // Intersections along a flat wall's segments.
  wall.setVertexs(points3d({{0, 0, 2}, {20, 0, 2}, {20, 60, 2}}));
  AcGePoint3dArray points;
  EXPECT_EQ(wall.intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
  EXPECT_EQ(static_cast<int>(Acad::eNullEntityPointer), 20);
  // This line follows y = x - 10, so it meets the first segment at (10, 0) and the second at (20,
  // 10).
  AcDbLine across(AcGePoint3d(5, -5, 2), AcGePoint3d(30, 20, 2));
  EXPECT_EQ(wall.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 2);
  // Emptied so that the second count covers the plane version's points alone.
  points.setLogicalLength(0);
  EXPECT_EQ(wall.intersectWith(&across, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points),
            Acad::eOk);
  EXPECT_EQ(points.length(), 2);
}

}  // namespace
