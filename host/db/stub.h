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
  std::uint32_t blockNumber;     // the block's place in its database's table
  std::uint32_t directorySlot;   // the block's place in the directory of every database's blocks
};

struct AcDbStub;
// The live blocks of stubs of every database, so that a stub can be named in 4 bytes.
constexpr std::uint32_t kStubDirectorySize = 1u << 20;
extern AcDbStub* acdbStubDirectory[kStubDirectorySize];
// A free slot of the directory for a new block (std::bad_alloc when none is left).
std::uint32_t acdbStubDirectoryAdd(AcDbStub* block);
void acdbStubDirectoryRemove(std::uint32_t slot);

struct AcDbStub {
  AcDbObject* object = nullptr;  // owned by the database; null until the object is read or set
  std::uint64_t handle : 63;
  std::uint64_t erased : 1;

  static constexpr std::uint32_t kPerBlock = kStubBlockBytes / 16;

  AcDbDatabase* database() const { return header().database; }
  // The stub's number in its database, from 1 up, dense: the same as long as the database lives.
  std::uint32_t number() const { return header().blockNumber * kPerBlock + slot(); }
  // The stub's number among the stubs of every database, never 0; the same while its database
  // lives.
  std::uint32_t directoryNumber() const { return header().directorySlot * kPerBlock + slot(); }
  static AcDbStub* ofDirectoryNumber(std::uint32_t n) {
    return n ? acdbStubDirectory[n / kPerBlock] + n % kPerBlock : nullptr;
  }

 private:
  std::uint32_t slot() const {
    return static_cast<std::uint32_t>(
        (reinterpret_cast<std::uintptr_t>(this) & (kStubBlockBytes - 1)) / 16);
  }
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

// An object id kept in 4 bytes, for the fields that every object has.
class AcDbShortId {
 public:
  AcDbShortId() = default;
  AcDbShortId(AcDbObjectId id) : number_(id.isNull() ? 0 : id.stub()->directoryNumber()) {}
  operator AcDbObjectId() const { return id(); }
  AcDbObjectId id() const { return AcDbObjectId(AcDbStub::ofDirectoryNumber(number_)); }
  bool isNull() const { return number_ == 0; }

 private:
  std::uint32_t number_ = 0;
};
