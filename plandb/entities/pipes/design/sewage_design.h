// The design of sewage and combined runs: summed average flows times the total variation
// coefficient, the concentrated flows added, and the first diameter of the list with the lowest
// filling at which the partly filled pipe keeps its limits. Also the filling a pipe has at the
// slope it lies at.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/ge/point3d.h"
#include "plandb/entities/pipes/design/gravity_pipe.h"
#include "plandb/entities/pipes/pipe_wells.h"

namespace plandb::pipes {

// The total variation coefficient Kz of an average flow (L/s): 2.29 up to 5, 1.3 from 1000,
// linear between the table's points; none for a flow that compares with no point.
std::optional<double> variationCoefficient(double flow);

// The filling limits (whole per cent) with the slope and speed limits of a nominal diameter (mm).
struct FillingLimits {
  int minFill = 0, maxFill = 0;
  SlopeSpeedLimits pipe;
};
FillingLimits fillingLimits(double diameter);

// The speed of the pipe (d in m, q in m³/s, Manning's n) at the filling when the slope it needs
// there lies within 0.0001 of the slope; none otherwise (the filling 0 never).
std::optional<double> speedAtFilling(double d, double q, double n, double fill, double slope);

// The lowest filling in steps of 0.0001 from 0 at which the pipe (nominal diameter in mm, flow
// in L/s) runs at its slope, with its speed; both 0 when none does.
struct Filling {
  double fill = 0, speed = 0;
};
Filling fillingAtSlope(double diameter, double flow, double n, double slope);

// The running sums of the walk down a run: combined runs add only the upstream well's own
// concentrated flow, sewage runs every one so far.
struct SewageWalk {
  bool combined;
  double sum = 0;     // S, average and transferred flows (L/s)
  double points = 0;  // C, concentrated flows of a sewage run (L/s)

  struct Step {
    double kz = 0, flow = 0;  // the design flow in L/s
  };
  Step next(const Well& up);
};

// Designs the wells in place; false, with nothing changed, for an empty list or fewer than two
// wells.
bool designSewage(std::vector<Well>& wells, std::span<const AcGePoint3d> dialist, double roughness,
                  bool combined);

}  // namespace plandb::pipes
