// The lock a palette write holds: on the document whose drawing holds the entity.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/ed/document_lock.h"

namespace property {

// The open document of the drawing, or null when no document shows it.
AcApDocument* documentOf(AcDbDatabase* database);

class EntityDocumentLock {
 public:
  // Locks the document of the entity's drawing; nothing is locked when the id is null or no
  // document shows its drawing.
  explicit EntityDocumentLock(AcDbObjectId entity);
  bool locked() const { return lock_ && lock_->locked(); }

 private:
  std::unique_ptr<PxaDocumentLock> lock_;
};

}  // namespace property
