#include "host/ed/document.h"

#include "host/db/current_drawing.h"

namespace {
AcApDocument gDocument;
AcApDocManager gDocManager;
}  // namespace

AcDbDatabase* AcApDocument::database() const { return pxaCurrentDrawing(); }

AcTransactionManager* AcApDocument::transactionManager() const {
  return pxaCurrentTransactionManager();
}

AcApDocument* AcApDocManager::curDocument() const { return &gDocument; }

AcApDocManager* acDocManagerPtr() { return &gDocManager; }

AcTransactionManager* acTransactionManagerPtr() {
  AcApDocument* document = acDocManager->curDocument();
  return document ? document->transactionManager() : nullptr;
}
