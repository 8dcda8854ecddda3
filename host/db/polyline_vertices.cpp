/*
 * Stores vertices as parallel arrays in a single pooled block, reached by offsets computed from
 * the block's capacity and its two flags. Those fields therefore describe the memory layout, and a
 * change to one of them goes through relayout, which allocates a new block and copies into it.
 * Inserting and setting add a bulge or width array when the first value other than +0.0 arrives;
 * erasing or zeroing values later does not remove it. A null block stands for an empty list.
 */
#include "host/db/polyline_vertices.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "host/db/object_pool.h"

// The arrays are moved as raw bytes, and bytesOf counts a point as two doubles, so both properties
// must hold.
static_assert(std::is_trivially_copyable_v<AcGePoint2d> && sizeof(AcGePoint2d) == 16);

namespace {
// Only +0.0 may go unstored: -0.0 keeps its sign through a save.
bool isZero(double v) { return std::bit_cast<std::uint64_t>(v) == 0; }
}  // namespace

AcDbPolylineVertices& AcDbPolylineVertices::operator=(AcDbPolylineVertices&& other) noexcept {
  if (this != &other) {
    release();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

// The copy gets just enough capacity for the vertices, whatever the source had reserved, and an
// empty source leaves no block at all.
AcDbPolylineVertices& AcDbPolylineVertices::operator=(const AcDbPolylineVertices& other) {
  if (this == &other) return *this;
  release();
  if (other.empty()) return *this;
  relayout(other.size(), other.hasBulges(), other.hasWidths());
  // With no earlier block, relayout sets the size to 0, so the real count is filled in here.
  block_->size = other.block_->size;
  std::size_t n = size();
  std::memcpy(points(), other.points(), n * sizeof(AcGePoint2d));
  if (hasBulges()) std::memcpy(bulges(), other.bulges(), n * sizeof(double));
  if (hasWidths()) std::memcpy(widths(), other.widths(), 2 * n * sizeof(double));
  return *this;
}

// Capacity 4 with bulges but no widths takes 16 + 4 * 3 * 8 = 112 bytes.
std::size_t AcDbPolylineVertices::bytesOf(std::size_t capacity, bool withBulges, bool withWidths) {
  const std::size_t doubles = 2 + (withBulges ? 1 : 0) + (withWidths ? 2 : 0);
  return kArraysAt + capacity * doubles * sizeof(double);
}

void AcDbPolylineVertices::release() {
  if (block_)
    acdbFreeObject(block_, bytesOf(block_->capacity, block_->hasBulges, block_->hasWidths));
  block_ = nullptr;
}

AcGePoint2d* AcDbPolylineVertices::points() const {
  return reinterpret_cast<AcGePoint2d*>(reinterpret_cast<unsigned char*>(block_) + kArraysAt);
}

double* AcDbPolylineVertices::bulges() const {
  // placeholder
  return reinterpret_cast<double*>(points() + block_->capacity);
}

double* AcDbPolylineVertices::widths() const {
  return bulges() + (block_->hasBulges ? block_->capacity : 0);
}

// The capacity must be at least size(), since every current vertex is copied. Arrays that are new
// to the block are filled with zeros for those vertices.
void AcDbPolylineVertices::relayout(std::size_t capacity, bool withBulges, bool withWidths) {
  auto* fresh = static_cast<Block*>(acdbAllocateObject(bytesOf(capacity, withBulges, withWidths)));
  fresh->size = static_cast<std::uint32_t>(size());
  fresh->capacity = static_cast<std::uint32_t>(capacity);
  fresh->hasBulges = withBulges;
  fresh->hasWidths = withWidths;
  Block* old = std::exchange(block_, fresh);
  if (!old) return;
  // Once from owns the old block, its accessors compute offsets by the old capacity and flags,
  // while the unqualified ones use the new block.
  AcDbPolylineVertices from;
  from.block_ = old;  // freed on return
  std::size_t n = old->size;
  std::memcpy(points(), from.points(), n * sizeof(AcGePoint2d));
  if (withBulges) {
    if (old->hasBulges)
      std::memcpy(bulges(), from.bulges(), n * sizeof(double));
    else
      std::fill_n(bulges(), n, 0.0);
  }
  if (withWidths) {
    if (old->hasWidths)
      std::memcpy(widths(), from.widths(), 2 * n * sizeof(double));
    else
      std::fill_n(widths(), 2 * n, 0.0);
  }
}

void AcDbPolylineVertices::reserve(std::size_t n) {
  if (n > (block_ ? block_->capacity : 0)) relayout(n, hasBulges(), hasWidths());
}

void AcDbPolylineVertices::setBulge(std::size_t i, double bulge) {
  if (!hasBulges()) {
    // A zero needs no array, because bulge() already returns 0.0 without one. Any other value
    // needs an existing vertex i, as block_ is read next.
    if (isZero(bulge)) return;
    relayout(block_->capacity, true, block_->hasWidths);
  }
  bulges()[i] = bulge;
}

void AcDbPolylineVertices::setWidths(std::size_t i, double startWidth, double endWidth) {
  if (!hasWidths()) {
    if (isZero(startWidth) && isZero(endWidth)) return;
    relayout(block_->capacity, block_->hasBulges, true);
  }
  widths()[2 * i] = startWidth;
  widths()[2 * i + 1] = endWidth;
}

// Growing and adding arrays share one relayout, so a vertex that needs both is copied once.
// Capacity goes 0, 4, 8, 16; i may equal size(), which appends.
void AcDbPolylineVertices::insert(std::size_t i, const AcDbPolylineVertex& v) {
  std::size_t n = size();
  bool withBulges = hasBulges() || !isZero(v.bulge);
  bool withWidths = hasWidths() || !isZero(v.startWidth) || !isZero(v.endWidth);
  std::size_t capacity = block_ ? block_->capacity : 0;
  if (n == capacity || withBulges != hasBulges() || withWidths != hasWidths())
    relayout(n == capacity ? std::max<std::size_t>(4, 2 * capacity) : capacity, withBulges,
             withWidths);
  // With 3 vertices and i = 1 the tail is 2: entries 1 and 2 move to 2 and 3. The ranges overlap,
  // hence memmove.
  std::size_t tail = n - i;
  std::memmove(points() + i + 1, points() + i, tail * sizeof(AcGePoint2d));
  if (withBulges) std::memmove(bulges() + i + 1, bulges() + i, tail * sizeof(double));
  if (withWidths) std::memmove(widths() + 2 * (i + 1), widths() + 2 * i, 2 * tail * sizeof(double));
  ++block_->size;
  points()[i] = v.point;
  if (withBulges) bulges()[i] = v.bulge;
  if (withWidths) {
    widths()[2 * i] = v.startWidth;
    widths()[2 * i + 1] = v.endWidth;
  }
}

// Needs i below size(); for an empty list the unsigned tail would wrap around. The capacity stays
// as it was.
void AcDbPolylineVertices::erase(std::size_t i) {
  std::size_t tail = size() - i - 1;
  std::memmove(points() + i, points() + i + 1, tail * sizeof(AcGePoint2d));
  if (hasBulges()) std::memmove(bulges() + i, bulges() + i + 1, tail * sizeof(double));
  if (hasWidths())
    std::memmove(widths() + 2 * i, widths() + 2 * (i + 1), 2 * tail * sizeof(double));
  --block_->size;
}
