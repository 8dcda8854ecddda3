// Multiple inserts: their places along and across the rotation, what they draw and span, and
// their filing in drawing files and DXF.
#include "host/db/minsert_block.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"

namespace {

// A block of one line from (0, 0) to (1, 0) in the database; its id.
AcDbObjectId unitLineBlock(AcDbDatabase& db) {
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord();
  record->setName(L"UNIT");
  AcDbObjectId id;
  // add fills the id and puts the record in the table; the line is appended after that. Handing
  // over does not close either object, so both are closed here by hand.
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
  record->appendAcDbEntity(line);
  line->close();
  record->close();
  return id;
}

// The multiple insert of the drawing's model space (the first entity).
AcDbObjectId firstEntity(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  // The null id for an empty space avoids calling front() on an empty list, and callers then fail
  // on their own assertion.
  return space->entityIds().empty() ? AcDbObjectId() : space->entityIds().front();
}

TEST(MInsertBlock, PlacesFollowTheRotationColumnsAlongRowsAcross) {
  // The numbers are columns, rows, column spacing and row spacing: 3 by 2, at 10 and 5. No block
  // is needed, as only the places are computed.
  AcDbMInsertBlock turned({0, 0, 0}, AcDbObjectId(), 3, 2, 10, 5);
  turned.setRotation(M_PI / 2);
  // Rows and columns count from zero. The quarter turn sends the column step (10, 0) to (0, 10)
  // and the row step (0, 5) to (-5, 0), so row 1, column 1 lies at (-5, 10).
  const struct {
    int row, column;
    AcGeVector3d offset;
  } cases[] = {{0, 0, {0, 0, 0}}, {0, 2, {0, 20, 0}}, {1, 0, {-5, 0, 0}}, {1, 1, {-5, 10, 0}}};
  for (const auto& c : cases)
    EXPECT_TRUE(turned.placeOffset(c.row, c.column).isEqualTo(c.offset)) << c.row << "," << c.column;
  // A zero count is refused and must leave the counts at 3 and 2, as read back below.
  EXPECT_EQ(turned.setColumns(0), Acad::eInvalidInput);
  EXPECT_EQ(turned.setRows(0), Acad::eInvalidInput);
  EXPECT_EQ(turned.columns(), 3);
  EXPECT_EQ(turned.rows(), 2);
}

TEST(MInsertBlock, SpansEveryPlaceAndKeepsItsPlacesThroughDrawingFilesAndDxf) {
  AcDbDatabase db;
  const AcDbObjectId block = unitLineBlock(db);
  auto* multiple = new AcDbMInsertBlock({100, 0, 0}, block, 3, 2, 10, 5);
  multiple->setDatabaseDefaults(&db);
  ASSERT_FALSE(appendToModelSpace(db, multiple).isNull());
  {
    // The inner scope ends this open before the database is filed.
    Opened<AcDbMInsertBlock> made(firstEntity(db), AcDb::kForRead);
    AcDbExtents extents;
    ASSERT_EQ(made->getGeomExtents(extents), Acad::eOk);
    // The far corner is the last place plus the unit line: x is 100 + 2 * 10 + 1 = 121, y is 1 * 5
    // = 5.
    EXPECT_TRUE(extents.minPoint().isEqualTo({100, 0, 0}));
    EXPECT_TRUE(extents.maxPoint().isEqualTo({121, 5, 0}))
        << "three columns, two rows: " << extents.maxPoint().x << "," << extents.maxPoint().y;
  }
  AcDbDatabase loaded(false), read;
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  ASSERT_EQ(dxfDrawingRoundTrip(db, read), Acad::eOk);
  // The same checks run on the drawing file copy and the DXF copy, each taken independently from
  // the first database.
  for (AcDbDatabase* back : {&loaded, &read}) {
    Opened<AcDbMInsertBlock> again(firstEntity(*back), AcDb::kForRead);
    ASSERT_TRUE(again) << "still a multiple insert";
    EXPECT_EQ(again->columns(), 3);
    EXPECT_EQ(again->rows(), 2);
    EXPECT_DOUBLE_EQ(again->columnSpacing(), 10);
    EXPECT_DOUBLE_EQ(again->rowSpacing(), 5);
    EXPECT_TRUE(again->position().isEqualTo({100, 0, 0}));
  }
}

TEST(MInsertBlock, ScalingScalesTheSpacingsAndItDoesNotExplode) {
  AcDbMInsertBlock multiple({0, 0, 0}, AcDbObjectId(), 2, 2, 10, 5);
  // The spacings are lengths of the entity itself, so doubling has to reach them too: 10 becomes
  // 20 and 5 becomes 10.
  ASSERT_EQ(multiple.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(0, 0, 0))), Acad::eOk);
  EXPECT_DOUBLE_EQ(multiple.columnSpacing(), 20);
  EXPECT_DOUBLE_EQ(multiple.rowSpacing(), 10);
  AcDbVoidPtrArray pieces;
  // A refused explode must also leave the caller's array empty, so that there are no pieces to
  // free.
  EXPECT_EQ(multiple.explode(pieces), Acad::eNotApplicable);
  EXPECT_TRUE(pieces.isEmpty());
}

}  // namespace
