// Stubs by stub, as their 4-byte directory numbers in one open-addressed table (8 bytes a slot,
// no allocation per entry).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct AcDbStub;

class AcDbStubMap {
 public:
  // The stub kept for the key (null may be kept); `found` tells whether one is.
  AcDbStub* find(const AcDbStub* key, bool& found) const;
  // Keeps the value for the key (not null), in place of any other.
  void set(const AcDbStub* key, AcDbStub* value);
  void erase(const AcDbStub* key);
  std::size_t size() const { return count_; }

 private:
  // A slot of the table; key 0 marks an empty one.
  struct Slot {
    std::uint32_t key = 0;
    std::uint32_t value = 0;
  };
  std::size_t homeOf(std::uint32_t key) const;
  // The slot that holds the key, or the empty slot where it would go.
  std::size_t slotOf(std::uint32_t key) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two in size, or empty
  std::size_t count_ = 0;
};
