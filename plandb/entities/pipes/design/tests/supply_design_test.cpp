// The supply sizing: economic speeds by the table, the nearest economic flow with ties to the
// earlier diameter, the pipe's axis kept, and the message.
#include "plandb/entities/pipes/design/supply_design.h"

#include <cmath>
#include <numbers>

#include "host/rx/print.h"
#include "plandb/entities/pipes/design/tests/design_fixture.h"

namespace {

using namespace designtest;

// Supply well codes.
namespace supply_code {
enum { kIn = 1, kOut = 2, kDia = 4, kLine = 7, kPoint = 8, kTrans = 9 };
}  // namespace supply_code

AcGePoint2dArray table(std::initializer_list<AcGePoint2d> pairs) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : pairs) out.append(p);
  return out;
}

TEST(SupplyDesign, EconomicSpeedsOfTheBuiltInTable) {
  struct Case {
    double dia, speed;
  };
  AcGePoint2dArray builtIn;
  for (const AcGePoint2d& p : plandb::pipes::builtInEconomicSpeeds()) builtIn.append(p);
  const Case cases[] = {{80, 0.84},  {100, 0.84},  {125, 0.89}, {150, 0.94},
                        {550, 1.65}, {1200, 2.25}, {1500, 2.25}};
  for (const Case& c : cases) {
    double v = -1, flow = -1;
    AcdbPxaxgSupwt().M_GetFineSpeed(builtIn, c.dia, v, flow);
    EXPECT_NEAR(v, c.speed, 1e-12) << c.dia;
    EXPECT_NEAR(flow, c.speed * std::numbers::pi * std::pow(c.dia / 1000, 2) / 4, 1e-15) << c.dia;
  }
  double v = -1, flow = -1;
  AcdbPxaxgSupwt().M_GetFineSpeed(builtIn, 125, v, flow);
  EXPECT_NEAR(flow, 0.010922, 0.0000005);
  AcdbPxaxgSupwt().M_GetFineSpeed(AcGePoint2dArray(), 125, v = -1, flow = -1);
  EXPECT_EQ(v, -1) << "an empty table writes nothing";
  EXPECT_EQ(flow, -1);
  // Two equal diameters never divide by zero: the pair before them answers.
  AcdbPxaxgSupwt().M_GetFineSpeed(table({{100, 1}, {200, 2}, {200, 3}, {300, 4}}), 200, v, flow);
  EXPECT_EQ(v, 2);
}

// Three wells 100 apart; every segment starts at 150 mm with its inverts at 5.
std::unique_ptr<AcdbPxaxgSupwt> supplyRun(std::initializer_list<double> dias) {
  auto run = designRun<AcdbPxaxgSupwt>(pipe_sample::eastward(3, 0, 0, 100), dias, 130);
  for (int k = 0; k < 3; ++k) {
    run->setWellData(supply_code::kIn, k, 5);
    run->setWellData(supply_code::kOut, k, 5);
  }
  // Setting a diameter by its code moves the inverts; the record is set directly here.
  AcGeDoubleArray dia;
  for (int k = 0; k < 3; ++k) dia.append(150);
  run->setDias(dia);
  return run;
}

TEST_F(PipeTest, ASupplySegmentTakesTheNearestEconomicFlowAndKeepsItsAxis) {
  auto run = supplyRun({100, 150, 200, 300});
  run->setWellData(supply_code::kLine, 1, 5);
  run->setWellData(supply_code::kPoint, 1, 2);
  run->setWellData(supply_code::kTrans, 1,
                   4);  // 11 L/s: 125 mm would carry 10.9; 100 carries 6.6, 150 16.6
  run->setWellData(supply_code::kLine, 2, 40);  // 300 mm carries 89.8, 200 34.2
  const Wells before = run->record().wells;
  CapturedOutput out;
  run->M_Calculate(AcGePoint2dArray());
  const Wells& w = run->record().wells;
  expectOnlySegmentsChanged(before, w);
  EXPECT_EQ(w[1].diameter, 100);
  EXPECT_EQ(w[2].diameter, 200);
  EXPECT_NEAR(w[0].outInvert, 5.025, 1e-12) << "150 to 100: the invert rises by half the loss";
  EXPECT_NEAR(w[1].inInvert, 5.025, 1e-12);
  EXPECT_NEAR(w[1].outInvert, 4.975, 1e-12);
  EXPECT_NEAR(w[2].inInvert, 4.975, 1e-12);
  EXPECT_EQ(w[0].inInvert, 5);
  EXPECT_EQ(out.text(), L"\n管径初算完成!");
  const Wells once = w;
  run->M_Calculate(AcGePoint2dArray());
  EXPECT_EQ(run->record().wells, once) << "a second sizing changes nothing";
}

TEST_F(PipeTest, SupplyTiesAndEmptyRunsTakeTheEarlierOrSmallestCandidate) {
  // 100 mm at 4 m/s and 200 mm at 1 m/s carry the same economic flow: the first listed wins.
  const AcGePoint2dArray equalFlows = table({{100, 4}, {200, 1}});
  for (double first : {100.0, 200.0}) {
    auto run = supplyRun({first, 300 - first});
    run->setWellData(supply_code::kLine, 1, 7);
    run->M_Calculate(equalFlows);
    EXPECT_EQ(run->record().wells[1].diameter, first);
  }
  // Without flows the smallest economic flow is nearest, wherever it stands in the list.
  auto empty = supplyRun({300, 200, 250});
  empty->M_Calculate(AcGePoint2dArray());
  for (std::size_t s : {1u, 2u}) EXPECT_EQ(empty->record().wells[s].diameter, 200) << s;
  EXPECT_NEAR(empty->record().wells[2].inInvert, 4.975, 1e-12);
  // A diameter that stays keeps its inverts.
  auto run = supplyRun({300, 150, 200});
  const Wells before = run->record().wells;
  run->M_Calculate(AcGePoint2dArray());
  EXPECT_EQ(run->record().wells, before);
}

TEST_F(PipeTest, SupplySizingWithoutListOrSegments) {
  auto bare = supplyRun({});
  CapturedOutput out;
  const Wells before = bare->record().wells;
  bare->M_Calculate(AcGePoint2dArray());
  EXPECT_EQ(bare->record().wells, before);
  EXPECT_EQ(out.text(), L"") << "an empty list says nothing";
  auto single = designRun<AcdbPxaxgSupwt>(points({{0, 0, 10}}), {100}, 130);
  single->M_Calculate(AcGePoint2dArray());
  EXPECT_EQ(out.text(), L"\n管径初算完成!") << "fewer than two wells still say it";
}

}  // namespace
