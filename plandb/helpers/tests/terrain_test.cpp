/*
 * Checks how terrain points are collected from a drawing's contours, marker polylines and
 * elevation blocks, and how heights are then interpolated from such points. The TerrainPoints
 * tests fill a fresh drawing with entities on named layers, call a collecting helper and compare
 * both the points and the printed text. The TerrainHeights tests need no drawing: they pass point
 * arrays directly, and where an array holds triangles, three consecutive points make one.
 */
#include "plandb/helpers/terrain.h"

#include <gtest/gtest.h>
#include <numbers>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : list) points.append(p);
  return points;
}

class TerrainPoints : public ::testing::Test {
 protected:
  // Appends the entity on the layer; it stays open.
  void addOpen(AcDbEntity* entity, const wchar_t* layer) {
    // The layer has to exist before setLayer names it, and the entity gets its database defaults
    // first so that they cannot replace the layer chosen here.
    M_MakeLayer(layer, 7, false);
    entity->setDatabaseDefaults();
    ASSERT_EQ(entity->setLayer(layer), Acad::eOk);
    ASSERT_EQ(M_Append(entity), 1);
  }
  void add(AcDbEntity* entity, const wchar_t* layer) {
    addOpen(entity, layer);
    entity->close();
  }
  // The vertices are plan points only; the one elevation supplies the height for the whole
  // polyline.
  void addMarker(std::initializer_list<AcGePoint2d> vertices, double elevation) {
    auto* marker = new AcDbPolyline;
    unsigned int i = 0;
    for (const AcGePoint2d& v : vertices) marker->addVertexAt(i++, v);
    marker->setElevation(elevation);
    add(marker, L"DX-LSD");
  }
  void addElevationBlock(const AcGePoint3d& at, const wchar_t* tag, const wchar_t* text) {
    AcDbObjectId blockId;
    {
      // The block definition is made once per drawing: a second call finds BG by name and only
      // adds another reference. The inner scope ends the write access to the table before the
      // reference is appended.
      Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
      if (blocks->getAt(L"BG", blockId) != Acad::eOk) {
        auto* block = new AcDbBlockTableRecord;
        block->setName(L"BG");
        blocks->add(blockId, block);
        block->close();
      }
    }
    auto* reference = new AcDbBlockReference(at, blockId);
    // The reference stays open because the attribute is appended to it afterwards; both are then
    // closed by hand, the attribute first.
    addOpen(reference, L"DM-BG");
    auto* attribute = new AcDbAttribute(at, text, tag);
    ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
    attribute->close();
    reference->close();
  }

  TestDrawing drawing;
  CapturedOutput out;
};

TEST_F(TerrainPoints, ContoursAreSampledATextHeightApartFromTheirStart) {
  add(new AcDbLine({0, 0, 5}, {10, 0, 5}), L"DX-DGX");  // 10 / 3.5: 2 samples
  add(new AcDbLine({0, 9, 1}, {3, 9, 1}), L"DX-DGX");   // shorter than the step: none
  // An arc from 90 to 180 degrees: the samples start at its start parameter.
  add(new AcDbArc({0, 0, 2}, 10, std::numbers::pi / 2, std::numbers::pi), L"DX-DGX");
  AcGePoint3dArray points;
  EXPECT_EQ(M_GetLsdData(points, 1), 1);
  // The arc is 10 * pi / 2 = 15.7 long, which holds 4 whole steps of 3.5, so it adds 4 samples to
  // the first line's 2. That line's samples lie at 0 and 5, and its end at 10 is not among them.
  ASSERT_EQ(points.length(), 2 + 4);
  EXPECT_TRUE(points[0].isEqualTo({0, 0, 5}));
  EXPECT_TRUE(points[1].isEqualTo({5, 0, 5}));
  EXPECT_TRUE(points[2].isEqualTo({0, 10, 2}));
  // Between 90 and 180 degrees x is not positive; samples taken from parameter 0 would fail here.
  // The tolerance allows for the rounding of cos(pi / 2).
  for (int i = 2; i < points.length(); ++i) EXPECT_LE(points[i].x, 1e-9) << i;
  EXPECT_EQ(out.text(), L"");
}

