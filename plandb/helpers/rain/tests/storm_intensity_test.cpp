// The shared storm formulas: each formula's value, zero denominators, and values outside a
// formula's domain told apart from them.
#include "plandb/helpers/rain/storm_intensity.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using plandb::rain::Intensity;
using plandb::rain::StormParams;

TEST(StormIntensity, EachFormulaGivesItsValueOrTellsItHasNone) {
  struct Case {
    const char* what;
    StormParams p;
    double t, period;
    Intensity told;
    double q;  // when finite
  };
  // lg 10 = 1 keeps the values countable by hand.
  const Case cases[] = {
      {"formula 0", {100, 0, 1, 1, 0, 0}, 10, 10, Intensity::kFinite, 100.0 * 2 / 10},
      {"formula 1", {100, 1, 1, 1, 1, 1}, 5, 10, Intensity::kFinite, 100.0 * 2 / 15},
      {"formula 2", {100, 0, 1, 1, 9, 2}, 10, 10, Intensity::kFinite, 100.0 / 10},
      {"formula 3", {100, 0, 2, 1, 0, 3}, 10, 10, Intensity::kFinite, 100.0 * 100 / 10},
      {"formula 4", {100, 1, 2, 1, 0, 4}, 10, 10, Intensity::kFinite, 100.0 * 100 / 100},
      {"t + b of 0", {100, -10, 1, 1, 0, 0}, 10, 1, Intensity::kFinite, 0},
      {"t of 0 in formula 4", {100, 1, 1, 1, 0, 4}, 0, 1, Intensity::kFinite, 0},
      {"period equal to e", {100, 0, 1, 1, 2, 2}, 10, 2, Intensity::kNotFinite, 0},
      {"period below e", {100, 0, 1, 1, 3, 2}, 10, 2, Intensity::kNotFinite, 0},
      {"period 0", {100, 0, 1, 1, 0, 0}, 10, 0, Intensity::kNotFinite, 0},
      {"negative period", {100, 0, 0.5, 1, 0, 3}, 10, -1, Intensity::kNotFinite, 0},
      {"t + b below 0", {100, -15, 1, 0.5, 0, 0}, 10, 1, Intensity::kNotFinite, 0},
  };
  for (const Case& c : cases) {
    double q = -1;
    EXPECT_EQ(plandb::rain::stormIntensity(c.p, c.t, c.period, q), c.told) << c.what;
    if (c.told == Intensity::kFinite)
      EXPECT_NEAR(q, c.q, 1e-9) << c.what;
    else
      EXPECT_FALSE(std::isfinite(q)) << c.what;
  }
  for (int formula : {-1, 5}) {
    double q = -1;
    EXPECT_EQ(plandb::rain::stormIntensity({100, 0, 1, 1, 0, formula}, 10, 1, q),
              Intensity::kNoFormula);
    EXPECT_EQ(q, -1);
  }
}

}  // namespace
