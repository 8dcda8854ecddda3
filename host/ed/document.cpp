/*
 * Keeps the list of open documents, each tied to one open drawing, along with the reactors to tell
 * and the work waiting for application context. The current document is not stored: it is looked
 * up from the current open drawing and made when that drawing has none, so activating a document
 * means making its drawing current. Opening and closing must keep documents and drawings in step,
 * which is why the order of their calls matters.
 */
#include "host/ed/document.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/ed/ssget.h"
#include "host/ed/ssget_filter.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

// The documents are owned here. The reactors are not: each must be removed before it is destroyed,
// or the next notice goes to a dead object.
struct Documents {
  std::vector<std::unique_ptr<AcApDocument>> open;  // in the order opened
  std::vector<AcApDocManagerReactor*> reactors;
  std::deque<std::pair<PxaApplicationContextFn, void*>> waiting;  // for application context
  bool inApplicationContext = false;
};

Documents& documents() {
  static Documents kept;
  return kept;
}

AcApDocManager gDocManager;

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

// Where the document stands among the open ones; the end for one not open (or null).
std::vector<std::unique_ptr<AcApDocument>>::iterator entryOf(const AcApDocument* document) {
  // Only addresses are compared and `document` is never followed, so a pointer to a document
  // closed earlier can be looked up without touching its memory.
  auto& open = documents().open;
  return std::find_if(open.begin(), open.end(),
                      [document](const auto& kept) { return document && kept.get() == document; });
}

bool isOpen(const AcApDocument* document) { return entryOf(document) != documents().open.end(); }

// A new document's view shows its drawing in the screen area that the shown view has.
PxaView newView(const PxaView* shown) {
  PxaView view;
  if (shown) view.setPixelSize(shown->pixelWidth(), shown->pixelHeight());
  return view;
}

// Goes through a copy of the list and checks each reactor against the live one before calling it.
// A reactor removed meanwhile is skipped, and one added meanwhile is not told.
void tellToBeDestroyed(AcApDocument* document) {
  // A reactor may remove itself (or another) while it is told.
  const std::vector<AcApDocManagerReactor*> told = documents().reactors;
  for (AcApDocManagerReactor* reactor : told)
    if (std::find(documents().reactors.begin(), documents().reactors.end(), reactor) !=
        documents().reactors.end())
      reactor->documentToBeDestroyed(document);
}

}  // namespace

AcDbDatabase* AcApDocument::database() const {
  // The current drawing's database is asked of pxaCurrentDrawing each time; a drawing in the
  // background answers with the one it holds itself.
  return drawing_ == pxaCurrentOpenDrawing() ? pxaCurrentDrawing() : drawing_->database();
}

AcTransactionManager* AcApDocument::transactionManager() const {
  return drawing_->transactionManager();
}

const wchar_t* AcApDocument::fileName() const { return database()->originalFileName(); }

AcAp::DocLockMode AcApDocument::lockMode() const {
  AcAp::DocLockMode strongest = AcAp::kNotLocked;
  for (AcAp::DocLockMode mode : locks_)
    if (strength(mode) > strength(strongest)) strongest = mode;
  return strongest;
}

