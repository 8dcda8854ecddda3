// The pairs of boxes that meet, found through square cells over the area they cover instead of
// by testing every pair.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "host/db/extents.h"

namespace object {

// A curve's box is widened by this much before it is compared, so that a crossing on its edge is
// never missed; a curve found in excess is only tested.
constexpr double kCrossingBoxMargin = 1e-3;

namespace meeting_boxes_detail {

inline bool finite(const AcDbExtents& box) {
  const AcGePoint3d low = box.minPoint(), high = box.maxPoint();
  return std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) &&
         std::isfinite(high.y);
}

// Square cells over the boxes, about as many as the boxes; each box entered in every cell it
// covers, the entries in one array cell after cell.
class Cells {
 public:
  Cells(const std::vector<AcDbExtents>& boxes, const std::vector<int>& placed) {
    if (placed.empty()) return;
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i : placed) {
      const AcDbExtents& b = boxes[std::size_t(i)];
      x0 = std::min(x0, b.minPoint().x), y0 = std::min(y0, b.minPoint().y);
      x1 = std::max(x1, b.maxPoint().x), y1 = std::max(y1, b.maxPoint().y);
    }
    const double width = x1 - x0, height = y1 - y0, count = double(placed.size());
    cell_ = std::max({std::sqrt(width * height / count), std::max(width, height) / count, 1e-9});
    x0_ = x0, y0_ = y0;
    // Boxes spread beyond what a double spans (a width that overflows) share one cell.
    if (std::isfinite(cell_)) {
      columns_ = std::size_t(width / cell_) + 1;
      rows_ = std::size_t(height / cell_) + 1;
    }
    // Long boxes across many cells would fill the grid: then one cell.
    std::size_t entries = 0;
    for (int i : placed) entries += cellsOf(boxes[std::size_t(i)], 0);
    if (entries > 16 * placed.size() + 4096) {
      columns_ = rows_ = 1;
      entries = placed.size();
    }
    firsts_.assign(columns_ * rows_ + 1, 0);
    for (int i : placed)
      visit(boxes[std::size_t(i)], 0, [&](std::size_t cell) { ++firsts_[cell + 1]; });
    for (std::size_t c = 1; c < firsts_.size(); ++c) firsts_[c] += firsts_[c - 1];
    entries_.resize(entries);
    std::vector<std::size_t> next(firsts_.begin(), firsts_.end() - 1);
    for (int i : placed)
      visit(boxes[std::size_t(i)], 0, [&](std::size_t cell) { entries_[next[cell]++] = i; });
  }

  // The boxes entered in the cells the box, grown by the slack, covers (with repeats).
  void near(const AcDbExtents& box, double slack, std::vector<int>& found) const {
    if (firsts_.empty()) return;
    visit(box, slack, [&](std::size_t cell) {
      found.insert(found.end(), entries_.begin() + std::ptrdiff_t(firsts_[cell]),
                   entries_.begin() + std::ptrdiff_t(firsts_[cell + 1]));
    });
  }

 private:
  std::size_t column(double x) const {
    return std::min(std::size_t(std::max(0.0, (x - x0_) / cell_)), columns_ - 1);
  }
  std::size_t row(double y) const {
    return std::min(std::size_t(std::max(0.0, (y - y0_) / cell_)), rows_ - 1);
  }
  std::size_t cellsOf(const AcDbExtents& b, double slack) const {
    return (row(b.maxPoint().y + slack) - row(b.minPoint().y - slack) + 1) *
           (column(b.maxPoint().x + slack) - column(b.minPoint().x - slack) + 1);
  }
  template <class Visit>
  void visit(const AcDbExtents& b, double slack, Visit each) const {
    for (std::size_t r = row(b.minPoint().y - slack); r <= row(b.maxPoint().y + slack); ++r)
      for (std::size_t c = column(b.minPoint().x - slack); c <= column(b.maxPoint().x + slack); ++c)
        each(r * columns_ + c);
  }

  double cell_ = 1, x0_ = 0, y0_ = 0;
  std::size_t columns_ = 1, rows_ = 1;
  std::vector<std::size_t> firsts_;  // where each cell's entries start, and after the last the end
  std::vector<int> entries_;         // the boxes entered, cell after cell
};

}  // namespace meeting_boxes_detail

// True when the boxes lie apart in plan by more than the slack on either axis.
inline bool boxesApart(const AcDbExtents& a, const AcDbExtents& b, double slack) {
  return a.minPoint().x > b.maxPoint().x + slack || b.minPoint().x > a.maxPoint().x + slack ||
         a.minPoint().y > b.maxPoint().y + slack || b.minPoint().y > a.maxPoint().y + slack;
}

// For each box, the later boxes (higher places in the list) it is not apart from, in rising
// order: the pairs a test of every pair with boxesApart finds, in the same order.
inline std::vector<std::vector<int>> laterMeetingBoxes(const std::vector<AcDbExtents>& boxes,
                                                       double slack) {
  // Boxes with a coordinate that is not a number meet every box, as the test of every pair
  // finds; the others are found through the cells.
  std::vector<int> placed, wild;
  for (int i = 0; i < int(boxes.size()); ++i)
    (meeting_boxes_detail::finite(boxes[std::size_t(i)]) ? placed : wild).push_back(i);
  const meeting_boxes_detail::Cells cells(boxes, placed);
  std::vector<std::vector<int>> later(boxes.size());
  std::vector<int> found;
  for (int i = 0; i < int(boxes.size()); ++i) {
    const AcDbExtents& box = boxes[std::size_t(i)];
    found.clear();
    if (meeting_boxes_detail::finite(box)) {
      cells.near(box, slack, found);
      found.insert(found.end(), wild.begin(), wild.end());
    } else {
      for (int j = i + 1; j < int(boxes.size()); ++j) found.push_back(j);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (int j : found)
      if (j > i && !boxesApart(box, boxes[std::size_t(j)], slack))
        later[std::size_t(i)].push_back(j);
  }
  return later;
}

// For each box, every other box it is not apart from, in rising order.
inline std::vector<std::vector<int>> meetingBoxes(const std::vector<AcDbExtents>& boxes,
                                                  double slack) {
  const std::vector<std::vector<int>> later = laterMeetingBoxes(boxes, slack);
  // Each list takes the earlier boxes as they come, then its own later ones: in rising order.
  std::vector<std::vector<int>> meeting(boxes.size());
  for (std::size_t i = 0; i < later.size(); ++i)
    for (int j : later[i]) {
      meeting[i].push_back(j);
      meeting[std::size_t(j)].push_back(int(i));
    }
  return meeting;
}

}  // namespace object
