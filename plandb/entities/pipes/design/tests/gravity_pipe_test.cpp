// The partly filled pipe, the slope and speed limits by diameter, and the placing of a segment.
#include "plandb/entities/pipes/design/gravity_pipe.h"

#include <cmath>
#include <numbers>

#include "plandb/entities/pipes/design/tests/design_fixture.h"

namespace {

using namespace designtest;
using plandb::pipes::PipeFlow;
constexpr double kPi = std::numbers::pi;

TEST(GravityPipe, FillingsGiveTheirAreaAndHydraulicRadius) {
  // A full pipe and a half full one share the hydraulic radius D/4, so the slope follows the
  // speed; a fill above 1 counts as full.
  struct Case {
    double fill, area;
  };
  const double d = 0.4, q = 0.05, n = 0.013;
  for (const Case& c :
       {Case{1, kPi * d * d / 4}, Case{0.5, kPi * d * d / 8}, Case{1.7, kPi * d * d / 4}}) {
    const PipeFlow f = plandb::pipes::partFilledFlow(d, q, n, c.fill);
    const double v = q / c.area;
    EXPECT_NEAR(f.speed, v, 1e-12) << c.fill;
    EXPECT_NEAR(f.slope, std::pow(n * v / std::pow(d / 4, 2.0 / 3), 2), 1e-12) << c.fill;
  }
  // The member answers the same, diameters in metres and flows in cubic metres per second.
  double v = 0, i = 0;
  AcdbPxaxgRain().M_GetFlowSpeed(d, q, n, 1, v, i);
  EXPECT_NEAR(v, q / (kPi * d * d / 4), 1e-12);
  EXPECT_GT(i, 0);
  // Without the limit a fill above 1 is a different (wrong) pipe, which the design never asks.
  EXPECT_NE(plandb::pipes::filledFlow(d, q, n, 1.7).speed, q / (kPi * d * d / 4));
}

TEST(GravityPipe, LimitsChangeJustPastTheirBounds) {
  struct Case {
    double dia, minSlope, maxSlope, minSpeed;
  };
  const Case cases[] = {
      {200, 0.003, 0.02, 0.7},    {200.5, 0.003, 0.008, 0.7}, {300, 0.003, 0.008, 0.7},
      {400, 0.0015, 0.008, 0.7},  {500, 0.0012, 0.006, 0.7},  {600, 0.001, 0.006, 0.8},
      {800, 0.0008, 0.006, 0.8},  {1000, 0.0006, 0.006, 0.8}, {1100, 0.0006, 0.005, 0.8},
      {1200, 0.0006, 0.005, 0.9}, {1400, 0.0005, 0.005, 0.9}, {1401, 0.0005, 0.005, 1.0},
  };
  for (const Case& c : cases) {
    double minSlope = 0, maxSlope = 0, minSpeed = 0, maxSpeed = 0;
    AcdbPxaxgRain().M_GetLimited(c.dia, minSlope, maxSlope, minSpeed, maxSpeed);
    EXPECT_EQ(minSlope, c.minSlope) << c.dia;
    EXPECT_EQ(maxSlope, c.maxSlope) << c.dia;
    EXPECT_EQ(minSpeed, c.minSpeed) << c.dia;
    EXPECT_EQ(maxSpeed, 5.0) << c.dia;
  }
}

// Wells 100 apart on level ground at 10; the segment before ends at well 1 with 300 mm.
Wells threeWells(double ground) {
  Wells w(3);
  for (int k = 0; k < 3; ++k) {
    w[std::size_t(k)].position = AcGePoint3d(100.0 * k, 0, ground);
    w[std::size_t(k)].inInvert = w[std::size_t(k)].outInvert = 7;
  }
  w[1].diameter = 300;
  w[1].inInvert = 8;
  return w;
}

TEST(GravityPipe, PlacedSegmentsAlignTheirCrownsAndKeepTheirCover) {
  struct Case {
    const char* what;
    double downGround, diameter, outAtUp, inAtDown;
  };
  const Case cases[] = {
      {"a larger pipe starts lower", 20, 400, 7.9, 7.7},
      {"a smaller pipe starts higher", 20, 200, 8.1, 7.9},
  };
  for (const Case& c : cases) {
    Wells w = threeWells(20);
    w[2].position.z = c.downGround;
    plandb::pipes::placeSegment(w, 2, c.diameter, 0.002);
    EXPECT_NEAR(w[1].outInvert, c.outAtUp, 1e-9) << c.what;
    EXPECT_NEAR(w[2].inInvert, c.inAtDown, 1e-9) << c.what;
    EXPECT_EQ(w[2].diameter, c.diameter) << c.what;
    EXPECT_EQ(w[1].inInvert, 8) << c.what;
  }
  // Too little cover at the lower end lowers both ends by the shortfall; the fall stays.
  Wells low = threeWells(20);
  low[2].position.z = 8.6;
  plandb::pipes::placeSegment(low, 2, 300, 0.002);
  const double fall = low[1].position.distanceTo(low[2].position) * 0.002;
  EXPECT_NEAR(low[2].inInvert, 8.6 - 0.8 - 0.3, 1e-9);
  EXPECT_NEAR(low[1].outInvert - low[2].inInvert, fall, 1e-9);
  // The first segment starts at the first well's inflow invert whatever the diameters; cover at
  // the upstream end counts after the downstream one.
  Wells w = threeWells(7.5);
  w[0].inInvert = 7;
  plandb::pipes::placeSegment(w, 1, 500, 0.001);
  EXPECT_NEAR(w[0].outInvert, 7.5 - 0.8 - 0.5, 1e-9);
  EXPECT_NEAR(w[0].outInvert - w[1].inInvert, 0.1, 1e-9);
}

}  // namespace
