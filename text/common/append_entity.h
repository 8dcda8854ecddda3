// An entity made by the module appended to the current space and closed, or deleted when the
// space does not take it.
#pragma once

#include "host/db/entity.h"
#include "plandb/helpers/entity_creation.h"

namespace text {

// True when appended (and closed).
inline bool appendOrDelete(AcDbEntity* entity) {
  AcDbObjectId id;
  if (!M_Append(entity, id)) {
    delete entity;
    return false;
  }
  entity->close();
  return true;
}

}  // namespace text