TEST_F(TerrainPoints, ElevationMarkersGiveTheMiddleOfTheirFirstTwoVertices) {
  // A marker of a single vertex has no second one to take a middle with, so it adds no point; the
  // next one gives (0 + 2) / 2 = 1 at its elevation of 12.5.
  addMarker({{0, 0}}, 3);
  addMarker({{0, 0}, {2, 0}}, 12.5);
  AcGePoint3dArray points;
  EXPECT_EQ(M_GetLsdData(points, 1), 1);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(1, 0, 12.5));
}

TEST_F(TerrainPoints, ElevationBlocksGiveTheirTaggedHeight) {
  addElevationBlock({4, 5, 0}, L"标高", L"45.30");
  // The height comes from the attribute's text and not from the insertion point, whose z is 0
  // here. This second block has a different tag and is passed over.
  addElevationBlock({7, 7, 0}, L"高度", L"12");
  AcGePoint3dArray points;
  EXPECT_EQ(M_GetDimHgtPtData(points), 1);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(4, 5, 45.3));
}

TEST_F(TerrainPoints, NothingFoundSaysSo) {
  AcGePoint3dArray points;
  // With 0 as the last argument an empty result stays silent; with 1 it prints a message. The
  // captured text accumulates, so the final comparison also fixes the order of the two messages.
  EXPECT_EQ(M_GetLsdData(points, 0), 0);
  EXPECT_EQ(out.text(), L"");
  EXPECT_EQ(M_GetLsdData(points, 1), 0);
  EXPECT_EQ(M_GetDimHgtPtData(points), 0);
  EXPECT_EQ(out.text(), L"\n请先生成高程点或等高线!\n没有找到标高块或设计等高线!");
  EXPECT_EQ(points.length(), 0);
}

TEST(TerrainHeights, TrianglesOfPointsWithARepeatLeaveTheCallersArrayCleaned) {
  AcGePoint3dArray points = pointsOf({{4, 0, 1}, {0, 0, 2}, {0, 3, 3}, {0.00005, 0, 2}});
  AcGeIntArray faces;
  EXPECT_EQ(M_GetTrianglePts(points, faces), 1);
  // The points (0, 0) and (0.00005, 0) count as one, and the one with the larger x stays. The
  // array comes back sorted by x, and the face list, a vertex count followed by indices, refers to
  // this cleaned order and not to the one passed in.
  ASSERT_EQ(points.length(), 3);
  EXPECT_EQ(points[0], AcGePoint3d(0, 3, 3));
  EXPECT_EQ(points[1], AcGePoint3d(0.00005, 0, 2));
  EXPECT_EQ(points[2], AcGePoint3d(4, 0, 1));
  EXPECT_EQ(faces, (AcGeIntArray{3, 0, 1, 2}));
  AcGePoint3dArray triangles;
  EXPECT_EQ(M_GetTrianglePts(points, triangles), 1);
  EXPECT_EQ(triangles.length(), 3);
  // The last two points are 0.00001 apart and merge, which leaves two points and no triangle.
  AcGePoint3dArray two = pointsOf({{0, 0, 0}, {1, 1, 0}, {1, 1.00001, 0}});
  EXPECT_EQ(M_GetTrianglePts(two, faces), 0);
}

TEST(TerrainHeights, SortPtsOrdersByXThenY) {
  AcGePoint3dArray points = pointsOf({{2, 1, 0}, {1, 5, 0}, {1, 2, 0}});
  M_SortPts(points);
  EXPECT_EQ(points, pointsOf({{1, 2, 0}, {1, 5, 0}, {2, 1, 0}}));
}

