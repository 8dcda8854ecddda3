// The database's record behind an object id (private to the database).
#pragma once

#include <cstdint>

class AcDbDatabase;
class AcDbObject;

// Stubs live in blocks of kStubBlockBytes aligned to their size; the first slot of a block
// names the database and the block's place in the table, so a stub needs no pointer of its own
// to either.
constexpr std::uintptr_t kStubBlockBytes = 65536;

// The first slot of a block of stubs.
struct AcDbStubBlockHeader {
  AcDbDatabase* database;
  std::uint64_t blockNumber;
};

struct AcDbStub {
  AcDbObject* object = nullptr;  // owned by the database; null until the object is read or set
  std::uint64_t handle : 63;
  std::uint64_t erased : 1;

  static constexpr std::uint32_t kPerBlock = kStubBlockBytes / 16;

  AcDbDatabase* database() const { return header().database; }
  // The stub's number in its database, from 1 up, dense: the same as long as the database lives.
  std::uint32_t number() const {
    const auto slot = (reinterpret_cast<std::uintptr_t>(this) & (kStubBlockBytes - 1)) / 16;
    return static_cast<std::uint32_t>(header().blockNumber * kPerBlock + slot);
  }

 private:
  const AcDbStubBlockHeader& header() const {
    auto block = reinterpret_cast<std::uintptr_t>(this) & ~(kStubBlockBytes - 1);
    return *reinterpret_cast<const AcDbStubBlockHeader*>(block);
  }
};

#include "host/db/objectid.h"

// The object behind an id without the open protocol (the database's own bookkeeping only).
inline AcDbObject* acdbObjectOf(AcDbObjectId id) {
  return id.isNull() ? nullptr : id.stub()->object;
}
