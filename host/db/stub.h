// The database's record behind an object id (private to the database).
#pragma once

#include <cstdint>

class AcDbDatabase;
class AcDbObject;

// Stubs live in blocks of kStubBlockBytes aligned to their size; the first slot of a block
// names the database, so a stub needs no pointer of its own to it.
constexpr std::uintptr_t kStubBlockBytes = 65536;

struct AcDbStub {
  AcDbObject* object = nullptr;  // owned by the database; null until the object is read or set
  std::uint64_t handle : 63;
  std::uint64_t erased : 1;

  AcDbDatabase* database() const {
    auto block = reinterpret_cast<std::uintptr_t>(this) & ~(kStubBlockBytes - 1);
    return *reinterpret_cast<AcDbDatabase* const*>(block);
  }
};

#include "host/db/objectid.h"

// The object behind an id without the open protocol (the database's own bookkeeping only).
inline AcDbObject* acdbObjectOf(AcDbObjectId id) {
  return id.isNull() ? nullptr : id.stub()->object;
}
