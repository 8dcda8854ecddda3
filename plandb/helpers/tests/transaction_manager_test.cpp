#include <gtest/gtest.h>

#include "host/ed/document.h"
#include "plandb/helpers/transaction_manager.h"

TEST(TransactionManager, IsTheCurrentDocumentsOne) {
  ASSERT_NE(M_GetTransactionManager(), nullptr);
  EXPECT_EQ(M_GetTransactionManager(), acDocManager->curDocument()->transactionManager());
}
