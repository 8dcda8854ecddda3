// The five storm intensity formulas that the rain-water calculations share.
#pragma once

#include "plandb/helpers/export.h"

namespace plandb::rain {

inline constexpr int kStormFormulas = 5;

// The parameters of a formula: a to e and its index (0 to 4).
struct StormParams {
  double a = 0, b = 0, c = 0, d = 0, e = 0;
  int formula = 0;
};

enum class Intensity {
  kNoFormula,  // the index is not 0 to 4: q is not written
  kFinite,     // q is a number (0 for a zero denominator)
  kNotFinite,  // q is written but is no finite number: parameters outside the formula's domain
};

// The storm intensity q in litres per second and hectare for the time t (minutes) and the
// return period (years); lg is the common logarithm.
//   0: a (1 + c lg P) / (t + b)^d        1: a (1 + c lg P) / (t + b P^e)^d
//   2: a (1 + c lg (P - e)) / (t + b)^d  3: a P^c / (t + b)^d
//   4: a P^c / (t^b P^d)
PLANDB_API Intensity stormIntensity(const StormParams& p, double t, double period, double& q);

}  // namespace plandb::rain
