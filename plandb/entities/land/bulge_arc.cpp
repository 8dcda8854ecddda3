/*
 * Turns a chord and its bulge into a centre, radius and signed sweep once, then finds points along
 * the arc by turning the start point about that centre.
 */
#include "plandb/entities/land/bulge_arc.h"

#include <cmath>

#include "host/ge/arc_bulge.h"

namespace plandb::land {

BulgeArc::BulgeArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) : start_(start) {
  const AcGeVector2d chord = end - start;
  const double length = chord.length();
  // Written as a negated test so that a NaN length is refused too; radius and sweep then stay 0,
  // and pointAt() gives the start point.
  if (!(length > 0) || bulge == 0) return;
  const PxaBulgeBend bend = pxaBulgeBend(length, bulge);
  const AcGeVector2d left(-chord.y / length, chord.x / length);
  centre_ = start + chord / 2 + left * bend.centreOffset;
  radius_ = bend.radius;
  sweep_ = pxaSweepOfBulge(bulge);
  valid_ = true;
}

double BulgeArc::length() const { return radius_ * std::fabs(sweep_); }

AcGePoint2d BulgeArc::pointAt(double distance) const {
  const double total = length();
  if (!(total > 0)) return start_;
  return pxaTurned(start_, centre_, sweep_ * distance / total);
}

}  // namespace plandb::land
