/*
 * Solves partly filled circular pipes by Manning's formula, looks up limits by diameter and sets
 * the inverts of one segment. Callers compute a flow here, test it against the limits and pass the
 * accepted slope to placeSegment. Segments must be placed from the top of the run down, since each
 * starts from the inflow invert the one before it left in the shared well.
 */
#include "plandb/entities/pipes/design/gravity_pipe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plandb/entities/pipes/pipe_run.h"

namespace plandb::pipes {
namespace {

// A value by nominal diameter: the first row whose bound the diameter does not pass.
struct ByDiameter {
  double upTo;
  double value;
};
constexpr double kAbove = std::numeric_limits<double>::infinity();

constexpr ByDiameter kMinSlope[] = {{300, 0.003},  {400, 0.0015},  {500, 0.0012},   {600, 0.001},
                                    {800, 0.0008}, {1200, 0.0006}, {kAbove, 0.0005}};
constexpr ByDiameter kMaxSlope[] = {{200, 0.02}, {400, 0.008}, {1000, 0.006}, {kAbove, 0.005}};
constexpr ByDiameter kMinSpeed[] = {{500, 0.7}, {1100, 0.8}, {1400, 0.9}, {kAbove, 1.0}};
constexpr double kMaxSpeed = 5.0;

template <std::size_t N>
double byDiameter(const ByDiameter (&rows)[N], double diameter) {
  for (const ByDiameter& row : rows)
    if (diameter <= row.upTo) return row.value;
  // Reached only by a diameter that is not a number, as the infinite last bound takes the rest.
  return rows[N - 1].value;
}

}  // namespace

PipeFlow filledFlow(double d, double q, double n, double fill) {
  // A fill of 0.5 gives pi and a fill of 1 gives 2 pi; above 1 the arcsine has no value and the
  // results are NaN.
  const double theta = 4 * std::asin(std::sqrt(fill));  // the wetted central angle
  const double area = d * d * (theta - std::sin(theta)) / 8;
  PipeFlow f;
  f.speed = area == 0 ? 0 : q / area;
  // At fill 0 this is 0/0, so the slope becomes NaN and fails every later comparison.
  const double radius23 = std::pow(d * (1 - std::sin(theta) / theta) / 4, 2.0 / 3);
  if (radius23 != 0) {
    const double root = n * f.speed / radius23;
    f.slope = root * root;
  }
  return f;
}

PipeFlow partFilledFlow(double d, double q, double n, double fill) {
  return filledFlow(d, q, n, std::min(fill, 1.0));
}

SlopeSpeedLimits slopeSpeedLimits(double diameter) {
  return {byDiameter(kMinSlope, diameter), byDiameter(kMaxSlope, diameter),
          byDiameter(kMinSpeed, diameter), kMaxSpeed};
}

double segmentLength(const Well& up, const Well& down) {
  return up.position.distanceTo(down.position);
}

void placeSegment(std::vector<Well>& wells, int s, double diameter, double slope) {
  Well& up = wells[std::size_t(s - 1)];
  Well& down = wells[std::size_t(s)];
  down.diameter = diameter;
  const double growth = s >= 2 ? down.diameter - up.diameter : 0;
  // Going from 300 to 400 mm puts the outflow invert 0.1 m below the inflow invert, so the crowns
  // stay level.
  up.outInvert = up.inInvert - growth / 1000;
  down.inInvert = up.outInvert - segmentLength(up, down) * slope;
  // Each end in turn, the downstream one first, lowers the segment by its shortfall of cover.
  const auto keepCover = [&](double ground, double invert) {
    // Ground 10, invert 9 and 400 mm leave 0.6 of cover, so both ends drop 0.2 and the slope is
    // kept.
    const double shortfall = kMinCover - (ground - (invert + diameter / 1000));
    if (shortfall <= 0) return;
    up.outInvert -= shortfall;
    down.inInvert -= shortfall;
  };
  keepCover(down.position.z, down.inInvert);
  keepCover(up.position.z, up.outInvert);
}

}  // namespace plandb::pipes

namespace plandb {

void GravityRun::M_GetFlowSpeed(double d, double q, double n, double fill, double& v,
                                double& i) const {
  const pipes::PipeFlow f = pipes::partFilledFlow(d, q, n, fill);
  v = f.speed;
  i = f.slope;
}

}  // namespace plandb
