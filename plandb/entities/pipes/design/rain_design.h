// The rainwater design by the rational method: the storm flow of the catchment gathered so far,
// the first diameter of the list that carries it full within its limits, crowns aligned and
// 0.8 of cover.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/ge/gearrays.h"
#include "plandb/entities/pipes/pipe_wells.h"

namespace plandb::pipes {

// Storm parameters in their order: a, b, c, d, e, f, P (years), w; the first seven are read.
inline constexpr int kStormParamsRead = 7;
// The flow time of a pipe counts m = 2 times its running time.
inline constexpr double kFlowTimeFactor = 2;

// The intensity q (L/(s·ha)) for the time t1 + t2 (minutes) and the design flow Q (m³/s) of the
// area (m²) with its runoff coefficient. False, with neither written, for a formula other than 0
// to 4 or fewer than seven parameters. Parameters outside a formula's domain write values that
// are no finite numbers.
bool rainFlux(int formula, double area, double t1, double t2, double runoff,
              std::span<const double> params, double& q, double& qFlow);

// The running values of the walk down a rainwater run, and one segment's step of it.
struct RainWalk {
  int formula;
  std::span<const double> params;
  double time = 0;     // T, the flow time gathered (minutes)
  double area = 0;     // F, the catchment gathered (m²)
  double runoff = 0;   // the mean runoff coefficient of F
  double maxFlow = 0;  // the largest design flow so far (m³/s)

  struct Step {
    double t1 = 0, q = 0, flow = 0, areaBefore = 0;
    bool finite = true;  // q and the flow before the running maximum were finite numbers
  };
  // Gathers the upstream well's catchment and gives the segment's intensity and design flow,
  // never below an earlier segment's.
  Step next(const Well& up);
};

// Designs the wells in place and answers the flow time gathered down the run (minutes); none,
// with the wells as they were, when the list is empty, there are fewer than two wells or some
// intensity or flow was no finite number.
std::optional<double> designRain(std::vector<Well>& wells, std::span<const AcGePoint3d> dialist,
                                 double roughness, int formula, std::span<const double> params);

}  // namespace plandb::pipes
