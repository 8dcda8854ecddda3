// The sewage and combined designs: the variation coefficient, the filling limits, the worked
// example, runs without flows, the two kinds on one set of flows, and the filling search.
#include "plandb/entities/pipes/design/sewage_design.h"

#include <cmath>
#include <limits>

#include "plandb/entities/pipes/design/tests/design_fixture.h"

namespace {

using namespace designtest;

// Combined and sewage well codes.
namespace sewage_code {
// Both kinds number these codes alike, so the templated run builders below can load either one.
enum { kIn = 1, kOut = 2, kDia = 3, kAvg = 7, kPoint = 8, kTrans = 9 };
}  // namespace sewage_code

TEST(SewageDesign, VariationCoefficientByFlow) {
  struct Case {
    double flow, kz;
  };
  // Flows up to 5 L/s share 2.29 and flows from 1000 L/s share 1.3. Between the table's points the
  // coefficient falls linearly: 20 gives 1.96 and 40 gives 1.8, so 28 gives 1.96 - 8 x 0.008 =
  // 1.896, which the combined run below relies on.
  const Case cases[] = {{0, 2.29}, {5, 2.29},  {5.5, 2.285},  {10, 2.15},  {20, 1.96},
                        {40, 1.8}, {85, 1.65}, {999, 1.3002}, {1000, 1.3}, {5000, 1.3}};
  for (const Case& c : cases) {
    double kz = -1;
    EXPECT_EQ(AcdbPxaxgSewage().M_GetScale(c.flow, kz), 1) << c.flow;
    EXPECT_NEAR(kz, c.kz, 1e-9) << c.flow;
  }
  // The -1 shows that a flow that is not a number returns 0 and leaves the output unwritten.
  double kz = -1;
  EXPECT_EQ(AcdbPxaxgDrain().M_GetScale(std::numeric_limits<double>::quiet_NaN(), kz), 0);
  EXPECT_EQ(kz, -1);
}

TEST(SewageDesign, FillingLimitsByDiameter) {
  struct Case {
    double dia;
    int minFill, maxFill;
    double minSlope;
  };
  // Filling and slope limits change at different diameters, so each case pins its own bound: 301
  // leaves the 55 % of 300, while 450 keeps 65 % but already has the lower slope of 0.0012.
  const Case cases[] = {{300, 25, 55, 0.003},  {301, 25, 65, 0.0015}, {450, 25, 65, 0.0012},
                        {500, 25, 70, 0.0012}, {900, 30, 70, 0.0006}, {1000, 30, 75, 0.0006},
                        {1100, 35, 75, 0.0006}};
  for (const Case& c : cases) {
    int minFill = 0, maxFill = 0;
    double minSlope = 0, maxSlope = 0, minSpeed = 0, maxSpeed = 0;
    AcdbPxaxgDrain().M_GetLimited(c.dia, minFill, maxFill, minSlope, maxSlope, minSpeed, maxSpeed);
    EXPECT_EQ(minFill, c.minFill) << c.dia;
    EXPECT_EQ(maxFill, c.maxFill) << c.dia;
    EXPECT_EQ(minSlope, c.minSlope) << c.dia;
  }
}

// One segment 50 long on level ground at 20, the pipe starting at 15, 20 L/s average flow.
template <class Run>
std::unique_ptr<Run> exampleRun() {
  auto run = designRun<Run>(points({{0, 0, 20}, {50, 0, 20}}), {300, 400}, 0.014);
  run->setWellData(sewage_code::kIn, 0, 15);
  run->setWellData(sewage_code::kAvg, 0, 20);
  return run;
}

TEST_F(PipeTest, TheWorkedSewageExampleTakes300HalfFull) {
  double kz = 0;
  AcdbPxaxgSewage().M_GetScale(20, kz);
  EXPECT_NEAR(kz, 1.96, 1e-9);
  // The peak flow is 20 x 1.96 = 39.2 L/s, turned into the cubic metres per second that
  // M_GetFlowSpeed takes.
  const double q = 20 * kz * 0.001;
  auto run = exampleRun<AcdbPxaxgSewage>();
  double v = 0, i = 0;
  run->M_GetFlowSpeed(0.3, q, 0.014, 0.49, v, i);
  EXPECT_NEAR(i, 0.008167, 0.0000005) << "49 % is still too steep";
  // A fuller pipe needs less slope. At 300 mm the steepest slope allowed is 0.008, so 50 % is the
  // first whole percent that passes.
  run->M_GetFlowSpeed(0.3, q, 0.014, 0.50, v, i);
  EXPECT_NEAR(v, 1.1091, 0.00005);
  EXPECT_NEAR(i, 0.0076233, 0.00000005);

  run->M_Calculate();
  const Wells& w = run->record().wells;
  EXPECT_EQ(w[1].diameter, 300);
  EXPECT_EQ(w[0].outInvert, 15);
  // The pipe falls by 50 x 0.0076233 = 0.381, ending near 14.619, far deeper than the cover
  // requires.
  EXPECT_NEAR(w[1].inInvert, 15 - 50 * 0.0076233, 0.000005);
}

TEST(SewageDesign, TheFillingSearchFindsTheFirstFillingAtTheSlope) {
  struct Case {
    double slope, fill, speed;
  };
  for (const Case& c : {Case{0.0076233, 0.4981, 1.1145}, Case{0.005, 0.5649, 0.9522}}) {
    // Unlike M_GetFlowSpeed, this search takes millimetres and litres per second. It stops at the
    // first filling whose slope is near enough, hence 0.4981 although the worked example reaches
    // this slope at 0.50.
    const plandb::pipes::Filling f = plandb::pipes::fillingAtSlope(300, 39.2, 0.014, c.slope);
    EXPECT_NEAR(f.fill, c.fill, 1e-9) << c.slope;
    EXPECT_NEAR(f.speed, c.speed, 0.00005) << c.slope;
  }
  // 200 mm cannot carry 39.2 L/s at 0.003 at any filling.
  const plandb::pipes::Filling none = plandb::pipes::fillingAtSlope(200, 39.2, 0.014, 0.003);
  // A filling of 0 is the answer for no match, so callers can tell it from a real filling.
  EXPECT_EQ(none.fill, 0);
  EXPECT_EQ(none.speed, 0);
  // The filling 0 never matches, even a slope of 0.
  double v = -1;
  EXPECT_EQ(AcdbPxaxgSewage().M_GetFullDegree(0.3, 0, 0, 0, v), 0);
  EXPECT_EQ(v, -1);
}

TEST_F(PipeTest, WithoutFlowsEverySegmentTakesTheFirstDiameterAtItsMinimumSlope) {
  for (bool combined : {true, false}) {
    // The conditional needs one common type, so both runs are held as GravityRun and cast back to
    // their own kind for M_Calculate.
    auto run = combined ? std::unique_ptr<plandb::GravityRun>(designRun<AcdbPxaxgDrain>(
                              points({{0, 0, 30}, {40, 0, 30}, {80, 0, 30}}), {400, 300}, 0.014))
                        : std::unique_ptr<plandb::GravityRun>(designRun<AcdbPxaxgSewage>(
                              points({{0, 0, 30}, {40, 0, 30}, {80, 0, 30}}), {400, 300}, 0.014));
    run->setWellData(sewage_code::kIn, 0, 25);
    if (combined)
      static_cast<AcdbPxaxgDrain*>(run.get())->M_Calculate();
    else
      static_cast<AcdbPxaxgSewage*>(run.get())->M_Calculate();
    const Wells& w = run->record().wells;
    for (std::size_t s : {1u, 2u}) {
      // The list is {400, 300}: a rainwater run would sort it and take 300, while these kinds try
      // 400 first. Its minimum slope of 0.0015 gives a fall of 0.06 over 40.
      EXPECT_EQ(w[s].diameter, 400) << "the list keeps its order";
      EXPECT_NEAR(w[s - 1].outInvert - w[s].inInvert, 40 * 0.0015, 1e-9) << s;
    }
    EXPECT_NEAR(w[1].outInvert, w[1].inInvert, 1e-12) << "one diameter: crowns and inverts meet";
  }
}

// Four wells 60 apart, average flows at every well and concentrated flows at the first two.
template <class Run>
std::unique_ptr<Run> fourWells() {
  auto run = designRun<Run>(pipe_sample::eastward(4, 0, 0, 60), {300, 400, 500, 600}, 0.014);
  run->setWellData(sewage_code::kIn, 0, 7);
  // The fourth well gets no flow because a segment is loaded from the well at its upper end, and
  // no segment starts there.
  for (int k = 0; k < 3; ++k) run->setWellData(sewage_code::kAvg, k, 8);
  run->setWellData(sewage_code::kPoint, 0, 60);
  run->setWellData(sewage_code::kPoint, 1, 50);
  // Entered at the second well, this transfer counts from the second segment on.
  run->setWellData(sewage_code::kTrans, 1, 4);
  return run;
}

TEST_F(PipeTest, CombinedAndSewageRunsDifferWhereConcentratedFlowsGather) {
  auto drain = fourWells<AcdbPxaxgDrain>();
  auto sewage = fourWells<AcdbPxaxgSewage>();
  CStringArray d, s;
  drain->M_GetRinCalRet(d);
  sewage->M_GetRinCalRet(s);
  ASSERT_EQ(d.GetSize(), 60);
  ASSERT_EQ(s.GetSize(), 60);
  EXPECT_EQ(d[7], s[7]) << "the first segment sees one concentrated flow in both";
  for (int row : {1, 2}) {
    // The cells are text, so they are compared as numbers; as strings, "89" would sort after
    // "149".
    EXPECT_LT(std::wcstod(d[row * 20 + 7].GetString(), nullptr),
              std::wcstod(s[row * 20 + 7].GetString(), nullptr))
        << row;
    // The average flows gather alike in both kinds; only the concentrated flows are treated
    // differently.
    EXPECT_EQ(d[row * 20 + 4], s[row * 20 + 4]) << row;
    EXPECT_EQ(d[row * 20 + 5], s[row * 20 + 5]) << row;
  }
  // Segment 3 of the combined run adds the third well's own concentrated flow: none.
  EXPECT_EQ(d[40 + 7], L"53.09");  // (24 + 4) x Kz(28) = 28 x 1.896
  // The sewage run carries all concentrated flows downstream: 53.09 + 60 + 50.
  EXPECT_EQ(s[40 + 7], L"163.09");

  drain->M_Calculate();
  sewage->M_Calculate();
  EXPECT_EQ(drain->record().wells[1].diameter, sewage->record().wells[1].diameter);
  // The third segment is designed for 53.09 L/s in one run and 163.09 in the other, enough to need
  // a larger pipe.
  EXPECT_LT(drain->record().wells[3].diameter, sewage->record().wells[3].diameter);
}

TEST_F(PipeTest, ASewageDesignRunTwiceGivesTheSameRunAndTouchesOnlyItsSegments) {
  auto run = fourWells<AcdbPxaxgSewage>();
  const Wells before = run->record().wells;
  run->M_Calculate();
  const Wells once = run->record().wells;
  expectOnlySegmentsChanged(before, once);
  // The second design starts from the first one's diameters and inverts, so a result that depended
  // on them would drift here.
  run->M_Calculate();
  EXPECT_EQ(run->record().wells, once);
}

TEST_F(PipeTest, ASegmentNoDiameterCarriesKeepsItsPipe) {
  // 2000 L/s is beyond 300 and 400 mm at any filling within their limits.
  auto run = exampleRun<AcdbPxaxgDrain>();
  run->setWellData(sewage_code::kAvg, 0, 2000);
  // 250 is not in the list, so finding it afterwards proves that the design did not fall back on a
  // listed diameter.
  run->setWellData(sewage_code::kDia, 1, 250);
  const Wells before = run->record().wells;
  run->M_Calculate();
  EXPECT_EQ(run->record().wells, before);
}

}  // namespace
