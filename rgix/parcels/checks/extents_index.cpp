/*
 * Finds the pairs of boxes that may touch without comparing each box with every other. The
 * constructor files box indices under the grid cells they cover, and boxes covering too many cells
 * go to a separate list that every query scans. A query gathers candidates from both and keeps
 * those that are not disjoint from its box. Missing boxes are never filed and have no neighbours.
 */
#include "rgix/parcels/checks/extents_index.h"

#include <algorithm>
#include <cmath>

namespace rgix {

ExtentsIndex::ExtentsIndex(const std::vector<std::optional<Box2d>>& boxes) : boxes_(boxes) {
  double sizeSum = 0;
  int count = 0;
  bool first = true;
  for (const auto& box : boxes) {
    if (!box) continue;
    if (first || box->minX < originX_) originX_ = box->minX;
    if (first || box->minY < originY_) originY_ = box->minY;
    first = false;
    // The longer side counts: boxes with longer sides of 10, 20 and 30 give cells of 20.
    sizeSum += std::max(box->maxX - box->minX, box->maxY - box->minY);
    ++count;
  }
  // Cells about the size of an average box keep a box in a few cells.
  if (count > 0 && sizeSum > 0) cell_ = sizeSum / count;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    const CellRange r = cellsOf(*boxes[i]);
    // Keeps one huge box among many small ones from filling the grid with its entries.
    if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxCells) {
      large_.push_back(i);
      continue;
    }
    for (long long x = r.x0; x <= r.x1; ++x)
      for (long long y = r.y0; y <= r.y1; ++y) cells_[key(x, y)].push_back(i);
  }
}

ExtentsIndex::CellRange ExtentsIndex::cellsOf(const Box2d& box) const {
  auto at = [this](double v, double origin) {
    return static_cast<long long>(std::floor((v - origin) / cell_));
  };
  return {at(box.minX, originX_), at(box.minY, originY_), at(box.maxX, originX_),
          at(box.maxY, originY_)};
}

std::vector<std::size_t> ExtentsIndex::laterNeighbours(std::size_t index) const {
  std::vector<std::size_t> found;
  if (index >= boxes_.size() || !boxes_[index]) return found;
  const Box2d& box = *boxes_[index];
  auto take = [&](std::size_t j) {
    // Only higher indices are taken, so a pair such as 2 and 5 is reported for 2 and not again for
    // 5.
    if (j > index && !disjoint(box, *boxes_[j])) found.push_back(j);
  };
  for (std::size_t j : large_) take(j);
  const CellRange r = cellsOf(box);
  if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxCells) {
    // A large box asks every entry instead of walking its cells.
    for (const auto& [cell, entries] : cells_)
      for (std::size_t j : entries) take(j);
  } else {
    for (long long x = r.x0; x <= r.x1; ++x)
      for (long long y = r.y0; y <= r.y1; ++y) {
        auto it = cells_.find(key(x, y));
        if (it == cells_.end()) continue;
        for (std::size_t j : it->second) take(j);
      }
  }
  std::sort(found.begin(), found.end());
  // Boxes sharing several cells are found once per cell; unique drops only adjacent repeats, so
  // the sort must come first.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace rgix
