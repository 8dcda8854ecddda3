/*
 * Derives an arc's curve elements from its radius and the angles of its two ends.
 */
#include "gisexport/planning/lines/curve_elements.h"

#include <cmath>
#include <numbers>

namespace gisexport::planning {

CurveElements ArcCurveElements(double radius, double startAngle, double endAngle) {
  // An arc across angle 0 has the smaller end: 350° to 10° becomes 350° to 370°, half angle 10°.
  if (endAngle < startAngle) endAngle += 2 * std::numbers::pi;
  const double half = (endAngle - startAngle) / 2;
  CurveElements elements;
  elements.radius = radius;
  elements.halfAngle = half;
  elements.arcLength = 2 * radius * half;
  const double cosine = std::cos(half);
  if (std::fabs(cosine) > 0.001) {
    elements.tangent = radius * std::sin(half) / cosine;
    elements.external = radius / cosine - radius;
  }
  return elements;
}

}  // namespace gisexport::planning
