/*
 * Picks numerator and denominator by the formula index and divides them once at the end, where the
 * checks are common to all formulas.
 */
#include "plandb/helpers/rain/storm_intensity.h"

#include <cmath>

namespace plandb::rain {

Intensity stormIntensity(const StormParams& p, double t, double period, double& q) {
  double numerator = 0, denominator = 0;
  switch (p.formula) {
    case 0:
      numerator = p.a * (1 + p.c * std::log10(period));
      denominator = std::pow(t + p.b, p.d);
      break;
    case 1:
      numerator = p.a * (1 + p.c * std::log10(period));
      denominator = std::pow(t + p.b * std::pow(period, p.e), p.d);
      break;
    case 2:
      // A period below e makes the logarithm NaN, and q with it, unless the denominator is 0.
      numerator = p.a * (1 + p.c * std::log10(period - p.e));
      denominator = std::pow(t + p.b, p.d);
      break;
    case 3:
      numerator = p.a * std::pow(period, p.c);
      denominator = std::pow(t + p.b, p.d);
      break;
    case 4:
      numerator = p.a * std::pow(period, p.c);
      denominator = std::pow(t, p.b) * std::pow(period, p.d);
      break;
    default: return Intensity::kNoFormula;
  }
  // A zero denominator counts as intensity 0, so it is reported as kFinite.
  q = denominator == 0 ? 0 : numerator / denominator;
  return std::isfinite(q) ? Intensity::kFinite : Intensity::kNotFinite;
}

}  // namespace plandb::rain
