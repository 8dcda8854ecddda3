// The calculators' formulas against hand-worked values.
#include "pipeline/calculators/hydraulics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using pipeline::PipeFlow;

constexpr double kPi = 3.14159265358979323846;

// D = 100 mm, Q = 10 L/s: v = 4Q / (pi D^2) for every formula of a full pipe.
TEST(Hydraulics, AFullPipeByEachFormula) {
  struct Case {
    int formula;
    double coefficient;
    double gradient;
  };
  const double v = 0.04 / (kPi * 0.01);
  // Colebrook by hand: Re = v D / 1e-6, X = lg(4.462 / Re^0.875 + k / 0.37), lambda = 1 / (4 X^2).
  const double re = v * 0.1 / 0.000001;
  const double x = std::log10(4.462 / std::pow(re, 0.875) + 0.25 / 0.37);
  const Case cases[] = {
      {pipeline::kHazenWilliams, 110, 0.0259025},
      {pipeline::kManning, 0.014, 0.0434667},
      {pipeline::kColebrook, 0.25, 1 / (4 * x * x) * v * v / (19.6133 * 0.1)},
  };
  for (const Case& c : cases) {
    PipeFlow flow;
    ASSERT_TRUE(pipeline::fullPipeFlow(c.formula, c.coefficient, 0.1, 0.01, flow));
    EXPECT_NEAR(flow.velocity, 1.2732395, 1e-7) << c.formula;
    EXPECT_NEAR(flow.gradient, c.gradient, 1e-7) << c.formula;
  }
  PipeFlow untouched{7, 8};
  EXPECT_FALSE(pipeline::fullPipeFlow(3, 110, 0.1, 0.01, untouched));
  EXPECT_EQ(untouched.velocity, 7);
  EXPECT_EQ(untouched.gradient, 8);
}

// Without flow Colebrook's friction factor is not finite: everything is 0, as by the others.
TEST(Hydraulics, NoFlowGivesNoVelocityAndNoLossByEveryFormula) {
  for (int formula : {0, 1, 2}) {
    PipeFlow flow{5, 5};
    ASSERT_TRUE(pipeline::fullPipeFlow(formula, 0.25, 0.1, 0, flow));
    EXPECT_EQ(flow.velocity, 0) << formula;
    EXPECT_EQ(flow.gradient, 0) << formula;
  }
}

// Filling 0.5 wets half the section (angle pi, R = D / 4); above 1 counts as full; none gives 0.
TEST(Hydraulics, APartlyFilledPipe) {
  const double d = 0.3, q = 0.05, n = 0.014;
  const double fullArea = kPi * d * d / 4;
  struct Case {
    double filling;
    double area;
  };
  for (const Case& c : {Case{0.5, fullArea / 2}, Case{1.5, fullArea}, Case{1, fullArea}}) {
    const PipeFlow flow = pipeline::partlyFilledFlow(d, c.filling, q, n);
    const double v = q / c.area;
    EXPECT_NEAR(flow.velocity, v, 1e-9) << c.filling;
    EXPECT_NEAR(flow.gradient, std::pow(n * v / std::pow(d / 4, 2.0 / 3.0), 2), 1e-9) << c.filling;
  }
  for (double empty : {0.0, -0.5}) {
    const PipeFlow none = pipeline::partlyFilledFlow(d, empty, q, n);
    EXPECT_EQ(none.velocity, 0) << empty;
    EXPECT_EQ(none.gradient, 0) << empty;
  }
  const PipeFlow noDiameter = pipeline::partlyFilledFlow(0, 1, q, n);
  EXPECT_EQ(noDiameter.velocity, 0);
  EXPECT_EQ(noDiameter.gradient, 0);
}

TEST(Hydraulics, TruncationTowardZeroToThreeDecimalsAlsoBeyondThirtyTwoBits) {
  struct Case {
    double value, want;
  };
  for (const Case& c : {Case{249.3255, 249.325}, Case{-1.2349, -1.234}, Case{199.46049, 199.46},
                        Case{5e9 + 0.0017, 5e9 + 0.001}})
    EXPECT_DOUBLE_EQ(pipeline::truncatedTo3(c.value), c.want) << c.value;
}

}  // namespace
