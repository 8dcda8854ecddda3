/*
 * Answers lookups by name from a map of capitalised names to record ids, built on the first lookup
 * and extended as records are appended. The map counts as current only while it covers as many
 * records as the table lists and the shared generation counter has not moved. That counter is
 * common to all tables, so one rename makes every index rebuild at its next lookup. The mutex
 * guards the map; build() and currentFor() run with it already held by named().
 */
#include "host/db/symbol_name_index.h"

#include <cwctype>

#include "host/db/stub.h"
#include "host/db/symboltable.h"

std::atomic<std::uint64_t> SymbolNameIndex::generation_{0};

namespace {

// The name as symbol names compare: each character in capitals.
std::wstring folded(const wchar_t* name) {
  std::wstring key(name);
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return key;
}

const AcDbSymbolTableRecord* recordOf(AcDbObjectId id) {
  return AcDbSymbolTableRecord::cast(acdbObjectOf(id));
}

}  // namespace

SymbolNameIndex& SymbolNameIndex::operator=(const SymbolNameIndex&) {
  forget();
  return *this;
}

bool SymbolNameIndex::currentFor(const std::vector<AcDbObjectId>& records) const {
  return built_ && indexed_ == records.size() &&
         builtAt_ == generation_.load(std::memory_order_relaxed);
}

void SymbolNameIndex::build(const std::vector<AcDbObjectId>& records) const {
  byName_.clear();
  built_ = false;
  // Taken before any name is read, so a rename during the loop leaves builtAt_ behind the counter
  // and the next lookup builds again.
  const std::uint64_t generation = generation_.load(std::memory_order_relaxed);
  for (AcDbObjectId id : records) {
    const AcDbSymbolTableRecord* record = recordOf(id);
    if (!record) return;  // unreadable: stays unbuilt, searched whole
    byName_[folded(record->nameRef().c_str())].push_back(id);
  }
  indexed_ = records.size();
  builtAt_ = generation;
  built_ = true;
}

std::vector<AcDbObjectId> SymbolNameIndex::named(const std::vector<AcDbObjectId>& records,
                                                 const wchar_t* name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!currentFor(records)) build(records);
  // Only an unreadable record leaves the map unbuilt here, so the whole list goes back rather than
  // a result that might lack a match.
  if (!built_) return records;  // the caller compares each record's name
  auto found = byName_.find(folded(name));
  return found == byName_.end() ? std::vector<AcDbObjectId>() : found->second;
}

void SymbolNameIndex::added(const std::vector<AcDbObjectId>& records, AcDbObjectId id,
                            const std::wstring& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The list already holds the new id: a map of 5 records can be extended only when the list has
  // 6. Any other count, or a rename since the build, drops the map for named() to rebuild.
  if (!built_ || indexed_ + 1 != records.size() ||
      builtAt_ != generation_.load(std::memory_order_relaxed)) {
    built_ = false;
    return;
  }
  byName_[folded(name.c_str())].push_back(id);
  indexed_ = records.size();
}

void SymbolNameIndex::forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  byName_.clear();
  built_ = false;
}