TEST(TerrainHeights, TriangleListsAnswerFromTheFirstTriangleOrTheOctants) {
  // Two triangles sharing the edge (10, 0)-(0, 10).
  const AcGePoint3dArray triangles =
      pointsOf({{0, 0, 0}, {10, 0, 10}, {0, 10, 10}, {10, 0, 10}, {10, 10, 30}, {0, 10, 10}});
  double height = -1;
  AcGePoint3dArray triangle;
  int index = -7;
  // The point (5, 5) lies on the shared edge, so both triangles contain it and index 0 shows that
  // the first in the list answers.
  EXPECT_EQ(M_CalHgtByPt(triangles, AcGePoint3d(5, 5, 0), height, triangle, index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_NEAR(height, 10, 1e-9);
  EXPECT_EQ(triangle.length(), 3);
  // Only the second triangle holds (9, 9). Its plane is z = 2x + 2y - 10, which gives 26.
  EXPECT_EQ(M_CalHgtByPt(triangles, AcGePoint3d(9, 9, 0), height), 1);
  EXPECT_NEAR(height, 26, 1e-9);
  // Far away: the octant height.
  triangle.setLogicalLength(0);
  EXPECT_EQ(M_CalHgtByPt(triangles, AcGePoint3d(100, 5, 0), height, triangle, index), 1);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(triangle.length(), 0);
  double before = 99;
  // Two points are less than one triangle: the call fails and the caller's height keeps its value.
  EXPECT_EQ(M_CalHgtByPt(pointsOf({{0, 0, 0}, {1, 0, 0}}), AcGePoint3d(0, 0, 0), before), 0);
  EXPECT_EQ(before, 99);
}

TEST(TerrainHeights, TheOctantHeightInterpolatesThroughTheNearestVertex) {
  // First vertices at (0, 0, 0) west, (10, 10, 10) north-east and (10, -10, 30) south-east.
  const AcGePoint3dArray triangles = pointsOf({{0, 0, 0},
                                               {0, 1, 0},
                                               {1, 0, 0},
                                               {10, 10, 10},
                                               {0, 1, 0},
                                               {1, 0, 0},
                                               {10, -10, 30},
                                               {0, 1, 0},
                                               {1, 0, 0}});
  // Only the first vertex of each triangle takes part. Were (1, 0, 0) counted, it would be nearest
  // to the query at a distance of 3, and the line from it to (10, 0, 20) would give about 6.7.
  double height = 0;
  EXPECT_EQ(plandb::M_HeightByOctants(triangles, AcGePoint3d(4, 0, 0), height), 1);
  // Through (0, 0, 0) to the middle of the other two, (10, 0, 20): 4 of 10 along.
  EXPECT_NEAR(height, 8, 1e-9);
  AcGePoint3dArray none;
  EXPECT_EQ(plandb::M_HeightByOctants(none, AcGePoint3d(4, 0, 0), height), 0);
}

TEST(TerrainHeights, PointListHeightsCleanTheTinPoints) {
  AcGePoint3dArray tin = pointsOf({{0, 0, 10}, {10, 0, 20}, {0, 10, 30}, {0, 0, 10}});
  AcGePoint3dArray queries = pointsOf({{2, 2, 0}, {50, 50, 0}});
  EXPECT_EQ(M_CalHgtByPtNoBar(tin, queries), 1);
  EXPECT_EQ(tin.length(), 3);
  // The three points left span the plane z = 10 + x + 2y, so (2, 2) gets 16.
  EXPECT_NEAR(queries[0].z, 16, 1e-9);
  // A query outside the triangles is marked with -1; this call does not fall back on the octants.
  EXPECT_EQ(queries[1].z, -1.0);
  // Reset so that the 16 checked below can only come from the second call.
  queries[0].z = 0;
  EXPECT_EQ(M_CalHgtByPt(tin, queries), 1);
  EXPECT_NEAR(queries[0].z, 16, 1e-9);
}

}  // namespace