// The document of the current open drawing, made for it when it has none yet (the first drawing,
// or the empty one after the last document closed).
AcApDocument* AcApDocManager::curDocument() const {
  PxaOpenDrawing* current = pxaCurrentOpenDrawing();
  auto& open = documents().open;
  for (const auto& document : open)
    if (document->drawing_ == current) return document.get();
  open.push_back(std::unique_ptr<AcApDocument>(new AcApDocument(current, newView(nullptr))));
  return open.back().get();
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const {
  if (!database) return nullptr;
  // Called for its effect: it makes the document of the current drawing if there is none yet, so
  // that the search below cannot miss it. The count and the iterator do the same.
  curDocument();
  for (const auto& document : documents().open)
    if (document->database() == database) return document.get();
  return nullptr;
}

int AcApDocManager::documentCount() const {
  curDocument();
  return static_cast<int>(documents().open.size());
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
  curDocument();
  // The iterator gets its own list of pointers, fixed at this moment: documents opened during the
  // walk are not visited.
  std::vector<AcApDocument*> walked;
  for (const auto& document : documents().open) walked.push_back(document.get());
  return new AcApDocumentIterator(std::move(walked));
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document, bool) {
  if (!isOpen(document)) return Acad::eInvalidInput;
  if (document != curDocument()) pxaMakeDrawingCurrent(document->drawing_);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const wchar_t* pszDrawingName) {
  if (!isApplicationContext()) return Acad::eInvalidContext;
  if (pxaShortVar(L"SDI", 0) != 0) return Acad::eNotApplicable;
  const std::wstring name = pszDrawingName ? pszDrawingName : L"";
  auto drawing = std::make_unique<AcDbDatabase>(false);
  // The file is read before any list is touched, so a failure leaves the open documents as they
  // were and the unfinished database is freed on return.
  if (Acad::ErrorStatus es = drawing->readDwgFile(name.c_str()); es != Acad::eOk) {
    acutPrintf(L"\nCannot open %ls: %ls\n", name.c_str(), drawing->fileErrorMessage().c_str());
    return es;
  }
  // The size must be taken while the old document is still the current one.
  const PxaView view = newView(&curDocument()->view());
  PxaOpenDrawing* open = pxaKeepOpenDrawing(std::move(drawing));
  // The document is listed before its drawing becomes current. The other way round, a call of
  // curDocument in between would find no document for the drawing and make a second one.
  documents().open.push_back(std::unique_ptr<AcApDocument>(new AcApDocument(open, view)));
  pxaMakeDrawingCurrent(open);
  return Acad::eOk;
}

bool AcApDocManager::isApplicationContext() const { return documents().inApplicationContext; }

void AcApDocManager::executeInApplicationContext(PxaApplicationContextFn function, void* data) {
  if (function) documents().waiting.emplace_back(function, data);
}

void pxaRunApplicationContextWork() {
  Documents& kept = documents();
  // A function run from here may lead back to this call; it then returns at once instead of
  // starting a second round.
  if (kept.inApplicationContext) return;
  // The queue is emptied before the work starts, so work that these functions add waits for the
  // next call and does not disturb the loop.
  auto work = std::exchange(kept.waiting, {});
  kept.inApplicationContext = true;
  for (const auto& [function, data] : work) function(data);
  kept.inApplicationContext = false;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document) {
  if (!isOpen(document)) return Acad::eInvalidInput;
  // Any lock still held stops the closing here, before a reactor is told or anything is forgotten.
  if (document->lockMode() != AcAp::kNotLocked) return Acad::eLockViolation;
  tellToBeDestroyed(document);
  pxaForgetSelectionFilters(document);
  pxaForgetSelections(document);
  auto& open = documents().open;
  const auto at = entryOf(document);  // looked up again: a reactor may have opened another
  // Taken out of the list but kept alive to the end of the function, since its drawing and view
  // are still needed after the erase.
  const std::unique_ptr<AcApDocument> closing = std::move(*at);
  const auto next = open.erase(at);
  if (closing->drawing_ == pxaCurrentOpenDrawing()) {
    // The document after the closed one becomes current, or the last one when there is none after
    // it: with A, B, C open, closing B shows C and closing C shows B. Closing one in the
    // background changes nothing on the screen.
    if (next != open.end())
      pxaMakeDrawingCurrent((*next)->drawing_);
    else if (!open.empty())
      pxaMakeDrawingCurrent(open.back()->drawing_);
  }
  // Comes after the switch, so that when other documents remain the drawing being closed is no
  // longer the current one.
  pxaCloseOpenDrawing(closing->drawing_);
  if (open.empty()) {  // a new empty drawing, in a new document that keeps the screen area
    open.push_back(std::unique_ptr<AcApDocument>(
        new AcApDocument(pxaCurrentOpenDrawing(), newView(&closing->view()))));
    pxaMakeDrawingCurrent(open.back()->drawing_);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode,
                                               const wchar_t*, const wchar_t*, bool) {
  if (!isOpen(document)) return Acad::eInvalidInput;
  const AcAp::DocLockMode held = document->lockMode();
  // kXWrite stands alone: it is refused while another lock is held, and once held it refuses every
  // further lock, even a second kXWrite. Other modes stack freely, such as kRead and then kWrite.
  if (held == AcAp::kXWrite || (mode == AcAp::kXWrite && held != AcAp::kNotLocked))
    return Acad::eLockViolation;
  document->locks_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
  if (!isOpen(document) || document->locks_.empty()) return Acad::eNotApplicable;
  // The lock taken last goes first, whatever its mode, so locks and unlocks must be paired like
  // brackets.
  document->locks_.pop_back();
  return Acad::eOk;
}

void AcApDocManagerReactor::documentToBeDestroyed(AcApDocument*) {}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  auto& reactors = documents().reactors;
  // Adding the same reactor twice keeps one entry, so it is told once and a single removeReactor
  // is enough.
  if (reactor && std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
    reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  std::erase(documents().reactors, reactor);
}

// Here the document object stays open and in the list: after the reactors are told, only its
// allowDuplicates_ setting and its selection filters are reset.
void pxaCurrentDocumentToBeDestroyed() {
  AcApDocument* document = acDocManager->curDocument();
  tellToBeDestroyed(document);
  document->allowDuplicates_ = false;
  pxaForgetSelectionFilters(document);
}

AcApDocManager* acDocManagerPtr() { return &gDocManager; }

AcTransactionManager* acTransactionManagerPtr() {
  AcApDocument* document = acDocManager->curDocument();
  return document ? document->transactionManager() : nullptr;
}
