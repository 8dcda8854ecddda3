/*
 * Makes the stubs of one database, numbers them and finds them by handle. Stubs sit in blocks that
 * stay where they are, while the handle table holds just their numbers, so it can be rebuilt
 * without disturbing pointers to stubs. Adding makes room in the table first, then takes a number,
 * then fills the slot. New blocks also register in a directory shared by all databases, under one
 * mutex, until the table is cleared.
 */
#include "host/db/stubtable.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "host/db/hashmix.h"

// The header takes the place of stub 0 in its block, so both must have the 16 bytes that the slot
// arithmetic divides by.
static_assert(sizeof(AcDbStub) == 16 && sizeof(AcDbStubBlockHeader) == sizeof(AcDbStub));

namespace {

constexpr std::uint64_t kRun = 16;  // consecutive handles kept in consecutive slots

// The directory's free slots; blocks come and go with databases, on any thread.
struct StubDirectorySlots {
  std::mutex lock;
  std::uint32_t next = 0;
  std::vector<std::uint32_t> freed;
};
// Never destroyed: databases of static storage may outlive any other static.
StubDirectorySlots& stubDirectorySlots() {
  static auto* slots = new StubDirectorySlots;
  return *slots;
}

}  // namespace

AcDbStub* acdbStubDirectory[kStubDirectorySize];

// Reuses the latest freed slot first. With 4096 stubs to a block, 2^20 slots use up all 32 bits of
// a directory number.
std::uint32_t acdbStubDirectoryAdd(AcDbStub* block) {
  StubDirectorySlots& slots = stubDirectorySlots();
  const std::lock_guard<std::mutex> hold(slots.lock);
  std::uint32_t slot = slots.next;
  if (!slots.freed.empty()) {
    slot = slots.freed.back();
    slots.freed.pop_back();
  } else if (slots.next == kStubDirectorySize) {
    throw std::bad_alloc();
  } else {
    ++slots.next;
  }
  acdbStubDirectory[slot] = block;
  return slot;
}

void acdbStubDirectoryRemove(std::uint32_t slot) {
  StubDirectorySlots& slots = stubDirectorySlots();
  const std::lock_guard<std::mutex> hold(slots.lock);
  acdbStubDirectory[slot] = nullptr;
  slots.freed.push_back(slot);
}

AcDbStubTable::~AcDbStubTable() { clear(); }

void AcDbStubTable::clear() {
  for (AcDbStub* block : blocks_) {
    acdbStubDirectoryRemove(reinterpret_cast<AcDbStubBlockHeader*>(block)->directorySlot);
    std::free(block);
  }
  blocks_.clear();
  next_ = 1;
  count_ = 0;
  table_.clear();
}

// Runs of consecutive handles land in consecutive slots (they are read in that order), and
// the runs are spread at random, so that no pattern of handles piles up in one place.
std::size_t AcDbStubTable::homeOf(std::uint64_t handle) const {
  // Handle 35 is run 2, offset 3, so its home is 3 slots past the start of that run; sizes are
  // powers of two from 64, so the mask never splits a run.
  std::uint64_t slot = pxaHashMix(handle / kRun) * kRun + handle % kRun;
  return static_cast<std::size_t>(slot) & (table_.size() - 1);
}

void AcDbStubTable::place(std::uint32_t n) {
  std::size_t mask = table_.size() - 1;
  std::size_t i = homeOf(stubAt(n)->handle);
  while (table_[i] != 0) i = (i + 1) & mask;
  table_[i] = n;
}

void AcDbStubTable::growTable(std::size_t capacity) {
  std::size_t size = 64;
  while (size < capacity) size *= 2;
  if (size <= table_.size()) return;
  table_.assign(size, 0);
  // Refills from the blocks, not the old table; multiples of 4096 number headers, not stubs.
  for (std::uint32_t n = 1; n < next_; ++n)
    if (n % kPerBlock != 0) place(n);
}

void AcDbStubTable::reserve(std::size_t count) {
  // At most seven slots in ten are taken.
  growTable((count_ + count) * 10 / 7 + 1);
}

AcDbStub* AcDbStubTable::find(std::uint64_t handle) const {
  if (table_.empty()) return nullptr;
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = homeOf(handle);; i = (i + 1) & mask) {
    std::uint32_t n = table_[i];
    if (n == 0) return nullptr;
    AcDbStub* stub = stubAt(n);
    if (stub->handle == handle) return stub;
  }
}

std::uint32_t AcDbStubTable::newStub(std::uint64_t handle) {
  if (next_ % kPerBlock == 0) ++next_;
  std::uint32_t n = next_++;
  if (n / kPerBlock == blocks_.size()) {
    std::unique_ptr<void, decltype(&std::free)> memory(
        std::aligned_alloc(kStubBlockBytes, kStubBlockBytes), &std::free);
    if (!memory) throw std::bad_alloc();
    // Reserving first keeps push_back from throwing once the directory slot is taken; until the
    // release below, an exception frees the block.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
    auto* block = static_cast<AcDbStub*>(memory.get());
    const std::uint32_t slot = acdbStubDirectoryAdd(block);
    new (block) AcDbStubBlockHeader{database_, static_cast<std::uint32_t>(blocks_.size()), slot};
    blocks_.push_back(block);
    memory.release();
  }
  AcDbStub* stub = new (stubAt(n)) AcDbStub;
  stub->handle = handle;
  stub->erased = 0;
  ++count_;
  return n;
}

AcDbStub* AcDbStubTable::add(std::uint64_t handle) {
  if ((count_ + 1) * 10 > table_.size() * 7) growTable(table_.size() * 2);
  const std::uint32_t n = newStub(handle);
  place(n);
  return stubAt(n);
}

AcDbStub* AcDbStubTable::findOrAdd(std::uint64_t handle, bool& added) {
  // Growth must precede the walk, as it would make the index stale. With 64 slots, a call made
  // when 44 stubs exist doubles the table, even if the handle is found.
  if ((count_ + 1) * 10 > table_.size() * 7) growTable(table_.size() * 2);
  const std::size_t mask = table_.size() - 1;
  std::size_t i = homeOf(handle);
  for (; table_[i] != 0; i = (i + 1) & mask) {
    AcDbStub* stub = stubAt(table_[i]);
    if (stub->handle == handle) {
      added = false;
      return stub;
    }
  }
  added = true;
  table_[i] = newStub(handle);
  return stubAt(table_[i]);
}
