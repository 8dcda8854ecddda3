#include "host/db/current_drawing.h"

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/transaction.h"

namespace {

// Made with its first drawing, so that it goes before the database registry that drawing joins.
std::unique_ptr<AcDbDatabase>& keptDrawing() {
  static std::unique_ptr<AcDbDatabase> drawing = std::make_unique<AcDbDatabase>();
  return drawing;
}

// Made after the kept drawing, so that it goes first and closes what it holds while the drawing
// lives.
AcTransactionManager& keptTransactionManager() {
  keptDrawing();
  static AcTransactionManager manager;
  return manager;
}

}  // namespace

AcDbDatabase* pxaCurrentDrawing() {
  if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) return db;
  acdbHostApplicationServices()->setWorkingDatabase(keptDrawing().get());
  return keptDrawing().get();
}

void pxaReplaceCurrentDrawing(std::unique_ptr<AcDbDatabase> drawing) {
  std::unique_ptr<AcDbDatabase>& kept = keptDrawing();
  // Objects held open by transactions belong to the old drawing: close them while it lives.
  AcTransactionManager& transactions = keptTransactionManager();
  while (transactions.numActiveTransactions() > 0) transactions.endTransaction();
  // The new drawing becomes the working one before the old one goes.
  acdbHostApplicationServices()->setWorkingDatabase(drawing.get());
  kept = std::move(drawing);
}

AcTransactionManager* pxaCurrentTransactionManager() { return &keptTransactionManager(); }
