// Plan geometry the landscape drawings share: the direction from one point to another and the
// point at a distance in a direction.
#pragma once

#include <cmath>

#include "host/ge/point2d.h"

namespace text {

// The angle of the direction from `from` to `to`, in radians from the x axis.
inline double angleFrom(const AcGePoint2d& from, const AcGePoint2d& to) {
  return std::atan2(to.y - from.y, to.x - from.x);
}

// The point at the distance from p in the direction of the angle.
inline AcGePoint2d polar(const AcGePoint2d& p, double angle, double distance) {
  return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}

}  // namespace text
