// Storm intensity, flow and pipe hydraulics against values worked by hand.
#include "rgix/lines/rain/rain_flow.h"

#include <gtest/gtest.h>

namespace {

using rgix::PipeFlow;
using rgix::StormParams;

// Checks the rain-water calculations without a dialog, on inputs whose results can be followed by
// hand. The intensity cases cover formulas 0 to 4, then inputs that must give 0 and a formula
// number out of range. The pipe cases go from one full pipe to the choice among the standard
// diameters, which calls the same hydraulics for each candidate, and end with the input ranges.
TEST(RainFlow, EachFormulaGivesItsIntensity) {
  struct Case {
    StormParams p;
    double t, period, q;
  };
  // lg 10 = 1 keeps every case countable by hand.
  for (const Case& c : std::initializer_list<Case>{
           {{100, 0, 1, 1, 0, 0}, 10, 10, 100.0 * 2 / 10},
           {{100, 1, 1, 1, 1, 1}, 5, 10, 100.0 * 2 / (5 + 1 * 10)},
           {{100, 0, 1, 1, 9, 2}, 10, 10, 100.0 * 1 / 10},  // lg (10 - 9) = 0
           {{100, 0, 2, 1, 0, 3}, 10, 10, 100.0 * 100 / 10},
           {{100, 1, 2, 1, 0, 4}, 10, 10, 100.0 * 100 / (10 * 10)},
       }) {
    // Starting at -1 shows whether the call wrote q, since no expected value is negative.
    double q = -1;
    ASSERT_TRUE(rgix::M_StormIntensity(c.p, c.t, c.period, q)) << c.p.formula;
    EXPECT_NEAR(q, c.q, 1e-9) << c.p.formula;
  }
}

// These cases still return true, because the formula exists and only its value is replaced by 0.
// Where P is 1 the logarithm is 0 and the numerator stays 100, so the zero comes from the
// denominator or the power, such as (10 - 15)^0.5.
TEST(RainFlow, NoNumberAndZeroDenominatorsGiveZero) {
  struct Case {
    const char* what;
    StormParams p;
    double t, period;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"P below e in formula 3", {2839, 9.6, 0.728, 0.87, 0.121, 2}, 10, 0.1},
           {"P of 0", {100, 0, 1, 1, 0, 0}, 10, 0},
           {"negative P", {100, 0, 1, 1, 0, 1}, 10, -1},
           {"t + b of 0", {100, -10, 1, 1, 0, 0}, 10, 1},
           {"negative base to a half", {100, -15, 1, 0.5, 0, 3}, 10, 1},
           {"t of 0 in formula 5", {100, 1, 1, 1, 0, 4}, 0, 1},
       }) {
    double q = -1;
    ASSERT_TRUE(rgix::M_StormIntensity(c.p, c.t, c.period, q)) << c.what;
    EXPECT_EQ(q, 0) << c.what;
  }
  // The last value is formula 5, one past the range 0 to 4; the call returns false and leaves q
  // alone.
  double q = -1;
  EXPECT_FALSE(rgix::M_StormIntensity({100, 0, 1, 1, 0, 5}, 10, 1, q));
  EXPECT_EQ(q, -1) << "another formula computes nothing";
}

TEST(RainFlow, FlowIsIntensityTimesHectaresTimesRunoff) {
  EXPECT_DOUBLE_EQ(rgix::M_RainFlow(250, 20000, 0.5), 250 * 2 * 0.5);
}

// A filling of 1 makes phi = pi / 2, so the sin(4 phi) terms vanish. R^(2/3) = 0.25^(2/3) =
// 0.39685, and (0.013 / 0.39685)^2 = 0.001073.
TEST(RainFlow, AFullPipeHasTheWholeCircleAndAQuarterOfItsDiameterAsRadius) {
  // D = 1: area pi / 4 m2, so 785.398 l/s run at 1 m/s; R = 0.25, i = (n / R^(2/3))^2.
  const PipeFlow f = rgix::M_PartFullPipe(785.3981633974482, 1, 1, 0.013);
  EXPECT_NEAR(f.velocity, 1, 1e-9);
  EXPECT_NEAR(f.slope, 0.0010730831, 1e-9);
}

// Slopes fall as the diameter grows: about 0.0129 at 300, 0.0057 at 350, 0.0028 at 400, 0.0015 at
// 450 and 0.0008 at 500. Of the three that qualify, 450 lies nearest above 0.001.
TEST(RainFlow, ThePipeNearestAboveTheLeastSlopeWithASelfCleaningVelocityIsChosen) {
  PipeFlow chosen;
  const int index = rgix::M_ChoosePipe(100, 0.75, 0.013, rgix::kPipeDiameters, chosen);
  ASSERT_GE(index, 0);
  EXPECT_EQ(rgix::kPipeDiameters[index], 450);
  EXPECT_NEAR(chosen.velocity, 0.7816, 5e-5);
  EXPECT_NEAR(chosen.slope, 0.0015, 5e-5);
  // 350 and 400 qualify alone; 500 runs too slowly on too little slope, 300 too steep.
  for (const auto& [diameter, qualifies] :
       {std::pair{350, true}, std::pair{400, true}, std::pair{500, false}, std::pair{300, false}}) {
    // With a list of one the result is index 0 when the diameter qualifies and -1 when it does
    // not.
    const int only[] = {diameter};
    PipeFlow f;
    EXPECT_EQ(rgix::M_ChoosePipe(100, 0.75, 0.013, only, f) == 0, qualifies) << diameter;
  }
}

// The filling range includes 1 but not 0. Above 1 the arcsine of its root would be no number.
TEST(RainFlow, FillingAndRoughnessOutsideTheirRangesAreRefused) {
  EXPECT_TRUE(rgix::M_PipeInputsValid(1, 0.013));
  EXPECT_FALSE(rgix::M_PipeInputsValid(0, 0.013));
  EXPECT_FALSE(rgix::M_PipeInputsValid(1.01, 0.013));
  EXPECT_FALSE(rgix::M_PipeInputsValid(0.75, 0));
}

}  // namespace
