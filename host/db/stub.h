// The database's record behind an object id (private to the database).
#pragma once

#include <cstdint>

class AcDbDatabase;
class AcDbObject;

struct AcDbStub {
  AcDbDatabase* database = nullptr;
  AcDbObject* object = nullptr;  // owned by the database; null until the object is read or set
  std::uint64_t handle = 0;
  bool erased = false;
};

#include "host/db/objectid.h"

// The object behind an id without the open protocol (the database's own bookkeeping only).
inline AcDbObject* acdbObjectOf(AcDbObjectId id) { return id.isNull() ? nullptr : id.stub()->object; }
