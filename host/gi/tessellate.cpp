/*
 * Turns arcs and bulged segments into chains of points. The arc function picks a chord count from
 * the allowed deviation and walks the sweep in equal angles. The bulge function finds the centre
 * and sweep, has the arc function make the points and appends them to a chain that already holds
 * the start.
 */
#include "host/gi/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/ge/arc_bulge.h"

void acgiAppendArcPoints(const AcGePoint3d& center, const AcGeVector3d& normal,
                         const AcGeVector3d& startVector, double sweep, double deviation,
                         std::vector<AcGePoint3d>& points) {
  const double radius = startVector.length();
  // Counted in double and bounded before it becomes an int: a tiny step or a huge sweep gives
  // more chords than an int holds.
  double wanted = 4;
  if (radius > 0 && deviation > 0 && deviation < radius) {
    // A chord over the angle a strays radius * (1 - cos(a / 2)). For radius 1 and deviation 0.5
    // the step is 120 degrees: 3 chords for a full turn, which the quarter-turn minimum below
    // raises to 4.
    const double step = 2.0 * std::acos(1.0 - deviation / radius);
    wanted = std::ceil(std::fabs(sweep) / step);
  }
  wanted = std::max(wanted, std::ceil(std::fabs(sweep) / (std::numbers::pi / 2)));
  // NaN would pass through clamp, and casting it to int is undefined.
  const int chords = std::isnan(wanted) ? 1 : static_cast<int>(std::clamp(wanted, 1.0, 2048.0));
  const AcGeVector3d n = normal.normal();
  const AcGeVector3d side = n.crossProduct(startVector);
  for (int i = 0; i <= chords; ++i) {
    const double angle = sweep * i / chords;
    points.push_back(center + startVector * std::cos(angle) + side * std::sin(angle));
  }
}

void acgiAppendBulgePoints(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                           const AcGeVector3d& normal, double deviation,
                           std::vector<AcGePoint3d>& points) {
  const AcGeVector3d chord = end - start;
  const double length = chord.length();
  if (bulge == 0 || length == 0) {
    points.push_back(end);
    return;
  }
  const PxaBulgeBend bend = pxaBulgeBend(length, bulge);
  const AcGeVector3d left = normal.normal().crossProduct(chord).normal();
  const AcGePoint3d center = start + chord * 0.5 + left * bend.centreOffset;
  const double sweep = pxaSweepOfBulge(bulge);
  std::vector<AcGePoint3d> arc;
  acgiAppendArcPoints(center, normal, start - center, sweep, deviation, arc);
  // Rounding in the cosine and sine can leave the last point slightly off end.
  arc.back() = end;
  points.insert(points.end(), arc.begin() + 1, arc.end());
}
