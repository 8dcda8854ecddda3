// The spatial index of a space: entity boxes in grids of several cell sizes, so that a window
// query visits only the cells it covers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/db/extents.h"

class AcDbSpatialIndex {
 public:
  AcDbSpatialIndex();
  // Enters an entity with its extents, or moves it there (an empty box goes to a list that
  // every query returns).
  void update(AcDbEntity* entity, const AcDbExtents& extents);
  void remove(AcDbEntity* entity);
  void clear();
  // Room for `count` entities, so that loading a drawing does not grow the pool step by step.
  void reserve(std::size_t count) { entries_.reserve(count); }
  // Appends the ids of entities whose boxes overlap the window (x and y only).
  void query(double minX, double minY, double maxX, double maxY,
             std::vector<AcDbObjectId>& ids) const;
  // Appends the ids of the live entities whose boxes reach out furthest each way (x and y). Boxes
  // are rounded outwards, so the extents of these are the extents of all.
  void outermost(std::vector<AcDbObjectId>& ids) const;
  // Whether every box lies inside the window (boxes of entities since removed may still count).
  bool within(double minX, double minY, double maxX, double maxY) const;
  // The share (0 to 1) of the box around every box that the window covers, x by y; 1 when the
  // index holds no box.
  double coveredShare(double minX, double minY, double maxX, double maxY) const;
  // The box the index keeps of one of its entities (x and y, rounded outwards); false when it
  // keeps none (not its entity, or one without extents).
  bool boxOf(const AcDbEntity* entity, AcDbExtents& box) const;
  std::size_t size() const { return size_; }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr int kLevelCount = 65;
  static constexpr std::size_t kNoSlot = ~std::size_t(0);

  // An entity's box (float, rounded outwards) in a doubly linked list of its cell; free
  // entries have no id.
  struct Entry {
    float minX, minY, maxX, maxY;
    AcDbShortId id;
    std::uint32_t prev, next;
  };
  static_assert(sizeof(Entry) == 28);
  // The entries in blocks that never move: growing the pool copies none of them.
  class EntryPool {
   public:
    Entry& operator[](std::uint32_t i) { return blocks_[i >> kShift][i & kMask]; }
    const Entry& operator[](std::uint32_t i) const { return blocks_[i >> kShift][i & kMask]; }
    // The same, with the box of each entity as the index keeps it (x and y, rounded outwards;
    // empty for entities without extents), in step with the ids.
    void query(double minX, double minY, double maxX, double maxY, std::vector<AcDbObjectId>& ids,
               std::vector<AcDbExtents>& boxes) const;
    std::size_t size() const { return size_; }
    void push_back(const Entry& e) {
      if (size_ == blocks_.size() << kShift) blocks_.emplace_back(new Entry[kMask + 1]);
      (*this)[static_cast<std::uint32_t>(size_++)] = e;
    }
    void reserve(std::size_t count) { blocks_.reserve((count >> kShift) + 1); }
    void clear() {
      blocks_.clear();
      size_ = 0;
    }

   private:
    static constexpr int kShift = 12;
    static constexpr std::uint32_t kMask = (1u << kShift) - 1;
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    std::size_t size_ = 0;
  };
  // A slot of the open-addressed table of non-empty cells. Its tag is a hash of the cell's
  // place above its level (the low bits): cells of one level that share a tag share the slot.
  struct Cell {
    std::uint32_t tag;
    std::uint32_t head = kNone;  // kNone: an empty slot
  };
  static constexpr int kLevelBits = 7;
  static_assert(kLevelCount <= 1 << kLevelBits);

  static bool isBounded(const Entry& e) { return e.minX <= e.maxX; }
  static int levelOf(const Entry& e);
  static double cellSize(int level);
  static std::uint32_t cellTag(std::int64_t ix, std::int64_t iy, int level);
  static std::uint32_t tagOf(const Entry& e, int level);
  static int levelOfTag(std::uint32_t tag) { return tag & ((1u << kLevelBits) - 1); }

  void insert(AcDbEntity* entity, const AcDbExtents& extents);
  std::uint32_t newEntry(const Entry& e);
  // The head of the list an entry belongs in (a cell's, made if need be, or the unbounded list's).
  std::uint32_t* headOf(const Entry& e);
  // The table slot of a cell, or kNoSlot.
  std::size_t findSlot(std::uint32_t tag) const;
  // The slot of a tag's cell, made if need be (its head then is for the caller to set).
  std::size_t findOrAddCell(std::uint32_t tag);
  void eraseCell(std::size_t slot);
  void growCells();
  std::size_t slotOf(std::uint32_t tag) const;

  EntryPool entries_;
  std::uint32_t free_ = kNone;
  std::vector<Cell> cells_;  // a power of two in size, or empty
  std::size_t cellCount_ = 0;
  std::uint32_t unbounded_ = kNone;
  std::array<std::uint32_t, kLevelCount> levelCells_{};  // cells of each level
  // The slot of the cell each level used last (neighbouring entities share cells); checked
  // before use, as cells move.
  std::array<std::size_t, kLevelCount> lastSlots_{};
  std::size_t size_ = 0;
  Entry bounds_;  // around every box entered since the index was cleared; unbounded when none
};
