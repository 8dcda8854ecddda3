// Documents locked for a scope: the lock taken in the constructor (when it can be) is given back
// in the destructor.
#pragma once

#include "host/db/objectid.h"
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

// A write lock on the current document, or on the document of an object's drawing.
class AcAxDocLock {
 public:
  enum DocLockType { kNormal = 0 };

  // Locks the current document.
  AcAxDocLock();
  // Locks the document whose drawing holds the object; eNoDatabase when the object has no
  // drawing, eNotApplicable when its drawing is open in no document.
  explicit AcAxDocLock(const AcDbObjectId& objectId, DocLockType type = kNormal);
  ~AcAxDocLock();
  AcAxDocLock(const AcAxDocLock&) = delete;
  AcAxDocLock& operator=(const AcAxDocLock&) = delete;

  // eOk while the lock is held; else why it was refused (eLockViolation while another holds the
  // document exclusively).
  Acad::ErrorStatus lockStatus() const { return status_; }
  // The document locked, or null.
  AcApDocument* document() const { return status_ == Acad::eOk ? document_ : nullptr; }

 private:
  void lock(AcApDocument* document);

  AcApDocument* document_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNotApplicable;
};
