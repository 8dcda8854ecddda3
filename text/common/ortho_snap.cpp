/*
 * Splits the offset from the base into components along a turned frame, zeroes one and rebuilds
 * the point.
 */
#include "text/common/ortho_snap.h"

#include <cmath>

#include "host/ge/vector2d.h"

namespace text {

AcGePoint2d ConstrainOrtho(const AcGePoint2d& base, const AcGePoint2d& point,
                           double referenceAngle, OrthoMode mode) {
  const AcGeVector2d xAxis(std::cos(referenceAngle), std::sin(referenceAngle));
  const AcGeVector2d yAxis(-xAxis.y, xAxis.x);
  const AcGeVector2d d = point - base;
  double x = d.dotProduct(xAxis);
  double y = d.dotProduct(yAxis);
  // The strict comparison sends ties to the y axis: offset (5,5) becomes (0,5).
  if (mode == OrthoMode::kClosing || std::fabs(y) < std::fabs(x))
    y = 0;
  else
    x = 0;
  return base + xAxis * x + yAxis * y;
}

}  // namespace text
