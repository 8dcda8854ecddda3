// The rainwater design: the storm flow and its units, the worked example, runs without
// catchment, the running maximum of the flow, repeat runs, and parameters without a finite
// intensity.
#include "plandb/entities/pipes/design/rain_design.h"

#include <cmath>
#include <limits>

#include "plandb/entities/pipes/design/tests/design_fixture.h"

namespace {

using namespace designtest;

// Rain well codes.
namespace rain_code {
enum {
  kIn = 1,
  kOut = 2,
  kDia = 3,
  kArea = 4,
  kConc = 5,
  kTransArea = 6,
  kTransTime = 7,
  kRunoff = 8
};
}  // namespace rain_code

// Two wells 50 apart, the ground falling from 10 to 9.5, 1 ha at the first with 10 minutes and
// a runoff of 0.6, the pipe starting at 8.5.
std::unique_ptr<AcdbPxaxgRain> exampleRun() {
  auto run = designRun<AcdbPxaxgRain>(points({{0, 0, 10}, {50, 0, 9.5}}), {300, 400, 500}, 0.013);
  run->setWellData(rain_code::kIn, 0, 8.5);
  run->setWellData(rain_code::kArea, 0, 10000);
  run->setWellData(rain_code::kConc, 0, 10);
  run->setWellData(rain_code::kRunoff, 0, 0.6);
  return run;
}

TEST(RainFlux, AreasAreHectaresAndFlowsCubicMetres) {
  // Formula 3 with P = 1 and d = 0 gives q = a whatever the time.
  const AcGeDoubleArray params = reals({200, 5, 1, 0, 0, 0, 1});
  double q = -1, flow = -1;
  ASSERT_EQ(AcdbPxaxgRain().M_GetFlux(3, 25000, 3, 4, 0.5, params, q, flow), 1);
  EXPECT_DOUBLE_EQ(q, 200);
  EXPECT_DOUBLE_EQ(flow, 200 * 2.5 * 0.5 / 1000);
  // The two times add: formula 0 with b = 0, d = 1 and P = 1 gives a / t.
  ASSERT_EQ(AcdbPxaxgRain().M_GetFlux(0, 0, 3, 7, 0.5, reals({100, 0, 0, 1, 0, 0, 1}), q, flow), 1);
  EXPECT_DOUBLE_EQ(q, 10);
  EXPECT_EQ(flow, 0);
}

TEST(RainFlux, AnUnknownFormulaOrShortParametersWriteNothing) {
  struct Case {
    int formula;
    AcGeDoubleArray params;
  };
  for (const Case& c : {Case{5, exampleParams()}, Case{-1, exampleParams()},
                        Case{0, reals({1000, 10, 0.8, 0.7, 0, 0})}}) {
    double q = -1, flow = -1;
    EXPECT_EQ(AcdbPxaxgRain().M_GetFlux(c.formula, 100, 1, 1, 1, c.params, q, flow), 0);
    EXPECT_EQ(q, -1);
    EXPECT_EQ(flow, -1);
  }
}

TEST_F(PipeTest, TheWorkedRainExampleTakes400AndMeetsTheCover) {
  double q = 0, flow = 0;
  auto run = exampleRun();
  run->M_GetFlux(0, 10000, 10, 0, 0.6, exampleParams(), q, flow);
  EXPECT_NEAR(q, 152.401, 0.0005);
  EXPECT_NEAR(flow, 0.091441, 0.0000005);
  double v = 0, i = 0;
  run->M_GetFlowSpeed(0.3, flow, 0.013, 1, v, i);
  EXPECT_NEAR(i, 0.008942, 0.0000005) << "300 passes its maximum slope";
  run->M_GetFlowSpeed(0.4, flow, 0.013, 1, v, i);
  EXPECT_NEAR(v, 0.7277, 0.00005);
  EXPECT_NEAR(i, 0.0019279, 0.00000005);
  EXPECT_NEAR(2 * 50.0025 / (60 * v), 2.2906, 0.00005) << "the flow time it adds";

  run->M_Calculate(0, exampleParams());
  const Wells& w = run->record().wells;
  EXPECT_EQ(w[1].diameter, 400);
  EXPECT_NEAR(w[0].outInvert, 8.3964, 0.00005);
  EXPECT_NEAR(w[1].inInvert, 8.3000, 0.00005);
  EXPECT_EQ(w[0].inInvert, 8.5);
}

TEST_F(PipeTest, WithoutCatchmentEverySegmentTakesTheFirstDiameterAtItsMinimumSlope) {
  // Three wells 40 apart on high ground; the flow time shows in the rows' times (cell 4).
  auto run =
      designRun<AcdbPxaxgRain>(points({{0, 0, 30}, {40, 0, 30}, {80, 0, 30}}), {400, 300}, 0.013);
  run->setWellData(rain_code::kIn, 0, 25);
  run->M_Calculate(0, exampleParams());
  const Wells& w = run->record().wells;
  for (int s : {1, 2}) {
    EXPECT_EQ(w[std::size_t(s)].diameter, 300) << "the list is kept sorted";
    EXPECT_NEAR(w[std::size_t(s - 1)].outInvert - w[std::size_t(s)].inInvert, 40 * 0.003, 1e-9)
        << s;
  }
  // The design times each pipe at the minimum speed it was given.
  plandb::pipes::RunRecord record = run->record();
  const std::optional<double> time = plandb::pipes::designRain(
      record.wells, {record.dialist.asArrayPtr(), 2}, 0.013, 0, {exampleParams().asArrayPtr(), 8});
  ASSERT_TRUE(time.has_value());
  EXPECT_NEAR(*time, 2 * (2 * 40 / (60 * 0.7)), 1e-9);
  CStringArray rows;
  run->M_GetRinCalRet(0, exampleParams(), rows);
  ASSERT_EQ(rows.GetSize(), 40);
  // The rows time the pipe at its own slope: 300 mm full at 0.003 runs at (0.075)^(2/3)
  // sqrt(0.003) / 0.013 m/s.
  const double v = std::pow(0.075, 2.0 / 3) * std::sqrt(0.003) / 0.013;
  CString twoSegments;
  twoSegments.Format(L"%.2f", 2 * (2 * 40 / (60 * v)) + wellValue(*run, rain_code::kConc, 1));
  EXPECT_EQ(rows[20 + 3], twoSegments);
}

TEST_F(PipeTest, AFlowThatFallsDownstreamKeepsTheLargerOneBefore) {
  // 1 ha at the first well, nothing more, and 60 minutes of transfer at the second: the
  // intensity falls, the design flow does not.
  auto run = designRun<AcdbPxaxgRain>(points({{0, 0, 30}, {50, 0, 30}, {100, 0, 30}}),
                                      {200, 300, 400, 500, 600}, 0.013);
  run->setWellData(rain_code::kIn, 0, 25);
  run->setWellData(rain_code::kArea, 0, 10000);
  run->setWellData(rain_code::kRunoff, 0, 0.6);
  run->setWellData(rain_code::kTransTime, 1, 60);
  CStringArray rows;
  run->M_GetRinCalRet(0, exampleParams(), rows);
  ASSERT_EQ(rows.GetSize(), 40);
  EXPECT_LT(std::wcstod(rows[20 + 4].GetString(), nullptr),
            std::wcstod(rows[4].GetString(), nullptr));
  EXPECT_EQ(rows[20 + 7], rows[7]);
  run->M_Calculate(0, exampleParams());
  EXPECT_EQ(run->record().wells[2].diameter, run->record().wells[1].diameter);
}

TEST_F(PipeTest, ARainDesignRunTwiceGivesTheSameRunAndTouchesOnlyItsSegments) {
  auto run =
      designRun<AcdbPxaxgRain>(pipe_sample::eastward(5, 0, 0, 45), {300, 400, 500, 600}, 0.013);
  for (int k = 0; k < 4; ++k) {
    run->setWellData(rain_code::kArea, k, 6000.0 + 1000 * k);
    run->setWellData(rain_code::kConc, k, 10);
    run->setWellData(rain_code::kTransArea, k, 500);
  }
  run->setWellData(rain_code::kIn, 0, 7.5);
  const Wells before = run->record().wells;
  run->M_Calculate(0, exampleParams());
  const Wells once = run->record().wells;
  expectOnlySegmentsChanged(before, once);
  run->M_Calculate(0, exampleParams());
  EXPECT_EQ(run->record().wells, once);
}

TEST_F(PipeTest, ParametersWithoutAFiniteIntensityLeaveTheRunAsItWas) {
  struct Case {
    const char* what;
    int formula;
    AcGeDoubleArray params;
  };
  const Case cases[] = {
      {"period 0", 0, reals({1000, 10, 0.8, 0.7, 0, 0, 0})},
      {"period below 0", 3, reals({1000, 10, 0.8, 0.7, 0, 0, -2})},
      {"period not above e", 2, reals({1000, 10, 0.8, 0.7, 2, 0, 2})},
      {"t + b below 0", 0, reals({1000, -30, 0.8, 0.7, 0, 0, 2})},
  };
  for (const Case& c : cases) {
    auto run = exampleRun();
    const Wells before = run->record().wells;
    run->M_Calculate(c.formula, c.params);
    EXPECT_EQ(run->record().wells, before) << c.what;
  }
  // An empty list or a single well changes nothing either.
  auto bare = exampleRun();
  bare->setDialist(AcGePoint3dArray());
  const Wells before = bare->record().wells;
  bare->M_Calculate(0, exampleParams());
  EXPECT_EQ(bare->record().wells, before);
}

}  // namespace
