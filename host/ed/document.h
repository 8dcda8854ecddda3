// Documents: the drawing the host works on, seen as a document with its transaction manager.
#pragma once

class AcDbDatabase;
class AcTransactionManager;

// One open drawing.
class AcApDocument {
 public:
  // The document's drawing.
  AcDbDatabase* database() const;
  // The transaction manager of the document's drawing.
  AcTransactionManager* transactionManager() const;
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
};

// The host's document manager.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The transaction manager of the current document, or null when none is current.
AcTransactionManager* acTransactionManagerPtr();
#define actrTransactionManager acTransactionManagerPtr()
