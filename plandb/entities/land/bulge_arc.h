// The circular arc that a bulge raises on a chord, for sampling it by length.
#pragma once

#include "host/ge/point2d.h"

namespace plandb::land {

class BulgeArc {
 public:
  // The arc from `start` to `end` with the bulge (tan of a quarter of the signed sweep, positive
  // counter-clockwise). Valid when the ends differ and the bulge is not 0.
  BulgeArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

  bool isValid() const { return valid_; }
  double radius() const { return radius_; }
  double length() const;
  // The point `distance` along the arc from its start.
  AcGePoint2d pointAt(double distance) const;

 private:
  AcGePoint2d start_, centre_;
  double radius_ = 0, sweep_ = 0;
  bool valid_ = false;
};

}  // namespace plandb::land
