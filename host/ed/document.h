// Documents: the drawings open in the host, each with its file name, locks, view, selection
// settings and transaction manager. One is current (commands work on it) and active (shown);
// activating a document makes it both.
#pragma once

#include <vector>

#include "host/base/status.h"
#include "host/ed/view.h"

class AcDbDatabase;
class AcTransactionManager;
class PxaOpenDrawing;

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
  AcApDocument(const AcApDocument&) = delete;
  AcApDocument& operator=(const AcApDocument&) = delete;

  // The document's drawing; the current document's is the working database (a command may make
  // another drawing the working one for a while).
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
  // The document's view of its drawing.
  PxaView& view() { return view_; }

 private:
  friend class AcApDocManager;
  friend void pxaCurrentDocumentToBeDestroyed();
  AcApDocument(PxaOpenDrawing* drawing, const PxaView& view) : drawing_(drawing), view_(view) {}

  PxaOpenDrawing* drawing_;
  std::vector<AcAp::DocLockMode> locks_;  // granted, the last one first to go
  bool allowDuplicates_ = false;
  PxaView view_;
};

// Told of documents as the document manager opens and closes them.
class AcApDocManagerReactor {
 public:
  virtual ~AcApDocManagerReactor() = default;
  // The document is about to close; its drawing still lives.
  virtual void documentToBeDestroyed(AcApDocument* document);
};

// Walks the documents open when it was made.
class AcApDocumentIterator {
 public:
  explicit AcApDocumentIterator(std::vector<AcApDocument*> documents)
      : documents_(std::move(documents)) {}
  bool done() const { return next_ >= documents_.size(); }
  void step() { ++next_; }
  AcApDocument* document() const { return done() ? nullptr : documents_[next_]; }

 private:
  std::vector<AcApDocument*> documents_;
  std::size_t next_ = 0;
};

// What runs in application context (outside every command), with the data it was given.
using PxaApplicationContextFn = void (*)(void* data);

// The host's open documents, in the order opened; there is always one, the current.
class AcApDocManager {
 public:
  // The document commands work on.
  AcApDocument* curDocument() const;
  // The open document whose drawing the database is, or null (a drawing read aside has none).
  AcApDocument* document(const AcDbDatabase* database) const;
  // The document shown in front; the same as the current one in this host.
  AcApDocument* mdiActiveDocument() const { return curDocument(); }
  // Number of open documents.
  int documentCount() const;
  // A new iterator over the open documents, owned by the caller.
  AcApDocumentIterator* newAcApDocumentIterator() const;
  // Makes an open document current and active: its drawing becomes the working database and
  // its view the view. eOk, or eInvalidInput for one not open.
  Acad::ErrorStatus activateDocument(AcApDocument* document, bool bPassScript = false);
  // Opens a drawing file as a new document, which becomes current and active; only in
  // application context (else eInvalidContext). eNotApplicable while SDI is not 0 (one document
  // only); a file that does not read gives its status and opens nothing.
  Acad::ErrorStatus appContextOpenDocument(const wchar_t* pszDrawingName);
  // True while work queued by executeInApplicationContext runs.
  bool isApplicationContext() const;
  // Queues the function: it runs in application context when the running command has ended
  // (the command loop runs it between commands).
  void executeInApplicationContext(PxaApplicationContextFn function, void* data);
  // Closes a document: the reactors are told, then the next open document (or, after the last,
  // a new empty one) becomes current and active. eInvalidInput for one not open, eLockViolation
  // while it is locked.
  Acad::ErrorStatus closeDocument(AcApDocument* document);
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

// Runs what waits for application context, in the order queued (the command loop, between
// commands); what it queues in turn waits for the next time.
void pxaRunApplicationContextWork();

// The host's document manager.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The transaction manager of the current document, or null when none is current.
AcTransactionManager* acTransactionManagerPtr();
#define actrTransactionManager acTransactionManagerPtr()
