// Deletes the entities an array of new entities holds (offsets, explodes, regions) at scope end.
#pragma once

#include "host/db/entity.h"

struct OwnedEntities {
  AcDbVoidPtrArray items;
  OwnedEntities() = default;
  OwnedEntities(const OwnedEntities&) = delete;
  OwnedEntities& operator=(const OwnedEntities&) = delete;
  ~OwnedEntities() {
    for (int i = 0; i < items.length(); ++i) delete static_cast<AcDbEntity*>(items[i]);
  }
  template <class T = AcDbEntity>
  T* at(int i) const {
    return T::cast(static_cast<AcDbEntity*>(items[i]));
  }
};
