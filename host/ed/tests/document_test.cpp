#include "host/ed/document.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/transaction.h"
#include "host/ed/document_lock.h"

TEST(Documents, TheCurrentDocumentIsTheCurrentDrawingWithItsTransactions) {
  AcApDocument* document = acDocManager->curDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->database(), pxaCurrentDrawing());
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(actrTransactionManager, document->transactionManager());
}

TEST(Documents, ReplacingTheDrawingClosesWhatItsTransactionsHeldOpen) {
  AcDbObjectId layer0 = pxaCurrentDrawing()->layerZero();
  AcTransactionManager* transactions = actrTransactionManager;
  transactions->startTransaction();
  AcDbObject* object = nullptr;
  ASSERT_EQ(transactions->getObject(object, layer0, AcDb::kForWrite), Acad::eOk);
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_EQ(transactions->numActiveTransactions(), 0);
}

TEST(Documents, FileNameAndWalkFollowTheCurrentDrawing) {
  auto drawing = std::make_unique<AcDbDatabase>();
  const std::string path = ::testing::TempDir() + "walk.dwg";
  ASSERT_EQ(drawing->saveAs(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
  pxaReplaceCurrentDrawing(std::move(drawing));
  AcApDocument* document = acDocManager->curDocument();
  EXPECT_EQ(std::wstring(document->fileName()), std::wstring(path.begin(), path.end()));

  std::vector<AcApDocument*> walked;
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; !it->done(); it->step()) walked.push_back(it->document());
  EXPECT_EQ(walked, std::vector<AcApDocument*>{document});
  EXPECT_EQ(acDocManager->activateDocument(document), Acad::eOk);
  EXPECT_EQ(acDocManager->activateDocument(nullptr), Acad::eInvalidInput);
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_STREQ(document->fileName(), L"");
}

TEST(Documents, LocksStackAndAnExclusiveLockExcludesTheOthers) {
  AcApDocument* document = acDocManager->curDocument();
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eNotApplicable);
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kRead), Acad::eOk);
  ASSERT_EQ(acDocManager->lockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kWrite);
  EXPECT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eLockViolation);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kRead);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);

  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(document, AcAp::kRead), Acad::eLockViolation);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
}

// A scoped lock gives back only what it took: a refused one leaves the holder's lock alone.
TEST(Documents, AScopedLockGivesBackOnlyALockItTook) {
  AcApDocument* document = acDocManager->curDocument();
  {
    PxaDocumentLock lock;
    EXPECT_TRUE(lock.locked());
    EXPECT_EQ(document->lockMode(), AcAp::kWrite);
  }
  EXPECT_EQ(document->lockMode(), AcAp::kNotLocked);
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  {
    PxaDocumentLock refused(document, AcAp::kRead);
    EXPECT_FALSE(refused.locked());
  }
  EXPECT_EQ(document->lockMode(), AcAp::kXWrite);
  EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_FALSE(PxaDocumentLock(nullptr).locked());
}
