// A block table record added to the drawing on its own, outside the block table, and owned by
// another object through a hard ownership id: filed and read back with its entities and owner,
// and shown by no block list.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"
#include "host/rx/rxclass.h"

// An object that owns one block record.
class BlockKeeper : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(BlockKeeper);
  AcDbHardOwnershipId block;

  // The base class fields go first and the block id after them; dwgInFields must read in this same
  // order or every later value is taken from the wrong place.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeHardOwnershipId(block);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
    // Reading as a hard ownership id matches the way it was written, which is what makes the
    // keeper the owner of the block in the file.
    filer->readHardOwnershipId(&block);
    return filer->filerStatus();
  }
};
PXA_RX_DEFINE_MEMBERS(BlockKeeper, AcDbObject, 29, 63, 0, L"TEST_BLOCKKEEPER", L"TESTAPP")

namespace {

TEST(OwnedBlock, RecordOutsideTheBlockTableTravelsWithItsOwner) {
  // A function-local static runs the lambda once per process, so repeating the test does not
  // register the class twice. The hierarchy is built after rxInit so that it includes the new
  // class.
  static const bool registered = [] {
    BlockKeeper::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
  AcDbDatabase db;
  auto* record = new AcDbBlockTableRecord;
  record->setName(L"*U");
  AcDbObjectId recordId;
  // addAcDbObject gives the record an id and handle without entering it in the block table, which
  // is the situation under test.
  ASSERT_EQ(db.addAcDbObject(recordId, record), Acad::eOk);
  auto* line = new AcDbLine({1, 2, 0}, {3, 4, 0});
  ASSERT_EQ(record->appendAcDbEntity(line), Acad::eOk);
  line->close();
  auto* keeper = new BlockKeeper;
  AcDbObjectId keeperId;
  ASSERT_EQ(db.addAcDbObject(keeperId, keeper), Acad::eOk);
  keeper->block = recordId;
  keeper->close();
  // The owner can be set only now, once the keeper has an id; the record has stayed open since it
  // was added.
  ASSERT_EQ(record->setOwnerId(keeperId), Acad::eOk);
  record->close();

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbObjectId keeperBack;
  // Object ids belong to one database, but handles are filed, so the keeper is found again by its
  // handle.
  ASSERT_EQ(loaded.getAcDbObjectId(keeperBack, false, keeperId.handle()), Acad::eOk);
  Opened<BlockKeeper> keeperRead(keeperBack, AcDb::kForRead);
  ASSERT_TRUE(keeperRead);
  // The record is reached through the keeper's own field, which shows that the id was translated
  // to the loaded database.
  Opened<AcDbBlockTableRecord> recordRead(keeperRead->block, AcDb::kForRead);
  ASSERT_TRUE(recordRead);
  EXPECT_EQ(recordRead->ownerId(), keeperBack);
  const auto inside = recordRead->entityIds();
  ASSERT_EQ(inside.size(), 1u);
  Opened<AcDbLine> lineRead(inside[0], AcDb::kForRead);
  ASSERT_TRUE(lineRead);
  EXPECT_EQ(lineRead->endPoint(), AcGePoint3d(3, 4, 0));

  Opened<AcDbBlockTable> blocks(loaded.blockTableId(), AcDb::kForRead);
  // The loaded block table must not have picked the record up on the way through the file.
  for (AcDbObjectId id : blocks->recordIds()) EXPECT_NE(id, keeperRead->block);
}

}  // namespace
