/*
 * Keeps visited extents as a list with a cursor. Stepping moves the cursor and stays put at either
 * end; recording appends and leaves the cursor on the new entry.
 */
#include "mapdesk/map/extent_history.h"

#include <algorithm>

namespace {
constexpr int kLongestHistory = 100;
constexpr int kKeptOnCut = 50;
}  // namespace

void ExtentHistory::record(const MapExtent& extent) {
  const int n = count();
  if (position_ > n - 1) position_ = n - 1;
  if (position_ < 0) position_ = 0;
  // With 101 entries the oldest 51 go, the cursor moves to the last of the 50 kept, and the new
  // extent makes 51.
  if (n > kLongestHistory) {
    extents_.erase(extents_.begin(), extents_.begin() + (n - kKeptOnCut));
    position_ = count() - 1;
  }
  if (position_ < count() - 1) {
    extents_.erase(extents_.begin() + position_ + 1, extents_.end());
    position_ = count() - 1;
  }
  extents_.push_back(extent);
  position_ = count() - 1;
}

bool ExtentHistory::stepBack(MapExtent& extent) {
  if (!positionValid()) return false;
  position_ = std::max(position_ - 1, 0);
  extent = extents_[position_];
  return true;
}

bool ExtentHistory::stepForward(MapExtent& extent) {
  if (!positionValid()) return false;
  position_ = std::min(position_ + 1, count() - 1);
  extent = extents_[position_];
  return true;
}
