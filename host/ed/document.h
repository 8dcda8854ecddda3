// Documents: the drawing the host works on, seen as a document with its file name, locks and
// transaction manager.
#pragma once

#include <vector>

#include "host/base/status.h"

class AcDbDatabase;
class AcTransactionManager;

namespace AcAp {
// How a document is locked; kXWrite excludes every other lock.
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x08,
  kRead = 0x20,
  kXWrite = 0x40,
};
}  // namespace AcAp

// One open drawing.
class AcApDocument {
 public:
  // The document's drawing.
  AcDbDatabase* database() const;
  // The transaction manager of the document's drawing.
  AcTransactionManager* transactionManager() const;
  // The drawing's file as it was opened or last saved; empty for a drawing never saved.
  const wchar_t* fileName() const;
  // The strongest lock held, kNotLocked when none is.
  AcAp::DocLockMode lockMode() const;
  // Whether a pick of an entity that a selection holds adds it again; off for a new document.
  bool isAllowDuplicateSelection() const { return allowDuplicates_; }
  void setAllowDuplicateSelection(bool allow) { allowDuplicates_ = allow; }

 private:
  friend class AcApDocManager;
  friend void pxaCurrentDocumentToBeDestroyed();
  std::vector<AcAp::DocLockMode> locks_;  // granted, the last one first to go
  bool allowDuplicates_ = false;
};

// Told of documents as the document manager opens and closes them.
class AcApDocManagerReactor {
 public:
  virtual ~AcApDocManagerReactor() = default;
  // The document is about to close; its drawing still lives.
  virtual void documentToBeDestroyed(AcApDocument* document);
};

// Walks the open documents.
class AcApDocumentIterator {
 public:
  explicit AcApDocumentIterator(AcApDocument* only) : document_(only) {}
  bool done() const { return document_ == nullptr; }
  void step() { document_ = nullptr; }
  AcApDocument* document() const { return document_; }

 private:
  AcApDocument* document_;
};

// The host's open documents: the host program keeps one, its current drawing.
class AcApDocManager {
 public:
  // The document commands work on, or null when there is none.
  AcApDocument* curDocument() const;
  // The document shown in front; the same as the current one in this host.
  AcApDocument* mdiActiveDocument() const { return curDocument(); }
  // Number of open documents.
  int documentCount() const { return curDocument() ? 1 : 0; }
  // A new iterator over the open documents, owned by the caller.
  AcApDocumentIterator* newAcApDocumentIterator() const;
  // Makes an open document current and active: eOk, or eInvalidInput for one not open.
  Acad::ErrorStatus activateDocument(AcApDocument* document, bool bPassScript = false);
  // Locks a document: eOk, or eLockViolation while another holds it exclusively (kXWrite) or
  // when an exclusive lock is asked while any is held. Every granted lock needs one unlock.
  Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const wchar_t* globalCmdName = nullptr,
                                 const wchar_t* localCmdName = nullptr, bool prompt = true);
  // eOk, or eNotApplicable when the document holds no lock.
  Acad::ErrorStatus unlockDocument(AcApDocument* document);
  // Reactors are told in the order added; one added twice is told once.
  void addReactor(AcApDocManagerReactor* reactor);
  void removeReactor(AcApDocManagerReactor* reactor);
};

// The current document closes (the host's NEW and OPEN replace its drawing): the reactors are
// told, then the document forgets its selection settings and filters.
void pxaCurrentDocumentToBeDestroyed();

// The host's document manager.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The transaction manager of the current document, or null when none is current.
AcTransactionManager* acTransactionManagerPtr();
#define actrTransactionManager acTransactionManagerPtr()
