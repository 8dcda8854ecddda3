// The states of objects that a step of the undo history holds, packed one after another in a few
// large blocks: a million states take a few dozen allocations, not millions, and the large blocks
// are mapped from the system on their own, so that freeing them gives the memory back whole
// instead of leaving holes among the drawing's small objects. States without fields of objects
// whose stubs follow each other and that are alike but for their ids (objects a command added, or
// those an undo found as they were) are kept as one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/db/objectid.h"

// An object's filed fields, owner and erased state at one moment, as a list holds it.
struct AcDbObjectState {
  AcDbObjectId id;
  std::span<const unsigned char> fields;  // empty for an object that did not exist
  AcDbObjectId owner;
  bool erased = false;
  // The fields are those of the state at the same place in the list this one was made from.
  bool fieldsAsBefore = false;
};

class AcDbObjectStates {
 public:
  AcDbObjectStates() = default;
  AcDbObjectStates(AcDbObjectStates&& other) noexcept { *this = std::move(other); }
  AcDbObjectStates& operator=(AcDbObjectStates&& other) noexcept {
    blocks_ = std::move(other.blocks_);
    count_ = std::exchange(other.count_, 0);
    runCount_ = std::exchange(other.runCount_, nullptr);
    other.blocks_.clear();
    return *this;
  }

  // Copies the state (its fields too) to the end of the list.
  void append(const AcDbObjectState& state);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Walks the list from the first state to the last; the fields stay valid while the list does.
  class Reader {
   public:
    explicit Reader(const AcDbObjectStates& states) : states_(states) {}
    bool next(AcDbObjectState& state);

   private:
    const AcDbObjectStates& states_;
    std::size_t block_ = 0, at_ = 0;
    AcDbObjectState run_;        // the run being walked
    std::uint32_t runLeft_ = 0;  // its states not given yet
  };

  // Visits the states from the last to the first.
  template <class Visit>
  void forEachBackwards(Visit visit) const {
    std::vector<std::size_t> starts;
    for (std::size_t b = blocks_.size(); b-- > 0;) {
      blocks_[b].startsOfStates(starts);
      for (std::size_t i = starts.size(); i-- > 0;) {
        std::uint32_t count = 1;
        const AcDbObjectState first = blocks_[b].stateAt(starts[i], nullptr, &count);
        for (std::uint32_t n = count; n-- > 0;) visit(runMember(first, n));
      }
    }
  }

 private:
  // A run of bytes holding whole states: small ones from the heap, large ones mapped.
  class Block {
   public:
    explicit Block(std::size_t capacity);
    ~Block();
    Block(Block&& other) noexcept;
    Block& operator=(Block&& other) noexcept;

    std::size_t room() const { return capacity_ - used_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t used() const { return used_; }
    unsigned char* end() { return data_ + used_; }
    std::size_t offsetOf(const unsigned char* at) const {
      return static_cast<std::size_t>(at - data_);
    }
    void grow(std::size_t bytes) { used_ += bytes; }
    // The state at `at` (the first of a run of `count`) and the offset just after it.
    AcDbObjectState stateAt(std::size_t at, std::size_t* after = nullptr,
                            std::uint32_t* count = nullptr) const;
    // The offsets of the block's states, in order.
    void startsOfStates(std::vector<std::size_t>& starts) const;

   private:
    void release();
    unsigned char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
  };

  // The state of a run's member `n` (from 0), given its first.
  static AcDbObjectState runMember(AcDbObjectState first, std::uint32_t n);
  // Counts the state into the run the list ends with; false when it does not follow it.
  bool extendRun(const AcDbObjectState& state);

  std::vector<Block> blocks_;
  std::size_t count_ = 0;
  unsigned char* runCount_ = nullptr;  // the count of the run the list ends with, if it does
};
