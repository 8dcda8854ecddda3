// The extent history of the view: extents recorded after each navigation, stepped back and
// forward. Past 100 entries a recording first keeps only the newest 50.
#pragma once

#include <vector>

#include "mapdesk/map/map_extent.h"

class ExtentHistory {
 public:
  // Appends the extent after the current position, dropping every entry past it first.
  void record(const MapExtent& extent);
  // The extent at the new position; false (nothing to show) when there is no history.
  bool stepBack(MapExtent& extent);
  bool stepForward(MapExtent& extent);

  int count() const { return static_cast<int>(extents_.size()); }
  int position() const { return position_; }

 private:
  bool positionValid() const { return position_ >= 0 && position_ < count(); }

  std::vector<MapExtent> extents_;
  int position_ = 0;
};
