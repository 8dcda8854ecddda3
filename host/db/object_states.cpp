/*
 * Packs object states into byte records of varying length and unpacks them again. append first
 * lets extendRun count the state into the run that ends the list; failing that, it writes a new
 * record in the last block, adding a block when room is short. stateAt is the one decoder, used by
 * the reader, the backward walk and extendRun, so it must match the order in which append writes:
 * flags, id, run count, owner, length, fields.
 */
#include "host/db/object_states.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "host/db/stub.h"

namespace {

// A state is a byte of flags, the id, the owner when there is one and the fields' length (in
// seven-bit groups, low first) and bytes when there are any. States without fields of objects
// whose stubs follow each other, alike but for their ids (objects not made yet, or those an undo
// found as before), are a run: the first one's id and a count of four bytes.
enum StateFlags : unsigned char {
  kErased = 1,
  kHasOwner = 2,
  kHasFields = 4,
  kFieldsAsBefore = 8,
  kRun = 16,
};
// Flags, id, owner and a 64-bit length in seven-bit groups, which takes at most ten bytes. A run's
// four-byte count needs no extra room, since a run has no fields and so no length.
constexpr std::size_t kLongestHead = 1 + 8 + 8 + 10;

// A state that can start or extend a run.
bool isRunState(const AcDbObjectState& state) { return state.fields.empty() && !state.id.isNull(); }

constexpr std::size_t kFirstBlock = 256;
constexpr std::size_t kLargestBlock = std::size_t(1) << 20;
// Blocks from this size on are mapped on their own.
constexpr std::size_t kMappedBlock = std::size_t(1) << 17;
constexpr std::size_t kPage = 4096;

// Records are not aligned, so ids are copied as bytes rather than accessed through a pointer.
unsigned char* putStateId(unsigned char* at, AcDbObjectId id) {
  const std::size_t value = id.asOldId();
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

const unsigned char* getStateId(const unsigned char* at, AcDbObjectId& id) {
  std::size_t value = 0;
  std::memcpy(&value, at, sizeof value);
  id = AcDbObjectId(reinterpret_cast<AcDbStub*>(value));
  return at + sizeof value;
}

unsigned char* putStateLength(unsigned char* at, std::size_t length) {
  // For 300 this writes 0xAC (the low seven bits, 0x2C, plus the continuation bit), then 0x02.
  for (; length >= 0x80; length >>= 7) *at++ = static_cast<unsigned char>(length | 0x80);
  *at++ = static_cast<unsigned char>(length);
  return at;
}

const unsigned char* getStateLength(const unsigned char* at, std::size_t& length) {
  length = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char byte = *at++;
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return at;
  }
}

}  // namespace

AcDbObjectStates::Block::Block(std::size_t capacity) {
  if (capacity >= kMappedBlock) {
    // The rounded size is what capacity_ keeps, so the extra room is usable and release unmaps the
    // same length. Rounding up cannot bring a block back under kMappedBlock, which is how release
    // tells mapped memory from heap memory.
    capacity = (capacity + kPage - 1) / kPage * kPage;
    void* memory =
        ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<unsigned char*>(memory);
  } else {
    data_ = new unsigned char[capacity];
  }
  capacity_ = capacity;
}

AcDbObjectStates::Block::~Block() { release(); }

AcDbObjectStates::Block::Block(Block&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      used_(std::exchange(other.used_, 0)) {}

AcDbObjectStates::Block& AcDbObjectStates::Block::operator=(Block&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    used_ = std::exchange(other.used_, 0);
  }
  return *this;
}

void AcDbObjectStates::Block::release() {
  if (!data_) return;
  if (capacity_ >= kMappedBlock)
    ::munmap(data_, capacity_);
  else
    delete[] data_;
  data_ = nullptr;
}

// The returned fields point into the block and are not a copy; moving a Block hands over the same
// memory, so they stay valid when blocks_ grows.
AcDbObjectState AcDbObjectStates::Block::stateAt(std::size_t at, std::size_t* after,
                                                 std::uint32_t* count) const {
  AcDbObjectState state;
  const unsigned char* p = data_ + at;
  const unsigned char flags = *p++;
  p = getStateId(p, state.id);
  std::uint32_t members = 1;
  if (flags & kRun) {
    std::memcpy(&members, p, sizeof members);
    p += sizeof members;
  }
  if (count) *count = members;
  if (flags & kHasOwner) p = getStateId(p, state.owner);
  if (flags & kHasFields) {
    std::size_t length = 0;
    p = getStateLength(p, length);
    state.fields = {p, length};
    p += length;
  }
  state.erased = flags & kErased;
  state.fieldsAsBefore = flags & kFieldsAsBefore;
  if (after) *after = static_cast<std::size_t>(p - data_);
  return state;
}

