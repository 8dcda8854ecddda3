#include "host/db/current_drawing.h"

#include <algorithm>
#include <vector>

#include "host/db/database.h"
#include "host/db/hostappservices.h"

namespace {

struct OpenDrawings {
  OpenDrawings() { current = add(std::make_unique<AcDbDatabase>()); }
  PxaOpenDrawing* add(std::unique_ptr<AcDbDatabase> drawing) {
    list.push_back(std::make_unique<PxaOpenDrawing>(std::move(drawing)));
    return list.back().get();
  }
  std::vector<std::unique_ptr<PxaOpenDrawing>> list;
  PxaOpenDrawing* current = nullptr;
};

// Never destroyed: the drawings still open when the program ends are left for the system to take
// back at once, as freeing a large drawing object by object takes longer than all the rest of
// ending the program. They stay reachable, so leak checkers do not count them.
OpenDrawings& openDrawings() {
  static OpenDrawings* drawings = new OpenDrawings;
  return *drawings;
}

AcDbHostApplicationServices* services() { return acdbHostApplicationServices(); }

}  // namespace

PxaOpenDrawing::PxaOpenDrawing(std::unique_ptr<AcDbDatabase> drawing)
    : drawing_(std::move(drawing)) {}

PxaOpenDrawing::~PxaOpenDrawing() { endTransactions(); }

void PxaOpenDrawing::endTransactions() {
  while (transactions_.numActiveTransactions() > 0) transactions_.endTransaction();
}

void PxaOpenDrawing::replace(std::unique_ptr<AcDbDatabase> drawing) {
  endTransactions();  // objects they hold open belong to the old drawing
  services()->setWorkingDatabase(drawing.get());
  drawing_ = std::move(drawing);
}

PxaOpenDrawing* pxaCurrentOpenDrawing() {
  OpenDrawings& open = openDrawings();
  if (!open.current) open.current = open.add(std::make_unique<AcDbDatabase>());
  return open.current;
}

PxaOpenDrawing* pxaKeepOpenDrawing(std::unique_ptr<AcDbDatabase> drawing) {
  return openDrawings().add(std::move(drawing));
}

void pxaMakeDrawingCurrent(PxaOpenDrawing* open) {
  openDrawings().current = open;
  services()->setWorkingDatabase(open->database());
}

void pxaCloseOpenDrawing(PxaOpenDrawing* open) {
  OpenDrawings& drawings = openDrawings();
  if (drawings.current == open) drawings.current = nullptr;
  std::erase_if(drawings.list, [open](const auto& kept) { return kept.get() == open; });
}

AcDbDatabase* pxaCurrentDrawing() {
  if (AcDbDatabase* db = services()->workingDatabase()) return db;
  AcDbDatabase* db = pxaCurrentOpenDrawing()->database();
  services()->setWorkingDatabase(db);
  return db;
}

void pxaReplaceCurrentDrawing(std::unique_ptr<AcDbDatabase> drawing) {
  pxaCurrentOpenDrawing()->replace(std::move(drawing));
}

AcTransactionManager* pxaCurrentTransactionManager() {
  return pxaCurrentOpenDrawing()->transactionManager();
}
