// The vertices of a lightweight polyline in one block of memory: the points, then bulges and
// widths only once some vertex has one that is not zero, so that a plain outline stays small.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/ge/point2d.h"

struct AcDbPolylineVertex {
  AcGePoint2d point;
  double bulge = 0, startWidth = 0, endWidth = 0;
};

class AcDbPolylineVertices {
 public:
  AcDbPolylineVertices() = default;
  ~AcDbPolylineVertices() { release(); }
  AcDbPolylineVertices(AcDbPolylineVertices&& other) noexcept : block_(other.block_) {
    other.block_ = nullptr;
  }
  AcDbPolylineVertices& operator=(AcDbPolylineVertices&& other) noexcept;
  AcDbPolylineVertices(const AcDbPolylineVertices& other) { *this = other; }
  AcDbPolylineVertices& operator=(const AcDbPolylineVertices& other);

  std::size_t size() const { return block_ ? block_->size : 0; }
  bool empty() const { return size() == 0; }
  // A copy of vertex i (i below size()).
  AcDbPolylineVertex operator[](std::size_t i) const {
    return {point(i), bulge(i), startWidth(i), endWidth(i)};
  }
  const AcGePoint2d& point(std::size_t i) const { return points()[i]; }
  double bulge(std::size_t i) const { return block_->hasBulges ? bulges()[i] : 0.0; }
  double startWidth(std::size_t i) const { return block_->hasWidths ? widths()[2 * i] : 0.0; }
  double endWidth(std::size_t i) const { return block_->hasWidths ? widths()[2 * i + 1] : 0.0; }
  // False when every bulge (or width) is zero.
  bool hasBulges() const { return block_ && block_->hasBulges; }
  bool hasWidths() const { return block_ && block_->hasWidths; }

  void setPoint(std::size_t i, const AcGePoint2d& p) { points()[i] = p; }
  void setBulge(std::size_t i, double bulge);
  void setWidths(std::size_t i, double startWidth, double endWidth);
  void insert(std::size_t i, const AcDbPolylineVertex& v);
  void push_back(const AcDbPolylineVertex& v) { insert(size(), v); }
  void erase(std::size_t i);
  // Keeps the first n vertices (n at most size()).
  void truncate(std::size_t n) {
    if (block_) block_->size = static_cast<std::uint32_t>(n);
  }
  void clear() { release(); }
  // Room for n vertices in all.
  void reserve(std::size_t n);

  // Walks copies of the vertices.
  class const_iterator {
   public:
    const_iterator(const AcDbPolylineVertices* list, std::size_t i) : list_(list), i_(i) {}
    AcDbPolylineVertex operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

   private:
    const AcDbPolylineVertices* list_;
    std::size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  // The arrays follow the block: points, then bulges if any, then start and end widths if any.
  struct Block {
    std::uint32_t size, capacity;
    bool hasBulges, hasWidths;
  };
  static constexpr std::size_t kArraysAt = 16;

  AcGePoint2d* points() const;
  double* bulges() const;
  double* widths() const;
  // The bytes of a block of that capacity and those arrays (from the objects' pools).
  static std::size_t bytesOf(std::size_t capacity, bool withBulges, bool withWidths);
  // Moves the vertices to a new block of that capacity and those arrays.
  void relayout(std::size_t capacity, bool withBulges, bool withWidths);
  void release();

  Block* block_ = nullptr;
};
