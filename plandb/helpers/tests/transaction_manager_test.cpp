/*
 * Checks that the helper hands out the current document's transaction manager and that a refresh
 * flushes queued graphics once, counted by a temporary callback.
 */
#include "plandb/helpers/transaction_manager.h"

#include <gtest/gtest.h>

#include "host/db/transaction.h"
#include "host/ed/document.h"
#include "plandb/helpers/command_input.h"

TEST(TransactionManager, IsTheCurrentDocumentsOne) {
  ASSERT_NE(M_GetTransactionManager(), nullptr);
  EXPECT_EQ(M_GetTransactionManager(), acDocManager->curDocument()->transactionManager());
}

TEST(TransactionManager, RefreshingTheDisplayFlushesTheQueuedGraphicsOnce) {
  // Static, so the lambda can count without a capture.
  static int flushes = 0;
  flushes = 0;
  auto previous = AcTransactionManager::setGraphicsFlush([] { ++flushes; });
  M_RefreshDisplay();
  M_GetTransactionManager()->flushGraphics();  // nothing queued any more
  AcTransactionManager::setGraphicsFlush(previous);
  EXPECT_EQ(flushes, 1);
}
