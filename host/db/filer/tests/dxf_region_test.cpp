// Regions through DXF: their loops written as their proxy graphics and read back from them,
// outer loops, holes and islands, arcs, tilted planes and extended data kept; another program's
// region, whose loops only its modeler data holds, comes in empty and is told.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/rx/resbuf.h"

namespace dxf_region_test {

// A closed square polyline of side `size` at (x, y), in the plane of `normal`.
AcDbPolyline* square(double x, double y, double size, AcGeVector3d normal = AcGeVector3d::kZAxis,
                     double bulge = 0) {
  auto* outline = new AcDbPolyline;
  // Corners run counterclockwise from the lower left and are 2D points in the polyline's own
  // plane, so for a tilted normal x and y measure along that plane's axes, not the world's.
  const AcGePoint2d corners[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  // A bulge belongs to the side leaving its vertex, so this one curves the right side, from (x +
  // size, y) up to (x + size, y + size). A positive bulge on a counterclockwise outline swells
  // outward; 0.6 gives an arc of 4 * atan(0.6), about 124 degrees.
  for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i], i == 1 ? bulge : 0);
  outline->setClosed(true);
  outline->setNormal(normal);
  return outline;
}

// The region of the first curve, then each other one's united or subtracted in turn (ops[i] for
// curve i + 1); the curves are deleted.
std::unique_ptr<AcDbRegion> regionOf(const std::vector<AcDbCurve*>& curves,
                                     const std::vector<AcDb::BoolOperType>& ops) {
  std::unique_ptr<AcDbRegion> region;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // Each curve goes in alone, so each call is expected to give one region, taken from out[0] and
    // owned here from then on.
    AcDbVoidPtrArray in, out;
    in.append(curves[i]);
    EXPECT_EQ(AcDbRegion::createFromCurves(in, out), Acad::eOk);
    // Deleting the curves here lets the case table hold bare pointers, but it also means a case
    // can be run only once.
    delete curves[i];
    std::unique_ptr<AcDbRegion> made(static_cast<AcDbRegion*>(out[0]));
    // The first region is the base and uses no operation, so ops is one shorter than curves. For
    // the island case: 30 x 30 less 20 x 20 plus 10 x 10 gives 900 - 400 + 100 = 600.
    if (!region)
      region = std::move(made);
    else
      EXPECT_EQ(region->booleanOper(ops[i - 1], made.get()), Acad::eOk);
  }
  return region;
}

// What is compared before and after the round trip. Area and perimeter together catch a hole read
// back as an outer loop, which would leave the perimeter alone but change the area.
struct Shape {
  double area = 0, perimeter = 0;
  AcGeVector3d normal;
  int loops = 0;
};

Shape shapeOf(const AcDbRegion& region) {
  Shape shape;
  region.getArea(shape.area);
  region.getPerimeter(shape.perimeter);
  shape.normal = region.normal();
  shape.loops = static_cast<int>(region.geometry().explode().size());
  return shape;
}

// After the append the database owns the entity, so it is closed and not deleted; callers go on
// with the id.
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

std::vector<AcDbObjectId> regionsOf(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : model->entityIds())
    if (Opened<AcDbRegion> region(id, AcDb::kForRead); region) ids.push_back(id);
  return ids;
}

