// A grid over 2D boxes that finds, for one box, the later boxes touching or overlapping it.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rgix {

struct Box2d {
  double minX, minY, maxX, maxY;
};

// True when the boxes share no point.
inline bool disjoint(const Box2d& a, const Box2d& b) {
  return b.maxX < a.minX || b.minX > a.maxX || b.maxY < a.minY || a.maxY < b.minY;
}

class ExtentsIndex {
 public:
  // Boxes by position; an empty entry takes no part.
  explicit ExtentsIndex(const std::vector<std::optional<Box2d>>& boxes);
  // The positions after `index` whose boxes are not disjoint from its box, ascending.
  std::vector<std::size_t> laterNeighbours(std::size_t index) const;

 private:
  // Boxes covering more cells than this go to a list that every query reads.
  static constexpr long long kMaxCells = 1024;

  struct CellRange {
    long long x0, y0, x1, y1;
  };
  CellRange cellsOf(const Box2d& box) const;
  static std::uint64_t key(long long x, long long y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
  }

  const std::vector<std::optional<Box2d>>& boxes_;
  double originX_ = 0, originY_ = 0, cell_ = 1;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
  std::vector<std::size_t> large_;
};

}  // namespace rgix
