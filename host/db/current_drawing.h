// The drawings the host program keeps open, each with the transaction manager of the commands
// that work on it. One of them is current: the working database while no command makes another
// drawing the working one.
#pragma once

#include <memory>

#include "host/db/transaction.h"

class AcDbDatabase;

// One open drawing and its transactions.
class PxaOpenDrawing {
 public:
  explicit PxaOpenDrawing(std::unique_ptr<AcDbDatabase> drawing);
  ~PxaOpenDrawing();
  PxaOpenDrawing(const PxaOpenDrawing&) = delete;
  PxaOpenDrawing& operator=(const PxaOpenDrawing&) = delete;

  AcDbDatabase* database() const { return drawing_.get(); }
  AcTransactionManager* transactionManager() { return &transactions_; }
  // Another drawing in place of this one: what the transactions hold open is closed first, and
  // the new drawing becomes the working one before the old one goes.
  void replace(std::unique_ptr<AcDbDatabase> drawing);

 private:
  void endTransactions();

  std::unique_ptr<AcDbDatabase> drawing_;
  AcTransactionManager transactions_;  // after the drawing, so that it goes first
};

// The current open drawing; when none is open, a new empty one (not yet the working database).
PxaOpenDrawing* pxaCurrentOpenDrawing();
// Keeps a drawing open beside the others, not current.
PxaOpenDrawing* pxaKeepOpenDrawing(std::unique_ptr<AcDbDatabase> drawing);
// Makes an open drawing current and its drawing the working database.
void pxaMakeDrawingCurrent(PxaOpenDrawing* open);
// Closes an open drawing and deletes it; closing the current one leaves none current.
void pxaCloseOpenDrawing(PxaOpenDrawing* open);

// The working database; when there is none, the current open drawing's becomes it.
AcDbDatabase* pxaCurrentDrawing();
// The current open drawing takes the drawing in place of its own, which is deleted.
void pxaReplaceCurrentDrawing(std::unique_ptr<AcDbDatabase> drawing);
// The transaction manager of the current open drawing.
AcTransactionManager* pxaCurrentTransactionManager();
