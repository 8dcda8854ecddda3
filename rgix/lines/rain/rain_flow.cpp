#include "rgix/lines/rain/rain_flow.h"

#include <cmath>
#include <numbers>

#include "host/ge/pi.h"

namespace rgix {
namespace {

// 1000 pi / 4: litres per cubic metre times the full circle's area factor.
constexpr double kAreaFactor = 785.3981633974482;
// Stands for 1 / (4 phi) with phi in degrees, as the hydraulic tables write it.
constexpr double kRadiusFactor = 14.3239;

}  // namespace

bool M_StormIntensity(const StormParams& p, double t, double period, double& q) {
  const plandb::rain::Intensity told = plandb::rain::stormIntensity(p, t, period, q);
  if (told == plandb::rain::Intensity::kNotFinite) q = 0;  // the dialog shows 0
  return told != plandb::rain::Intensity::kNoFormula;
}

double M_RainFlow(double q, double area, double runoff) { return q * area * 0.0001 * runoff; }

bool M_PipeInputsValid(double filling, double roughness) {
  return filling > 0 && filling <= 1 && roughness > 0;
}

PipeFlow M_PartFullPipe(double flow, double diameter, double filling, double roughness) {
  const double phi = std::asin(std::sqrt(filling));  // a quarter of the wetted central angle
  const double area =
      (2 * phi / kPi - std::sin(4 * phi) / (2 * kPi)) * kAreaFactor * diameter * diameter;
  PipeFlow result;
  result.velocity = area == 0 ? 0 : flow / area;
  double radius23 = 0;  // the hydraulic radius to the power 2/3
  if (phi != 0) {
    const double degrees = phi * 360 / (2 * kPi);
    radius23 = std::pow(diameter / 4, 2.0 / 3) *
               std::pow(1 - std::sin(4 * phi) * kRadiusFactor / degrees, 2.0 / 3);
  }
  if (radius23 != 0) {
    const double root = result.velocity * roughness / radius23;
    result.slope = root * root;
  }
  return result;
}

int M_ChoosePipe(double flow, double filling, double roughness, std::span<const int> diameters,
                 PipeFlow& chosen) {
  int best = -1;
  double nearest = 10;  // i - 0.001 of the best so far
  for (int k = 0; k < int(diameters.size()); ++k) {
    const PipeFlow f = M_PartFullPipe(flow, diameters[k] * 0.001, filling, roughness);
    if (!(f.slope > 0.0006 && f.slope <= 0.006 && f.velocity >= 0.75 && f.slope >= 0.001 &&
          f.slope - 0.001 < nearest))
      continue;
    nearest = f.slope - 0.001;
    best = k;
    chosen = f;
  }
  return best;
}

}  // namespace rgix
