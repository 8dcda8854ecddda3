// Rays, construction lines, traces, tables and kinds kept as read: through DXF and drawing
// files, saving the same bytes again.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <variant>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/trace.h"
#include "host/db/unmodeled_entity.h"
#include "host/db/xline.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"

namespace {

// A mesh of a kind no class models, as a file gives it.
const char kMesh[] =
    "0\nSECTION\n2\nENTITIES\n0\nMESH\n5\n2A\n100\nAcDbEntity\n8\n0\n62\n3\n100\nAcDbSubDMesh\n71\n"
    "2\n72\n0\n91\n0\n"
    "92\n3\n10\n1\n20\n2\n30\n0\n10\n4\n20\n2\n30\n0\n10\n1\n20\n6\n30\n1\n93\n4\n90\n3\n90\n0\n90"
    "\n1\n90\n2\n"
    "0\nENDSEC\n0\nEOF\n";

// Kept void because gtest's ASSERT macros return from the function they stand in. A failed one
// ends fill alone, and the calling test goes on with whatever was appended by then.
void fill(AcDbDatabase& db) {
  auto* xline = new AcDbXline;
  xline->setBasePoint({1, 2, 0});
  // Given with length 5 on purpose: the line has to store it as {0.6, 0.8, 0}, which the test
  // looks for after the round trips.
  xline->setUnitDir({3, 4, 0});
  auto* ray = new AcDbRay;
  ray->setBasePoint({-5, 0, 0});
  ray->setUnitDir({0, 1, 0});
  auto* table = new AcDbTable;
  table->setSize(2, 2);
  table->setRowHeight(6);
  table->setColumnWidth(15);
  table->mergeCells(0, 0, 0, 1);
  table->setTextString(0, 0, L"规划指标");
  table->setTextString(1, 1, L"容积率");
  for (AcDbEntity* entity : std::initializer_list<AcDbEntity*>{
           xline, ray, new AcDbTrace({0, 0, 0}, {10, 0, 0}, {0, 2, 0}, {10, 2, 0}), table})
    ASSERT_FALSE(appendToModelSpace(db, entity).isNull());
  DxfReadReport report;
  // The mesh can't be built with new as the others are, since no class models it, so it comes in
  // by reading DXF text into the already filled database.
  ASSERT_EQ(acdbReadDxf(&db, kMesh, report), Acad::eOk);
  EXPECT_EQ(report.kept[L"MESH"], 1);
}

// Counts by class name, with operator[] starting each new name at zero. Comparing whole maps
// therefore catches a surplus or unexpected kind as well as a missing one.
std::map<std::wstring, int> kindsIn(AcDbDatabase& db) {
  std::map<std::wstring, int> kinds;
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : model->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    ++kinds[entity->isA()->name()];
  }
  return kinds;
}

