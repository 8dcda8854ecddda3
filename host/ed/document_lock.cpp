/*
 * Takes a write lock through the document manager and keeps the outcome in status_, which alone
 * decides whether the destructor gives the lock back, so a refused lock is never unlocked.
 */
#include "host/ed/document_lock.h"

AcAxDocLock::AcAxDocLock() { lock(acDocManager->curDocument()); }

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, DocLockType) {
  AcDbDatabase* database = objectId.database();
  if (!database) {
    status_ = Acad::eNoDatabase;
    return;
  }
  lock(acDocManager->document(database));
}

AcAxDocLock::~AcAxDocLock() {
  if (status_ == Acad::eOk) acDocManager->unlockDocument(document_);
}

void AcAxDocLock::lock(AcApDocument* document) {
  document_ = document;
  status_ = document ? acDocManager->lockDocument(document, AcAp::kWrite) : Acad::eNotApplicable;
}
