#include "host/ed/document.h"

#include <gtest/gtest.h>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/transaction.h"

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
