/*
 * Finds the open document that shows a given drawing and holds a lock on it through an owned lock
 * object.
 */
#include "property/framework/document_lock.h"

#include "host/ed/document.h"

namespace property {

AcApDocument* documentOf(AcDbDatabase* database) {
  if (!database) return nullptr;
  // Owned here, so the iterator is freed on either return below.
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; !it->done(); it->step())
    if (it->document()->database() == database) return it->document();
  return nullptr;
}

EntityDocumentLock::EntityDocumentLock(AcDbObjectId entity) {
  if (AcApDocument* document = documentOf(entity.database()))
    lock_ = std::make_unique<PxaDocumentLock>(document);
}

}  // namespace property
