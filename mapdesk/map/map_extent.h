// A rectangle of map coordinates: an extent of the map, a layer's or a feature's.
#pragma once

#include <limits>

// A default one holds nothing; a box of one point or along one line holds that.
struct MapExtent {
  static constexpr double kNone = std::numeric_limits<double>::infinity();
  double xmin = kNone, ymin = kNone, xmax = -kNone, ymax = -kNone;

  double width() const { return xmax - xmin; }
  double height() const { return ymax - ymin; }
  double centerX() const { return (xmin + xmax) / 2; }
  double centerY() const { return (ymin + ymax) / 2; }
  bool isEmpty() const { return !(xmax >= xmin) || !(ymax >= ymin); }
  // Grown or shrunk about its centre by the ratio in both directions.
  MapExtent expanded(double ratio) const {
    const double halfWidth = width() * ratio / 2, halfHeight = height() * ratio / 2;
    return {centerX() - halfWidth, centerY() - halfHeight, centerX() + halfWidth,
            centerY() + halfHeight};
  }
  // The smallest rectangle holding both; an empty one holds nothing.
  MapExtent united(const MapExtent& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {xmin < other.xmin ? xmin : other.xmin, ymin < other.ymin ? ymin : other.ymin,
            xmax > other.xmax ? xmax : other.xmax, ymax > other.ymax ? ymax : other.ymax};
  }
  bool operator==(const MapExtent&) const = default;
};
