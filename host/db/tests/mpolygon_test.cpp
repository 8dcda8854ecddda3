// Multi-polygons: loops with bulges and their directions, the fill and outlines they draw and
// explode into, transforms, and filing through drawing files and DXF.
#include "host/db/mpolygon.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/tests/owned_entities.h"
#include "host/db/tests/roundtrip.h"
#include "host/ge/plane.h"

namespace {

// A 10 x 10 square with a round bulge on its top edge, and a 2 x 2 hole.
AcDbMPolygon* squareWithHole() {
  // The caller owns the result: two tests hold it in a unique_ptr and the third hands it to the
  // database.
  auto* polygon = new AcDbMPolygon;
  AcGePoint2dArray outer, inner;
  AcGeDoubleArray outerBulges, none;
  for (AcGePoint2d p :
       {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
    outer.append(p);
  // One bulge for each vertex, for the edge that starts there. The third belongs to the edge from
  // (10, 10) to (0, 10); a bulge of 1 is a half circle, here of radius 5.
  for (double b : {0.0, 0.0, 1.0, 0.0}) outerBulges.append(b);
  for (AcGePoint2d p : {AcGePoint2d(4, 4), AcGePoint2d(6, 4), AcGePoint2d(6, 6), AcGePoint2d(4, 6)})
    inner.append(p);
  // The outline goes in first, so the tests find it at index 0 and the hole at index 1. The hole's
  // empty bulge array means straight edges.
  polygon->appendMPolygonLoop(outer, outerBulges);
  polygon->appendMPolygonLoop(inner, none);
  return polygon;
}

TEST(MPolygon, ALoopInsideAnExteriorIsAHoleAndTheAreaCountsTheBulges) {
  std::unique_ptr<AcDbMPolygon> polygon(squareWithHole());
  AcDb::LoopDirection direction;
  // No direction was given when the loops were appended, so the interior one has to follow from
  // where the loop lies.
  ASSERT_EQ(polygon->getLoopDirection(1, direction), Acad::eOk);
  EXPECT_EQ(direction, AcDb::kInterior);
  double area = 0;
  ASSERT_EQ(polygon->getArea(area), Acad::eOk);
  // The square less the hole plus the half circle: 100 - 4 + 39.27, about 135.27.
  EXPECT_NEAR(area, 100 - 4 + M_PI * 25 / 2, 1e-6);
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  // With two loops, index 2 is the first one out of range.
  EXPECT_EQ(polygon->getMPolygonLoopAt(2, vertices, bulges), Acad::eInvalidIndex);
  AcGePoint2dArray two;
  // Two points enclose no area, so the loop is refused.
  two.append({0, 0});
  two.append({1, 0});
  EXPECT_EQ(polygon->appendMPolygonLoop(two, bulges), Acad::eInvalidInput);

  OwnedEntities parts;
  ASSERT_EQ(polygon->explode(parts.items), Acad::eOk);
  // One hatch for the fill, then an outline for each of the two loops.
  ASSERT_EQ(parts.items.length(), 3);
  EXPECT_NE(parts.at<AcDbHatch>(0), nullptr);
  EXPECT_NE(parts.at<AcDbPolyline>(1), nullptr);
}

TEST(MPolygon, AMirrorKeepsItsShapeAndArea) {
  std::unique_ptr<AcDbMPolygon> polygon(squareWithHole());
  // The plane's normal is the x axis, so x changes sign and the square spans -10 to 0. The winding
  // turns round as well: mirrored vertices with the old bulge sign would dent the top edge,
  // leaving the highest y at 10 instead of 15.
  ASSERT_EQ(polygon->transformBy(
                AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))),
            Acad::eOk);
  double area = 0;
  ASSERT_EQ(polygon->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 96 + M_PI * 25 / 2, 1e-6);
  AcDbExtents box;
  ASSERT_EQ(polygon->getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR(box.minPoint().x, -10, 1e-9);
  EXPECT_NEAR(box.maxPoint().y, 15, 1e-9) << "the bulge still rises above the top";
}

TEST(MPolygon, ComesBackFromADrawingFileAndDxf) {
  AcDbDatabase db;
  // The raw pointer passes to the database here, which is why this test does not hold the polygon
  // itself.
  ASSERT_FALSE(appendToModelSpace(db, squareWithHole()).isNull());
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  std::string first, second;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&loaded, first, written), Acad::eOk);
  EXPECT_EQ(written.written[L"MPOLYGON"], 1);
  AcDbDatabase read;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&read, first, report), Acad::eOk);
  EXPECT_EQ(report.read[L"MPOLYGON"], 1)
      << std::string(report.message.begin(), report.message.end());
  ASSERT_EQ(acdbWriteDxf(&read, second, written), Acad::eOk);
  EXPECT_TRUE(first == second) << "the second save differs";
  for (AcDbDatabase* back : {&loaded, &read}) {
    Opened<AcDbBlockTableRecord> model(back->modelSpaceId(), AcDb::kForRead);
    Opened<AcDbMPolygon> polygon(model->entityIds()[0], AcDb::kForRead);
    ASSERT_TRUE(polygon);
    ASSERT_EQ(polygon->numMPolygonLoops(), 2);
    AcDb::LoopDirection direction;
    polygon->getLoopDirection(1, direction);
    EXPECT_EQ(direction, AcDb::kInterior);
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    ASSERT_EQ(polygon->getMPolygonLoopAt(0, vertices, bulges), Acad::eOk);
    // Index 2 is the bulged top edge, so this also shows that the bulges kept their order.
    EXPECT_DOUBLE_EQ(bulges[2], 1.0);
  }
}

}  // namespace