// Cuts each wide character to a char, which is enough for showing a report's message when an
// assertion fails.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(DxfRegion, ARegionWrittenToDxfReadsBackWhole) {
  // A plane at 45 degrees, leaning from +z towards -y, so that normal and loop coordinates both
  // differ from the world's.
  const AcGeVector3d tilted = AcGeVector3d(0, -1, 1).normal();
  constexpr AcDb::BoolOperType kLess = AcDb::kBoolSubtract, kWith = AcDb::kBoolUnite;
  struct Case {
    const char* what;
    std::vector<AcDbCurve*> curves;
    std::vector<AcDb::BoolOperType> ops;
  };
  const Case cases[] = {
      {"a square", {square(0, 0, 10)}, {}},
      {"a square with a hole", {square(0, 0, 10), square(3, 3, 4)}, {kLess}},
      {"an island in a hole",
       {square(0, 0, 30), square(5, 5, 20), square(10, 10, 10)},
       {kLess, kWith}},
      {"two faces apart", {square(0, 0, 10), square(20, 0, 5)}, {kWith}},
      {"an arc side and a disc hole",
       {square(0, 0, 20, AcGeVector3d::kZAxis, 0.6),
        new AcDbCircle(AcGePoint3d(8, 8, 0), AcGeVector3d::kZAxis, 3)},
       {kLess}},
      {"a tilted plane", {square(0, 0, 10, tilted), square(2, 2, 3, tilted)}, {kLess}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<AcDbRegion> made = regionOf(c.curves, c.ops);
    const Shape before = shapeOf(*made);
    // Without this an empty region would pass: its area is 0, the tolerance below would be 0 as
    // well, and an empty region read back would match it.
    ASSERT_GT(before.area, 0);

    AcDbDatabase db;
    resbuf* time = acutBuildList(AcDb::kDxfRegAppName, L"time", AcDb::kDxfXdAsciiString,
                                 L"09:30", 0);
    {
      // Extended data is filed under a registered application name, so "time" goes into the table
      // before the region joins the drawing.
      Opened<AcDbSymbolTable> apps(db.regAppTableId(), AcDb::kForWrite);
      auto* app = new AcDbRegAppTableRecord;
      app->setName(L"time");
      apps->add(app);
      app->close();
    }
    made->setXData(time);
    acutRelRb(time);
    // release() hands the region to the database and leaves `made` empty, which is why its shape
    // was measured beforehand.
    append(db, made.release());
    std::string dxf;
    DxfWriteReport written;
    ASSERT_EQ(acdbWriteDxf(&db, dxf, written), Acad::eOk);
    EXPECT_NE(dxf.find("REGION\n"), std::string::npos);

    AcDbDatabase back;
    DxfReadReport read;
    ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk) << narrow(read.message);
    // A region with readable loops must not be listed here; the next test has the opposite case,
    // where one entry is expected.
    EXPECT_TRUE(read.dataRefused.empty()) << narrow(read.message);
    const std::vector<AcDbObjectId> regions = regionsOf(back);
    ASSERT_EQ(regions.size(), 1u);
    Opened<AcDbRegion> region(regions[0], AcDb::kForRead);
    const Shape after = shapeOf(*region.get());
    // The tolerance is relative, so it suits small and large shapes alike: for an area of 600 it
    // is 6e-7.
    EXPECT_NEAR(after.area, before.area, 1e-9 * before.area);
    EXPECT_NEAR(after.perimeter, before.perimeter, 1e-9 * before.perimeter);
    EXPECT_TRUE(after.normal.isEqualTo(before.normal)) << after.normal.x << " " << after.normal.y
                                                       << " " << after.normal.z;
    EXPECT_EQ(after.loops, before.loops);
    // The chain starts with the application name, so the text is in the second node. The caller
    // gets the chain to release.
    resbuf* kept = region->xData(L"time");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->rbnext, nullptr);
    EXPECT_STREQ(kept->rbnext->resval.rstring, L"09:30");
    acutRelRb(kept);
  }
}

// The loops of another program's region stand in its modeler data, which is not read: the
// region comes in empty, and the report says it was kept without its boundary.
TEST(DxfRegion, ARegionOfAnotherProgramComesInEmptyAndIsTold) {
  // A minimal file with one REGION on layer 0. It carries modeler data in groups 1 and 3 and no
  // proxy graphics, so there is nothing to take loops from.
  const std::string dxf =
      "0\nSECTION\n2\nENTITIES\n0\nREGION\n5\n2A\n8\n0\n100\nAcDbEntity\n100\n"
      "AcDbModelerGeometry\n70\n1\n1\nnmm o l o\n3\nnmm\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk) << narrow(read.message);
  const std::vector<AcDbObjectId> regions = regionsOf(back);
  ASSERT_EQ(regions.size(), 1u);
  Opened<AcDbRegion> region(regions[0], AcDb::kForRead);
  EXPECT_TRUE(region->isNull());
  // The size is asserted first because the next line dereferences begin().
  ASSERT_EQ(read.dataRefused.size(), 1u);
  EXPECT_EQ(read.dataRefused.begin()->first,
            L"AcDbRegion (its boundary, whose modeler data is not read)");
}

}  // namespace dxf_region_test
