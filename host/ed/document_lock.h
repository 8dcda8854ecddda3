// A document locked for a scope: the lock taken in the constructor (when it can be) is given
// back in the destructor.
#pragma once

#include "host/ed/document.h"

class PxaDocumentLock {
 public:
  // Locks the document, the current one when none is named; a null document locks nothing.
  explicit PxaDocumentLock(AcApDocument* document = acDocManager->curDocument(),
                           AcAp::DocLockMode mode = AcAp::kWrite)
      : document_(document),
        locked_(document && acDocManager->lockDocument(document, mode) == Acad::eOk) {}
  ~PxaDocumentLock() {
    if (locked_) acDocManager->unlockDocument(document_);
  }
  PxaDocumentLock(const PxaDocumentLock&) = delete;
  PxaDocumentLock& operator=(const PxaDocumentLock&) = delete;

  bool locked() const { return locked_; }

 private:
  AcApDocument* document_;
  bool locked_;
};
