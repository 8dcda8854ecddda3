// What the three gravity designs share: the partly filled circular pipe by Manning's formula, the
// slope and speed limits by diameter, and the placing of a designed segment (crowns aligned at
// the upstream well, 0.8 of cover over both ends).
#pragma once

#include <vector>

#include "plandb/entities/pipes/pipe_wells.h"

namespace plandb::pipes {

inline constexpr double kMinCover = 0.8;

// What a pipe carries: the mean speed (m/s) and the slope (m/m) it needs.
struct PipeFlow {
  double speed = 0;
  double slope = 0;
};

// The pipe of inner diameter d (m) carrying q (m³/s) filled to h/D = fill, with Manning's n; a
// fill above 1 is taken as 1. A speed of 0 where the wetted area is 0.
PipeFlow partFilledFlow(double d, double q, double n, double fill);
// The same without the limit on the fill.
PipeFlow filledFlow(double d, double q, double n, double fill);

// The design limits of a nominal diameter (mm), each bound included.
struct SlopeSpeedLimits {
  double minSlope = 0, maxSlope = 0, minSpeed = 0, maxSpeed = 0;
  bool admit(const PipeFlow& f) const {
    return minSlope <= f.slope && f.slope <= maxSlope && minSpeed <= f.speed && f.speed <= maxSpeed;
  }
};
SlopeSpeedLimits slopeSpeedLimits(double diameter);

// The straight distance in space between the two wells' positions.
double segmentLength(const Well& up, const Well& down);

// Gives segment s (from well s - 1 to well s) the diameter (mm) at the slope: the crowns meet at
// the upstream well (from its inflow invert; the first segment starts there), the fall is
// length x slope, and both ends drop by any shortfall of cover at the downstream, then the
// upstream well.
void placeSegment(std::vector<Well>& wells, int s, double diameter, double slope);

}  // namespace plandb::pipes