void AcDbObjectStates::Block::startsOfStates(std::vector<std::size_t>& starts) const {
  starts.clear();
  for (std::size_t at = 0; at < used_;) {
    starts.push_back(at);
    stateAt(at, &at);
  }
}

AcDbObjectState AcDbObjectStates::runMember(AcDbObjectState first, std::uint32_t n) {
  first.id = AcDbObjectId(first.id.stub() + n);
  return first;
}

bool AcDbObjectStates::extendRun(const AcDbObjectState& state) {
  if (!runCount_ || !isRunState(state)) return false;
  std::uint32_t count = 0;
  std::memcpy(&count, runCount_, sizeof count);
  const Block& block = blocks_.back();
  // The run's record starts nine bytes before its count: eight of id and one of flags.
  const AcDbObjectState first = block.stateAt(block.offsetOf(runCount_ - 8 - 1));
  if (first.owner != state.owner || first.erased != state.erased ||
      first.fieldsAsBefore != state.fieldsAsBefore)
    return false;
  // Stubs at neighbouring addresses may still lie in different stub blocks, and runMember's
  // pointer arithmetic must stay within one.
  const auto blockOf = [](const AcDbStub* stub) {
    return reinterpret_cast<std::uintptr_t>(stub) & ~(kStubBlockBytes - 1);
  };
  // With three members counted, only the stub at the first one plus 3 fits.
  if (count == UINT32_MAX || state.id.stub() != first.id.stub() + count ||
      blockOf(state.id.stub()) != blockOf(first.id.stub()))
    return false;
  ++count;
  std::memcpy(runCount_, &count, sizeof count);
  ++count_;
  return true;
}

void AcDbObjectStates::append(const AcDbObjectState& state) {
  if (extendRun(state)) return;
  // An upper bound, so the writes below need no room checks of their own.
  const std::size_t needed = kLongestHead + state.fields.size();
  if (blocks_.empty() || blocks_.back().room() < needed) {
    // Half of the first size, so that doubling yields 256, then 512 and so on up to 1 MiB; a state
    // that needs more gets a block of at least its own size.
    const std::size_t last = blocks_.empty() ? kFirstBlock / 2 : blocks_.back().capacity();
    blocks_.emplace_back(std::max(needed, std::min(2 * last, kLargestBlock)));
  }
  Block& block = blocks_.back();
  unsigned char* const start = block.end();
  unsigned char* at = start + 1;
  unsigned char flags = 0;
  if (state.erased) flags |= kErased;
  if (state.fieldsAsBefore) flags |= kFieldsAsBefore;
  at = putStateId(at, state.id);
  // A state with fields or a null id ends the run, so the next state cannot be counted into an
  // earlier record.
  runCount_ = nullptr;
  if (isRunState(state)) {
    flags |= kRun;
    const std::uint32_t one = 1;
    runCount_ = at;
    std::memcpy(at, &one, sizeof one);
    at += sizeof one;
  }
  if (!state.owner.isNull()) {
    flags |= kHasOwner;
    at = putStateId(at, state.owner);
  }
  if (!state.fields.empty()) {
    flags |= kHasFields;
    at = putStateLength(at, state.fields.size());
    std::memcpy(at, state.fields.data(), state.fields.size());
    at += state.fields.size();
  }
  *start = flags;
  block.grow(static_cast<std::size_t>(at - start));
  ++count_;
}

bool AcDbObjectStates::Reader::next(AcDbObjectState& state) {
  // A run of three is decoded once; the next two calls only move the id on by one stub.
  if (runLeft_ > 0) {
    run_.id = AcDbObjectId(run_.id.stub() + 1);
    state = run_;
    --runLeft_;
    return true;
  }
  while (block_ < states_.blocks_.size() && at_ >= states_.blocks_[block_].used()) {
    ++block_;
    at_ = 0;
  }
  if (block_ == states_.blocks_.size()) return false;
  std::uint32_t count = 1;
  state = states_.blocks_[block_].stateAt(at_, &at_, &count);
  run_ = state;
  runLeft_ = count - 1;
  return true;
}
