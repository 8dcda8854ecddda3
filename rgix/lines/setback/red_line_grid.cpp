/*
 * Sorts boxes into square cells so that a query looks at nearby boxes instead of the whole list.
 * build must run before candidates, and the positions it stores refer to the order of the list it
 * was given. Cells give rough matches; each one is then tested against the real box.
 */
#include "rgix/lines/setback/red_line_grid.h"

#include <algorithm>
#include <cmath>

namespace rgix {

long long RedLineGrid::cellOf(double v, double origin) const {
  // Floor, not truncation: a query left of the origin gets cell -1 and does not fall into cell 0.
  return static_cast<long long>(std::floor((v - origin) / cell_));
}

void RedLineGrid::build(const std::vector<Box2d>& boxes) {
  boxes_ = boxes;
  cells_.clear();
  large_.clear();
  if (boxes_.empty()) return;
  // Cells as large as the mean box side, so that a box covers a few cells.
  double sides = 0;
  originX_ = boxes_[0].minX;
  originY_ = boxes_[0].minY;
  for (const Box2d& b : boxes_) {
    sides += (b.maxX - b.minX) + (b.maxY - b.minY);
    originX_ = std::min(originX_, b.minX);
    originY_ = std::min(originY_, b.minY);
  }
  // Boxes of 10 x 20 and 30 x 40 have sides of 100 in sum, so the cell is 100 / 4 = 25. The
  // minimum of 1 prevents a division by zero when the boxes are mere points.
  cell_ = std::max(sides / (2 * boxes_.size()), 1.0);
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    const Box2d& b = boxes_[i];
    const long long x0 = cellOf(b.minX, originX_), x1 = cellOf(b.maxX, originX_);
    const long long y0 = cellOf(b.minY, originY_), y1 = cellOf(b.maxY, originY_);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
      large_.push_back(i);
      continue;
    }
    for (long long x = x0; x <= x1; ++x)
      for (long long y = y0; y <= y1; ++y) cells_[key(x, y)].push_back(i);
  }
}

std::vector<int> RedLineGrid::candidates(const Box2d& box) const {
  std::vector<int> found;
  for (int i : large_)
    if (!disjoint(box, boxes_[i])) found.push_back(i);
  if (boxes_.empty()) return found;
  const long long x0 = cellOf(box.minX, originX_), x1 = cellOf(box.maxX, originX_);
  const long long y0 = cellOf(box.minY, originY_), y1 = cellOf(box.maxY, originY_);
  if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {  // a huge query: every box
    // The large boxes found above are dropped first, because the full scan finds them again.
    found.clear();
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i)
      if (!disjoint(box, boxes_[i])) found.push_back(i);
    return found;
  }
  for (long long x = x0; x <= x1; ++x)
    for (long long y = y0; y <= y1; ++y)
      if (auto it = cells_.find(key(x, y)); it != cells_.end())
        for (int i : it->second)
          if (!disjoint(box, boxes_[i])) found.push_back(i);
  // A box lies in several cells and the large boxes came first, so sorting and removing repeats
  // restores list order.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace rgix
