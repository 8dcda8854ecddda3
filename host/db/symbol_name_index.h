// The records of one symbol table by name, so that a lookup reads the few records of that name
// instead of the whole table (blocks, which every dimension and hatch pattern adds to, grow with
// the drawing).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/db/objectid.h"

class SymbolNameIndex {
 public:
  SymbolNameIndex() = default;
  // A copy starts unbuilt: it is built for its own table's records when first asked.
  SymbolNameIndex(const SymbolNameIndex&) {}
  SymbolNameIndex& operator=(const SymbolNameIndex&);

  // The records among `records` (the table's, in its order) whose names may equal `name` as
  // symbol names compare (case-insensitive), in the table's order: the caller checks each
  // record's name. A table holding a record whose object cannot be read is not indexed, and all
  // its records are given.
  std::vector<AcDbObjectId> named(const std::vector<AcDbObjectId>& records,
                                  const wchar_t* name) const;
  // The table appended `id` named `name` to its records.
  void added(const std::vector<AcDbObjectId>& records, AcDbObjectId id, const std::wstring& name);
  // The table's records were replaced.
  void forget();
  // A record that belongs to a table changed its name (renamed, read or restored).
  static void recordRenamed() { generation_.fetch_add(1, std::memory_order_relaxed); }

 private:
  bool currentFor(const std::vector<AcDbObjectId>& records) const;
  void build(const std::vector<AcDbObjectId>& records) const;

  static std::atomic<std::uint64_t> generation_;
  mutable std::mutex mutex_;
  mutable std::unordered_map<std::wstring, std::vector<AcDbObjectId>> byName_;
  mutable std::size_t indexed_ = 0;          // how many of the table's records byName_ holds
  mutable std::uint64_t builtAt_ = 0;        // the generation it was built at
  mutable bool built_ = false;
};
