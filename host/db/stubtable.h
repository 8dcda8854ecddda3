// The ids of one database: stubs in aligned blocks, found by handle through an open-addressed
// table of stub numbers (no allocation per object).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/db/stub.h"

class AcDbStubTable {
 public:
  explicit AcDbStubTable(AcDbDatabase* db) : database_(db) {}
  ~AcDbStubTable();
  AcDbStubTable(const AcDbStubTable&) = delete;
  AcDbStubTable& operator=(const AcDbStubTable&) = delete;

  // Handles up to this value can be given stubs (the top bit of a stub's handle is its flag).
  static constexpr std::uint64_t kMaxHandle = (std::uint64_t(1) << 63) - 1;

  // A new stub for a handle that has none (nonzero, at most kMaxHandle).
  AcDbStub* add(std::uint64_t handle);
  // The stub of a handle, or null.
  AcDbStub* find(std::uint64_t handle) const;
  // The stub of a handle, made when it has none (`added` says which), in one walk of the table.
  AcDbStub* findOrAdd(std::uint64_t handle, bool& added);
  std::size_t size() const { return count_; }
  // Room for `count` more stubs without growing the handle table.
  void reserve(std::size_t count);
  // Frees every stub; the objects are the caller's to delete first.
  void clear();

  // Visits every stub in the order they were made.
  template <class Visit>
  void forEach(Visit visit) const {
    for (std::uint32_t n = 1; n < next_; ++n)
      if (n % kPerBlock != 0) visit(stubAt(n));
  }

 private:
  static constexpr std::uint32_t kPerBlock = AcDbStub::kPerBlock;

  AcDbStub* stubAt(std::uint32_t n) const { return blocks_[n / kPerBlock] + n % kPerBlock; }
  std::size_t homeOf(std::uint64_t handle) const;
  void growTable(std::size_t capacity);
  void place(std::uint32_t n);
  // A new stub for the handle (its slot is for the caller to fill); grows the table first.
  std::uint32_t newStub(std::uint64_t handle);

  AcDbDatabase* database_;
  std::vector<AcDbStub*> blocks_;
  std::uint32_t next_ = 1;  // the number of the next stub; the first slot of a block is its header
  std::size_t count_ = 0;
  std::vector<std::uint32_t> table_;  // stub numbers by handle; 0 is an empty slot
};