// The entities go through two drawing files first, and the DXF legs start from the database loaded
// there. A kind that loses something in either format shows up in the later checks.
TEST(DxfKinds, EachKindComesBackFromDxfAndADrawingFileAndSavesTheSameBytesAgain) {
  AcDbDatabase db;
  fill(db);
  const std::map<std::wstring, int> expected = {{L"AcDbXline", 1},
                                                {L"AcDbRay", 1},
                                                {L"AcDbTrace", 1},
                                                {L"AcDbTable", 1},
                                                {L"AcDbUnmodeledEntity", 1}};
  AcDbDatabase loaded(false), again(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  ASSERT_EQ(drawingRoundTrip(loaded, again), Acad::eOk);
  // Compares the loaded copy with its own reload, not with the database built by hand. EXPECT_TRUE
  // over == keeps a failure from printing both byte strings.
  EXPECT_TRUE(drawingBytes(loaded) == drawingBytes(again)) << "the second save differs";
  EXPECT_EQ(kindsIn(loaded), expected);

  std::string first, second, third;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&loaded, first, written), Acad::eOk);
  // The mesh counts under its own DXF name here, though its class in the database is
  // AcDbUnmodeledEntity.
  for (const wchar_t* kind : {L"XLINE", L"RAY", L"TRACE", L"ACAD_TABLE", L"MESH"})
    EXPECT_EQ(written.written[kind], 1) << kind;
  AcDbDatabase read, reread;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&read, first, report), Acad::eOk);
  EXPECT_EQ(kindsIn(read), expected);
  EXPECT_EQ(report.kept[L"MESH"], 1);
  ASSERT_EQ(acdbWriteDxf(&read, second, written), Acad::eOk);
  ASSERT_EQ(acdbReadDxf(&reread, second, report), Acad::eOk);
  ASSERT_EQ(acdbWriteDxf(&reread, third, written), Acad::eOk);
  // The comparison starts at the second text, the first one written from a database that itself
  // came from DXF. The first text, written from a drawing file's database, is not held to the same
  // bytes.
  EXPECT_TRUE(second == third) << "the second save differs";
  // The writer pads group codes to three places, so the 71 given bare in kMesh is sought as " 71".
  EXPECT_NE(second.find("AcDbSubDMesh\n 71\n2\n"), std::string::npos)
      << "the mesh's groups are written back";

  Opened<AcDbBlockTableRecord> model(read.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : model->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (auto* xline = AcDbXline::cast(entity.get())) {
      EXPECT_TRUE(xline->basePoint().isEqualTo({1, 2, 0}));
      // 3/5 and 4/5 of the {3, 4, 0} passed in by fill.
      EXPECT_TRUE(xline->unitDir().isEqualTo({0.6, 0.8, 0}));
    }
    if (auto* kept = AcDbUnmodeledEntity::cast(entity.get())) {
      EXPECT_EQ(kept->dxfName(), L"MESH");
      EXPECT_EQ(kept->colorIndex(), 3);
      AcDbExtents box;
      ASSERT_EQ(kept->getGeomExtents(box), Acad::eOk);
      // The box spans the mesh's three vertices (1,2,0), (4,2,0) and (1,6,1), so a kept entity
      // still reports extents from its points.
      EXPECT_TRUE(box.minPoint().isEqualTo({1, 2, 0}));
      EXPECT_TRUE(box.maxPoint().isEqualTo({4, 6, 1}));
    }
  }
}

TEST(DxfKinds, RaysAndConstructionLinesDrawEndlessAndFollowTransforms) {
  AcDbRay ray;
  ray.setBasePoint({1, 1, 0});
  ASSERT_EQ(ray.setUnitDir({0, 2, 0}), Acad::eOk);
  // A zero vector has no direction. The refusal must leave the earlier one in place, since the
  // rotated direction checked below derives from it.
  EXPECT_EQ(ray.setUnitDir({0, 0, 0}), Acad::eInvalidInput);
  ASSERT_EQ(ray.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  // A quarter turn about the origin takes (x, y) to (-y, x): the base (1,1) becomes (-1,1) and the
  // direction (0,1) becomes (-1,0).
  EXPECT_TRUE(ray.basePoint().isEqualTo({-1, 1, 0}));
  EXPECT_TRUE(ray.unitDir().isEqualTo({-1, 0, 0}));
  AcGePoint3d onCurve;
  // From the base the point lies at (6,2), which is -6 along the direction (-1,0). That is behind
  // the start, so the answer stops at the base.
  ASSERT_EQ(ray.getClosestPointTo({5, 3, 0}, onCurve), Acad::eOk);
  EXPECT_TRUE(onCurve.isEqualTo({-1, 1, 0})) << "a ray ends at its base point";
  AcDbXline xline;
  xline.setUnitDir({1, 0, 0});
  // No base point was set, so this line runs through the origin along x, and (5,3) drops straight
  // down to (5,0).
  ASSERT_EQ(xline.getClosestPointTo({5, 3, 0}, onCurve), Acad::eOk);
  EXPECT_TRUE(onCurve.isEqualTo({5, 0, 0}));
  AcDbExtents box;
  EXPECT_EQ(xline.getGeomExtents(box), Acad::eInvalidExtents);
  for (AcDbEntity* entity : std::initializer_list<AcDbEntity*>{&ray, &xline}) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.draw(entity);
    ASSERT_EQ(list.primitives.size(), 1u);
    auto* line = acgiShapeIf<AcGiInfiniteLinePrimitive>(list.primitives[0].shape);
    ASSERT_NE(line, nullptr);
    // Both kinds draw as one infinite line primitive, and this flag alone tells the ray from the
    // construction line.
    EXPECT_EQ(line->bothWays, entity == &xline);
  }
}

}  // namespace
