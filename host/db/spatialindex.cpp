#include "host/db/spatialindex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/db/hashmix.h"
#include "host/db/stub.h"

namespace {
constexpr int kMinLevel = -16;  // boxes up to 2^-16 drawing units wide
constexpr int kMaxLevel = 48;
// A cell is twice the width of the boxes of its level, so that neighbouring small entities
// share cells.
constexpr int kCellScale = 1;

// Floats rounded outwards, so the box never shrinks.
float floorFloat(double v) {
  float f = static_cast<float>(v);
  return f > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float ceilFloat(double v) {
  float f = static_cast<float>(v);
  return f < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

std::int64_t cellIndex(double v, double size) {
  double i = std::floor(v / size);
  constexpr double kLimit = 4e18;
  return static_cast<std::int64_t>(std::clamp(i, -kLimit, kLimit));
}

}  // namespace

static_assert(kMaxLevel - kMinLevel + 1 == 65);

AcDbSpatialIndex::AcDbSpatialIndex() { clear(); }

double AcDbSpatialIndex::cellSize(int level) {
  return std::ldexp(1.0, level + kMinLevel + kCellScale);
}

int AcDbSpatialIndex::levelOf(const Entry& e) {
  double size = std::max(double(e.maxX) - e.minX, double(e.maxY) - e.minY);
  if (!(size > 0)) return 0;
  if (!std::isfinite(size)) return kLevelCount - 1;
  // The exponent of the smallest power of two not below the size.
  int exponent = 0;
  double mantissa = std::frexp(size, &exponent);
  if (mantissa == 0.5) --exponent;
  return std::clamp(exponent, kMinLevel, kMaxLevel) - kMinLevel;
}

std::uint32_t AcDbSpatialIndex::cellTag(std::int64_t ix, std::int64_t iy, int level) {
  // Cells of a level may share a tag; queries check each box, so that only costs time.
  const std::uint64_t place =
      static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(iy);
  return static_cast<std::uint32_t>(pxaHashMix(place) >> (64 - (32 - kLevelBits))) << kLevelBits |
         static_cast<std::uint32_t>(level);
}

// A box lies in the cell of its lower-left corner and is at most half a cell wide.
std::uint32_t AcDbSpatialIndex::tagOf(const Entry& e, int level) {
  double size = cellSize(level);
  return cellTag(cellIndex(e.minX, size), cellIndex(e.minY, size), level);
}

std::size_t AcDbSpatialIndex::slotOf(std::uint32_t tag) const {
  return static_cast<std::size_t>(pxaHashMix(tag)) & (cells_.size() - 1);
}

std::size_t AcDbSpatialIndex::findSlot(std::uint32_t tag) const {
  if (cells_.empty()) return kNoSlot;
  for (std::size_t i = slotOf(tag);; i = (i + 1) & (cells_.size() - 1)) {
    const Cell& c = cells_[i];
    if (c.head == kNone) return kNoSlot;
    if (c.tag == tag) return i;
  }
}

void AcDbSpatialIndex::growCells() {
  std::vector<Cell> old = std::move(cells_);
  cells_.assign(old.empty() ? 64 : old.size() * 2, Cell{});
  for (const Cell& c : old) {
    if (c.head == kNone) continue;
    std::size_t i = slotOf(c.tag);
    while (cells_[i].head != kNone) i = (i + 1) & (cells_.size() - 1);
    cells_[i] = c;
  }
}

// One walk along the probe sequence finds the cell or the empty slot that becomes it.
std::size_t AcDbSpatialIndex::findOrAddCell(std::uint32_t tag) {
  if ((cellCount_ + 1) * 4 > cells_.size() * 3) growCells();
  const std::size_t mask = cells_.size() - 1;
  std::size_t i = slotOf(tag);
  for (; cells_[i].head != kNone; i = (i + 1) & mask)
    if (cells_[i].tag == tag) return i;
  cells_[i].tag = tag;
  ++cellCount_;
  ++levelCells_[levelOfTag(tag)];
  return i;
}

// Empties a slot of the linear-probing table, moving later cells of its run back into the gap.
void AcDbSpatialIndex::eraseCell(std::size_t slot) {
  std::size_t mask = cells_.size() - 1;
  std::size_t gap = slot;
  --levelCells_[levelOfTag(cells_[gap].tag)];
  --cellCount_;
  cells_[gap].head = kNone;
  for (std::size_t i = (gap + 1) & mask; cells_[i].head != kNone; i = (i + 1) & mask) {
    std::size_t home = slotOf(cells_[i].tag);
    // The cell may move to the gap when the gap lies between its home and its slot.
    bool movable = gap <= i ? (home <= gap || home > i) : (home <= gap && home > i);
    if (!movable) continue;
    cells_[gap] = cells_[i];
    cells_[i].head = kNone;
    gap = i;
  }
}

std::uint32_t* AcDbSpatialIndex::headOf(const Entry& e) {
  if (!isBounded(e)) return &unbounded_;
  int level = levelOf(e);
  const std::uint32_t tag = tagOf(e, level);
  std::size_t& last = lastSlots_[level];
  if (last < cells_.size()) {
    const Cell& c = cells_[last];
    if (c.head != kNone && c.tag == tag) return &cells_[last].head;
  }
  last = findOrAddCell(tag);
  return &cells_[last].head;
}

std::uint32_t AcDbSpatialIndex::newEntry(const Entry& e) {
  if (free_ == kNone) {
    entries_.push_back(e);
    return static_cast<std::uint32_t>(entries_.size() - 1);
  }
  std::uint32_t slot = free_;
  free_ = entries_[slot].next;
  entries_[slot] = e;
  return slot;
}

void AcDbSpatialIndex::insert(AcDbEntity* entity, const AcDbExtents& extents) {
  constexpr float kNoBox = std::numeric_limits<float>::quiet_NaN();
  Entry e{kNoBox, kNoBox, kNoBox, kNoBox, entity->objectId(), kNone, kNone};
  if (!extents.isEmpty()) {
    AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    Entry box{
        floorFloat(lo.x), floorFloat(lo.y), ceilFloat(hi.x), ceilFloat(hi.y), e.id, kNone, kNone};
    if (isBounded(box) && box.minY <= box.maxY) e = box;
  }
  if (isBounded(e)) {  // fmin and fmax pass over the no-box bounds of an empty index
    bounds_.minX = std::fmin(bounds_.minX, e.minX);
    bounds_.minY = std::fmin(bounds_.minY, e.minY);
    bounds_.maxX = std::fmax(bounds_.maxX, e.maxX);
    bounds_.maxY = std::fmax(bounds_.maxY, e.maxY);
  }
  std::uint32_t slot = newEntry(e);
  std::uint32_t* head = headOf(e);
  Entry& entry = entries_[slot];
  entry.next = *head;
  if (*head != kNone) entries_[*head].prev = slot;
  *head = slot;
  ++size_;
  entity->indexSlot_ = slot + 1;
}

void AcDbSpatialIndex::remove(AcDbEntity* entity) {
  std::uint32_t slot = entity->indexSlot_ - 1;
  entity->indexSlot_ = 0;
  // A slot of another index (or of this one before a clear) names another entry.
  if (slot >= entries_.size() || AcDbObjectId(entries_[slot].id) != entity->objectId()) return;
  Entry& e = entries_[slot];
  if (e.prev != kNone) {
    entries_[e.prev].next = e.next;
  } else if (!isBounded(e)) {
    unbounded_ = e.next;
  } else {
    int level = levelOf(e);
    std::size_t cell = findSlot(tagOf(e, level));
    if (e.next != kNone)
      cells_[cell].head = e.next;
    else
      eraseCell(cell);
  }
  if (e.next != kNone) entries_[e.next].prev = e.prev;
  --size_;
  e.id = AcDbShortId();
  e.next = free_;
  free_ = slot;
}

void AcDbSpatialIndex::update(AcDbEntity* entity, const AcDbExtents& extents) {
  remove(entity);
  insert(entity, extents);
}

void AcDbSpatialIndex::clear() {
  entries_.clear();
  free_ = kNone;
  cells_.clear();
  cellCount_ = 0;
  unbounded_ = kNone;
  levelCells_.fill(0);
  size_ = 0;
  constexpr float kNoBox = std::numeric_limits<float>::quiet_NaN();
  bounds_ = Entry{kNoBox, kNoBox, kNoBox, kNoBox, AcDbShortId(), kNone, kNone};
}

void AcDbSpatialIndex::query(double minX, double minY, double maxX, double maxY,
                             std::vector<AcDbObjectId>& ids) const {
  const std::size_t first = ids.size();
  auto take = [&](const Entry& e) {
    if (e.minX <= maxX && e.maxX >= minX && e.minY <= maxY && e.maxY >= minY) ids.push_back(e.id);
  };
  auto takeList = [&](std::uint32_t head) {
    for (std::uint32_t i = head; i != kNone; i = entries_[i].next) take(entries_[i]);
  };
  for (std::uint32_t i = unbounded_; i != kNone; i = entries_[i].next)
    ids.push_back(entries_[i].id);

  // Each level is searched cell by cell, or, when the window covers more of its cells than it
  // has, by one pass over the table for all such levels.
  bool scanTable = false;
  std::array<bool, kLevelCount> scanned{};
  for (int l = 0; l < kLevelCount; ++l) {
    if (levelCells_[l] == 0) continue;
    double size = cellSize(l);
    // A box starts in its cell and reaches at most into the next one.
    std::int64_t x0 = cellIndex(minX - size, size), x1 = cellIndex(maxX, size);
    std::int64_t y0 = cellIndex(minY - size, size), y1 = cellIndex(maxY, size);
    if ((double(x1) - double(x0) + 1) * (double(y1) - double(y0) + 1) > levelCells_[l]) {
      scanned[l] = scanTable = true;
      continue;
    }
    for (std::int64_t ix = x0; ix <= x1; ++ix)
      for (std::int64_t iy = y0; iy <= y1; ++iy)
        if (std::size_t slot = findSlot(cellTag(ix, iy, l)); slot != kNoSlot)
          takeList(cells_[slot].head);
  }
  if (scanTable)
    for (const Cell& c : cells_)
      if (c.head != kNone && scanned[levelOfTag(c.tag)]) takeList(c.head);
  // Shared tags may list an entity twice.
  std::sort(ids.begin() + first, ids.end());
  ids.erase(std::unique(ids.begin() + first, ids.end()), ids.end());
}

void AcDbSpatialIndex::outermost(std::vector<AcDbObjectId>& ids) const {
  // An entity's own extents lie less than a float step inside its box: only the boxes on the
  // outermost floats can hold the extremes.
  constexpr float kFar = std::numeric_limits<float>::infinity();
  float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
  const auto live = [](const Entry& e) {
    return !e.id.isNull() && isBounded(e) && !AcDbObjectId(e.id).isErased();
  };
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[static_cast<std::uint32_t>(i)];
    if (!live(e)) continue;
    minX = std::min(minX, e.minX);
    minY = std::min(minY, e.minY);
    maxX = std::max(maxX, e.maxX);
    maxY = std::max(maxY, e.maxY);
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[static_cast<std::uint32_t>(i)];
    if (live(e) && (e.minX == minX || e.minY == minY || e.maxX == maxX || e.maxY == maxY))
      ids.push_back(e.id);
  }
}

bool AcDbSpatialIndex::within(double minX, double minY, double maxX, double maxY) const {
  if (!isBounded(bounds_)) return true;
  return bounds_.minX >= minX && bounds_.minY >= minY && bounds_.maxX <= maxX &&
         bounds_.maxY <= maxY;
}

double AcDbSpatialIndex::coveredShare(double minX, double minY, double maxX, double maxY) const {
  if (!isBounded(bounds_)) return 1;
  // The share of one side: a side of no length is covered whole or not at all.
  const auto share = [](double lo, double hi, double from, double to) {
    const double covered = std::fmin(hi, to) - std::fmax(lo, from);
    if (covered < 0) return 0.0;
    return hi > lo ? covered / (hi - lo) : 1.0;
  };
  return share(bounds_.minX, bounds_.maxX, minX, maxX) *
         share(bounds_.minY, bounds_.maxY, minY, maxY);
}

bool AcDbSpatialIndex::boxOf(const AcDbEntity* entity, AcDbExtents& box) const {
  const std::uint32_t slot = entity->indexSlot_ - 1;
  if (slot >= entries_.size()) return false;
  const Entry& e = entries_[slot];
  if (AcDbObjectId(e.id) != entity->objectId() || !isBounded(e)) return false;
  box = AcDbExtents(AcGePoint3d(e.minX, e.minY, 0), AcGePoint3d(e.maxX, e.maxY, 0));
  return true;
}
