/*
 * Rebuilds the circle of an arc from its chord and angle, then reads the spike's points off it at
 * angles measured from p1. The bulge function describes the plain arcs on either side, so both
 * functions need the same theta and n for the pieces to meet.
 */
#include "object/tools/curves/spikes.h"

#include <cmath>

namespace object {

bool M_SpikePoints(const AcGePoint2d& p1, const AcGePoint2d& p2, double theta, int n, double ratio,
                   AcGePoint2d& s1, AcGePoint2d& tip, AcGePoint2d& s2) {
  const double d = p1.distanceTo(p2);
  const double half = std::sin(theta / 2);
  // Half the chord equals r * sin(theta / 2); a zero sine gives radius 0 instead of a division by
  // zero.
  const double r = half == 0 ? 0 : (d / 2) / half;
  const double along = std::atan2(p2.y - p1.y, p2.x - p1.x);
  const double toCentre = along + M_PI / 2;
  const AcGePoint2d middle((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
  // For a chord from (0,0) to (10,0) and 150 degrees, r is about 5.18 and the shift 1.34, so the
  // centre is (5, 1.34), left of the direction of travel. Above 180 degrees the cosine turns
  // negative and the centre changes sides.
  const double shift = r * std::cos(theta / 2);
  const AcGePoint2d centre(middle.x + shift * std::cos(toCentre),
                           middle.y + shift * std::sin(toCentre));
  const double start = std::atan2(p1.y - centre.y, p1.x - centre.x);
  if (n == 0) return false;
  auto at = [&](double radius, double angle) {
    return AcGePoint2d(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  };
  // With n = 64 the base points lie at 31/64 and 33/64 of the arc.
  s1 = at(r, start + (n / 2.0 - 1) * theta / n);
  tip = at((1 + ratio) * r, start + theta / 2);
  s2 = at(r, start + (n / 2.0 + 1) * theta / n);
  return true;
}

// Each side arc spans (n/2 - 1)/n of theta, and a bulge takes a quarter of that angle. For 64
// parts of 150 degrees it is tan(18.16 degrees), about 0.328. n must not be 0.
double M_SpikeBulge(double theta, int n) { return std::tan((n / 2.0 - 1) * theta / (4.0 * n)); }

}  // namespace object
