#include "host/gi/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void acgiAppendArcPoints(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& startVector,
                         double sweep, double deviation, std::vector<AcGePoint3d>& points) {
  const double radius = startVector.length();
  int chords = 4;
  if (radius > 0 && deviation > 0 && deviation < radius) {
    const double step = 2.0 * std::acos(1.0 - deviation / radius);
    chords = static_cast<int>(std::ceil(std::fabs(sweep) / step));
  }
  chords = std::clamp(chords, std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2)))), 2048);
  const AcGeVector3d n = normal.normal();
  const AcGeVector3d side = n.crossProduct(startVector);
  for (int i = 0; i <= chords; ++i) {
    const double angle = sweep * i / chords;
    points.push_back(center + startVector * std::cos(angle) + side * std::sin(angle));
  }
}

void acgiAppendBulgePoints(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                           const AcGeVector3d& normal, double deviation, std::vector<AcGePoint3d>& points) {
  const AcGeVector3d chord = end - start;
  const double length = chord.length();
  if (bulge == 0 || length == 0) {
    points.push_back(end);
    return;
  }
  // The sweep is 4 atan(bulge); the centre lies off the chord's midpoint to the left for bulge > 0.
  const double sweep = 4.0 * std::atan(bulge);
  const double radius = length * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  const AcGeVector3d left = normal.normal().crossProduct(chord).normal();
  const double offset = radius - std::fabs(bulge) * length / 2;  // centre from the midpoint
  const AcGePoint3d middle = start + chord * 0.5;
  const AcGePoint3d center = middle + left * (bulge > 0 ? offset : -offset);
  std::vector<AcGePoint3d> arc;
  acgiAppendArcPoints(center, normal, start - center, sweep, deviation, arc);
  arc.back() = end;
  points.insert(points.end(), arc.begin() + 1, arc.end());
}
