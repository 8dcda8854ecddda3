#include "host/ed/undo.h"

#include <map>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/object.h"
#include "host/db/undo_history.h"

namespace {

// What ERASE erased last in each drawing, by the drawing's serial.
std::map<std::uint64_t, std::vector<AcDbObjectId>>& lastErased() {
  static std::map<std::uint64_t, std::vector<AcDbObjectId>> erased;
  return erased;
}

}  // namespace

AcDbUndoHistory* pxaUndoHistory() { return acdbUndoHistory(pxaCurrentDrawing()); }

// A command run with no working drawing makes none: it has nothing to record in.
PxaUndoStep::PxaUndoStep(const std::wstring& commandName) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  drawing_ = acdbSerialOfDatabase(db);
  acdbUndoHistory(db)->beginStep(commandName);
}

PxaUndoStep::~PxaUndoStep() {
  // A command that opened another drawing leaves its step in the one that is gone.
  if (AcDbDatabase* db = acdbDatabaseOfSerial(drawing_)) acdbUndoHistory(db)->endStep();
}

void pxaNoteErased(const std::vector<AcDbObjectId>& ids) {
  auto& erased = lastErased();
  std::erase_if(erased, [](const auto& kept) { return !acdbDatabaseOfSerial(kept.first); });
  erased[acdbSerialOfDatabase(pxaCurrentDrawing())] = ids;
}

int pxaUneraseLastErased() {
  auto& erased = lastErased();
  const auto last = erased.find(acdbSerialOfDatabase(pxaCurrentDrawing()));
  if (last == erased.end()) return 0;
  int count = 0;
  for (AcDbObjectId id : last->second) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    if (object->isErased() && object->erase(false) == Acad::eOk) ++count;
    object->close();
  }
  erased.erase(last);
  return count;
}
