// A uniform grid over the extents of the red lines: the lines whose boxes meet a query box, in
// their list order, so that the first hit is the same as with a scan of the whole list.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "rgix/parcels/checks/extents_index.h"

namespace rgix {

class RedLineGrid {
 public:
  // The boxes by list position.
  void build(const std::vector<Box2d>& boxes);
  // The positions whose boxes are not disjoint from `box`, ascending.
  std::vector<int> candidates(const Box2d& box) const;

 private:
  static constexpr long long kMaxCells = 1024;  // larger boxes go to a list every query reads
  long long cellOf(double v, double origin) const;
  static std::uint64_t key(long long x, long long y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
  }

  std::vector<Box2d> boxes_;
  double originX_ = 0, originY_ = 0, cell_ = 1;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
  std::vector<int> large_;
};

}  // namespace rgix
