// Transactions: what they keep open, what committing keeps and what aborting puts back.
#include "host/db/transaction.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"

namespace {

class Transactions : public ::testing::Test {
 protected:
  // A line from (0,0) to (10,0) in model space, closed.
  AcDbObjectId addLine(double x = 10) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(x, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    return id;
  }
  double endX(AcDbObjectId id) {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    // No test gives a line an end at -1, so a line that cannot be opened, an erased one for
    // instance, shows up as a mismatch.
    return line ? line->endPoint().x : -1;
  }
  // True when nobody holds the object open.
  bool isClosed(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    // Opening for write fails while anyone else has the object open, even for read. The last
    // argument admits erased objects, which the test of an aborted creation needs.
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) != Acad::eOk) return false;
    object->close();
    return true;
  }
  AcDbLine* lineFor(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForWrite) {
    AcDbObject* object = nullptr;
    // The transaction keeps the object open, so callers do not close the line they get; ending or
    // aborting the outermost level does.
    EXPECT_EQ(tm.getObject(object, id, mode), Acad::eOk);
    return AcDbLine::cast(object);
  }

  AcDbDatabase db;
  AcTransactionManager tm;
};

TEST_F(Transactions, ObjectsStayOpenUntilTheOutermostTransactionEnds) {
  AcDbObjectId id = addLine();
  tm.startTransaction();
  tm.startTransaction();
  AcDbLine* first = lineFor(id, AcDb::kForRead);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(lineFor(id, AcDb::kForWrite), first);  // the same object, upgraded
  EXPECT_TRUE(first->isWriteEnabled());
  EXPECT_EQ(tm.endTransaction(), Acad::eOk);
  EXPECT_FALSE(isClosed(id));
  EXPECT_EQ(tm.endTransaction(), Acad::eOk);
  EXPECT_TRUE(isClosed(id));
  EXPECT_EQ(tm.numActiveTransactions(), 0);
}

TEST_F(Transactions, WithoutATransactionNothingOpens) {
  AcDbObjectId id = addLine();
  // Starts as a non-null dummy, never dereferenced, so the check below can tell that getObject()
  // itself sets the pointer to null.
  AcDbObject* object = reinterpret_cast<AcDbObject*>(1);
  EXPECT_EQ(tm.getObject(object, id, AcDb::kForRead), Acad::eNoActiveTransactions);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(tm.endTransaction(), Acad::eNoActiveTransactions);
  EXPECT_EQ(tm.abortTransaction(), Acad::eNoActiveTransactions);
  EXPECT_TRUE(isClosed(id));
}

TEST_F(Transactions, CommitKeepsAndAbortPutsBack) {
  AcDbObjectId kept = addLine();
  AcDbObjectId undone = addLine();
  tm.startTransaction();
  lineFor(kept)->setEndPoint(AcGePoint3d(20, 0, 0));
  tm.endTransaction();

  tm.startTransaction();
  AcDbLine* line = lineFor(undone);
  line->setEndPoint(AcGePoint3d(30, 0, 0));
  // Two kinds of change are made so that the abort has to reverse both: were the line still
  // erased, endX() would give -1 instead of 10.
  line->erase();
  tm.abortTransaction();

  EXPECT_EQ(endX(kept), 20);
  EXPECT_EQ(endX(undone), 10);
  EXPECT_TRUE(isClosed(undone));
}

TEST_F(Transactions, AbortingAnInnerLevelKeepsTheOuterOnesChanges) {
  AcDbObjectId a = addLine();
  AcDbObjectId b = addLine();
  tm.startTransaction();
  lineFor(a)->setEndPoint(AcGePoint3d(11, 0, 0));
  tm.startTransaction();
  // The end goes from 10 to 11 in the outer level and to 12 here. Aborting this level must return
  // it to 11, not to the 10 it had before both.
  lineFor(a)->setEndPoint(AcGePoint3d(12, 0, 0));
  lineFor(b)->setEndPoint(AcGePoint3d(13, 0, 0));
  tm.abortTransaction();
  EXPECT_FALSE(isClosed(a));  // opened by the outer level: still open
  tm.endTransaction();
  EXPECT_EQ(endX(a), 11);
  EXPECT_EQ(endX(b), 10);
}

TEST_F(Transactions, AbortingTheOuterLevelUndoesWhatCommittedInnerLevelsDid) {
  AcDbObjectId id = addLine();
  tm.startTransaction();
  tm.startTransaction();
  lineFor(id)->setEndPoint(AcGePoint3d(40, 0, 0));
  // Committing the inner level only hands its change to the outer one, whose abort still takes the
  // end from 40 back to 10.
  tm.endTransaction();
  tm.abortTransaction();
  EXPECT_EQ(endX(id), 10);
}

TEST_F(Transactions, AnObjectCreatedInAnAbortedTransactionIsErased) {
  tm.startTransaction();
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    // Hands the open line to the transaction, so there is no close() here as in addLine(); the
    // abort both erases and closes it.
    ASSERT_EQ(tm.addNewlyCreatedDBRObject(line), Acad::eOk);
  }
  tm.abortTransaction();
  EXPECT_TRUE(id.isErased());
  EXPECT_TRUE(isClosed(id));
}

TEST_F(Transactions, GraphicsFlushRunsOnlyWhenQueuedAndEnabled) {
  // Static so that the lambda can count without a capture, and set to zero next because the value
  // outlives a repeated run of the test.
  static int flushes = 0;
  flushes = 0;
  auto previous = AcTransactionManager::setGraphicsFlush([] { ++flushes; });
  // Of the four flushes, the first has nothing queued and the second is disabled. The third runs,
  // as the request outlasted the disabled spell, and uses it up, so the fourth does nothing.
  tm.flushGraphics();
  tm.queueForGraphicsFlush();
  tm.enableGraphicsFlush(false);
  tm.flushGraphics();
  tm.enableGraphicsFlush(true);
  tm.flushGraphics();
  tm.flushGraphics();
  // The callback is shared by all managers, so the earlier one is put back for later tests.
  AcTransactionManager::setGraphicsFlush(previous);
  EXPECT_EQ(flushes, 1);
}

}  // namespace
