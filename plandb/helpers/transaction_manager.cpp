#include "plandb/helpers/transaction_manager.h"

#include "host/ed/document.h"

AcTransactionManager* M_GetTransactionManager() {
  AcApDocument* document = acDocManager->curDocument();
  return document ? document->transactionManager() : nullptr;
}
