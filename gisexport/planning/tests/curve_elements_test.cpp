// The curve elements of an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gisexport/planning/lines/curve_elements.h"

namespace {

using namespace gisexport::planning;
constexpr double kPi = std::numbers::pi;

// Each expected value comes from the half angle: tangent is the radius times its tan, external is
// the radius over its cosine less the radius, and arc length is the radius times the full sweep.
// The quarter turn thus gives 10, about 4.142 and about 15.708.
TEST(ArcCurveElements, Cases) {
  struct Case {
    const char* what;
    double radius, start, end;
    CurveElements expected;
  };
  const double quarter = kPi / 4;
  const double tenDegrees = kPi / 18;
  // The second row ends below its start, so the sweep has to wrap through zero to 20 degrees and
  // not come out as -340. The third, 0.001 short of pi, expects 0 for tangent and external but a
  // real half angle and arc length.
  const Case cases[] = {
      {"a quarter turn", 10, 0, kPi / 2,
       {10, quarter, 10, 5 * kPi, 10 / std::cos(quarter) - 10}},
      {"350 to 10 degrees sweeps 20", 10, 35 * tenDegrees, tenDegrees,
       {10, tenDegrees, 10 * std::tan(tenDegrees), 20 * tenDegrees,
        10 / std::cos(tenDegrees) - 10}},
      {"a near half circle has no tangent or external distance", 10, 0, kPi - 0.001,
       {10, (kPi - 0.001) / 2, 0, 10 * (kPi - 0.001), 0}},
  };
  for (const Case& c : cases) {
    const CurveElements e = ArcCurveElements(c.radius, c.start, c.end);
    EXPECT_NEAR(e.radius, c.expected.radius, 1e-9) << c.what;
    EXPECT_NEAR(e.halfAngle, c.expected.halfAngle, 1e-9) << c.what;
    EXPECT_NEAR(e.tangent, c.expected.tangent, 1e-9) << c.what;
    EXPECT_NEAR(e.arcLength, c.expected.arcLength, 1e-9) << c.what;
    EXPECT_NEAR(e.external, c.expected.external, 1e-9) << c.what;
  }
}

}  // namespace
