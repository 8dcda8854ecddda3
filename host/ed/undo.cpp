#include "host/ed/undo.h"

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/object.h"
#include "host/db/undo_history.h"

namespace {

struct LastErased {
  std::uint64_t drawing = 0;
  std::vector<AcDbObjectId> ids;
};

LastErased& lastErased() {
  static LastErased erased;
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
  lastErased() = {acdbSerialOfDatabase(pxaCurrentDrawing()), ids};
}

int pxaUneraseLastErased() {
  LastErased& last = lastErased();
  int count = 0;
  if (last.drawing == acdbSerialOfDatabase(pxaCurrentDrawing())) {
    for (AcDbObjectId id : last.ids) {
      AcDbObject* object = nullptr;
      if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) != Acad::eOk) continue;
      if (object->isErased() && object->erase(false) == Acad::eOk) ++count;
      object->close();
    }
  }
  last = {};
  return count;
}
