// The entities of a drawing's model space in drawing order, for the module's tests.
#pragma once

#include <memory>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"

namespace texttest {

inline std::vector<AcDbObjectId> modelSpaceEntities(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (!space || space->newIterator(raw) != Acad::eOk) return ids;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    ids.push_back(id);
  }
  return ids;
}

}  // namespace texttest
