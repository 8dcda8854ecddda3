#include "host/ed/document.h"

#include <algorithm>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/ed/ssget_filter.h"

namespace {
AcApDocument gDocument;
AcApDocManager gDocManager;
std::vector<AcApDocManagerReactor*> gReactors;

int strength(AcAp::DocLockMode mode) {
  switch (mode) {
    case AcAp::kXWrite: return 3;
    case AcAp::kWrite:
    case AcAp::kAutoWrite:
    case AcAp::kProtectedAutoWrite: return 2;
    case AcAp::kRead: return 1;
    default: return 0;
  }
}
}  // namespace

AcDbDatabase* AcApDocument::database() const { return pxaCurrentDrawing(); }

AcTransactionManager* AcApDocument::transactionManager() const {
  return pxaCurrentTransactionManager();
}

const wchar_t* AcApDocument::fileName() const { return database()->originalFileName(); }

AcAp::DocLockMode AcApDocument::lockMode() const {
  AcAp::DocLockMode strongest = AcAp::kNotLocked;
  for (AcAp::DocLockMode mode : locks_)
    if (strength(mode) > strength(strongest)) strongest = mode;
  return strongest;
}

AcApDocument* AcApDocManager::curDocument() const { return &gDocument; }

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
  return new AcApDocumentIterator(curDocument());
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document, bool) {
  return document && document == curDocument() ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode,
                                               const wchar_t*, const wchar_t*, bool) {
  if (!document || document != curDocument()) return Acad::eInvalidInput;
  const AcAp::DocLockMode held = document->lockMode();
  if (held == AcAp::kXWrite || (mode == AcAp::kXWrite && held != AcAp::kNotLocked))
    return Acad::eLockViolation;
  document->locks_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
  if (!document || document->locks_.empty()) return Acad::eNotApplicable;
  document->locks_.pop_back();
  return Acad::eOk;
}

void AcApDocManagerReactor::documentToBeDestroyed(AcApDocument*) {}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  if (reactor && std::find(gReactors.begin(), gReactors.end(), reactor) == gReactors.end())
    gReactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  std::erase(gReactors, reactor);
}

void pxaCurrentDocumentToBeDestroyed() {
  // A reactor may remove itself (or another) while it is told.
  const std::vector<AcApDocManagerReactor*> told = gReactors;
  for (AcApDocManagerReactor* reactor : told)
    if (std::find(gReactors.begin(), gReactors.end(), reactor) != gReactors.end())
      reactor->documentToBeDestroyed(&gDocument);
  gDocument.allowDuplicates_ = false;
  pxaForgetSelectionFilters(&gDocument);
}

AcApDocManager* acDocManagerPtr() { return &gDocManager; }

AcTransactionManager* acTransactionManagerPtr() {
  AcApDocument* document = acDocManager->curDocument();
  return document ? document->transactionManager() : nullptr;
}
