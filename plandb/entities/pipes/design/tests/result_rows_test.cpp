// The result rows: cells per segment in order, the binding formats, empty cells for values
// without a finite number, and the rows of the worked rainwater example.
#include "plandb/entities/pipes/design/result_rows.h"

#include "plandb/entities/pipes/design/tests/design_fixture.h"

namespace {

using namespace designtest;

// Three wells, numbered 12, 13 and 14, the first at (100.5, 20), the inverts rising by 0.1 a
// well; the last two share a place (but on a rainwater run, which keeps its wells 0.1 apart).
template <class Run>
std::unique_ptr<Run> threeWells() {
  auto run = designRun<Run>(points({{100.5, 20, 10}, {130.5, 20, 9.8}, {130.5, 20, 9.8}}),
                            {300, 400}, Run().isA() == AcdbPxaxgSupwt::desc() ? 130 : 0.013);
  for (int k = 0; k < 3; ++k) {
    run->setWellData(0, k, 12.0 + k);
    run->setWellData(1, k, 8.0 + 0.1 * k);
    run->setWellData(2, k, 8.0 + 0.1 * k);
  }
  run->setPipemat(L"PE管");
  return run;
}

template <class Run>
CStringArray rowsOf(const Run& run) {
  CStringArray rows;
  rows.Add(L"kept");
  if constexpr (std::is_same_v<Run, AcdbPxaxgRain>)
    run.M_GetRinCalRet(0, exampleParams(), rows);
  else
    run.M_GetRinCalRet(rows);
  return rows;
}

template <class Run>
void expectCommonCells(int cellsPerRow) {
  auto run = threeWells<Run>();
  const CStringArray rows = rowsOf(*run);
  ASSERT_EQ(rows.GetSize(), 1 + 2 * cellsPerRow) << "appended after what the array held";
  EXPECT_EQ(rows[0], L"kept");
  EXPECT_EQ(rows[1], L"12～13");
  EXPECT_EQ(rows[1 + cellsPerRow], L"13～14") << "the second row opens with its wells";
  EXPECT_EQ(rows[cellsPerRow], L"PE管");
  EXPECT_EQ(rows[2 * cellsPerRow], L"PE管");
}

TEST_F(PipeTest, EveryKindAppendsItsRowsInSegmentOrder) {
  expectCommonCells<AcdbPxaxgRain>(20);
  expectCommonCells<AcdbPxaxgDrain>(20);
  expectCommonCells<AcdbPxaxgSewage>(20);
  expectCommonCells<AcdbPxaxgSupwt>(11);
}

TEST_F(PipeTest, GravityRowsShowSlopeAndPlacesWithTheirFormats) {
  auto rain = threeWells<AcdbPxaxgRain>();
  const std::vector<CString> cells = cellsOf(rowsOf(*rain));
  EXPECT_EQ(cells[2], L"") << "cell 2 stays empty";
  EXPECT_EQ(cells[10], L"0") << "the width";
  EXPECT_EQ(cells[11], L"-0.0033") << "the pipe rises by 0.1 over 30";
  EXPECT_EQ(cells[12], L"") << "a rising pipe has no speed";
  EXPECT_EQ(cells[13], L"100.500,20.000");
  EXPECT_EQ(cells[14], L"130.500,20.000");
  // A second segment without length (as a drawing may file it): slope 0, speed 0, and the
  // time stays.
  plandb::pipes::RunRecord record = rain->record();
  record.wells[2].position = record.wells[1].position;
  record.wells[1].concTime = record.wells[0].concTime;
  CStringArray rows;
  plandb::pipes::appendRainRows(record, 0, {exampleParams().asArrayPtr(), 8}, rows);
  const std::vector<CString> still = cellsOf(rows);
  EXPECT_EQ(still[20 + 2], L"0.00");
  EXPECT_EQ(still[20 + 10], L"0.0000");
  EXPECT_EQ(still[20 + 11], L"0.000");
  EXPECT_EQ(still[20 + 3], still[3]);

  auto sewage = threeWells<AcdbPxaxgSewage>();
  const std::vector<CString> s = cellsOf(rowsOf(*sewage));
  EXPECT_EQ(s[14], L"10.00");
  EXPECT_EQ(s[15], L"9.80");
  EXPECT_EQ(s[16], L"8.000");
  EXPECT_EQ(s[19], L"1.700");
  EXPECT_EQ(s[20 + 3], L"0.00") << "wells at one place";
  EXPECT_EQ(s[20 + 11], L"0.0000");
  EXPECT_EQ(s[12], L"0.000") << "no filling fits a rising pipe";
  EXPECT_EQ(s[13], L"0.000");
}

// The transferred average flow of a segment is what comes from upstream: none on the first
// segment, the wells above on the next, never the segment's own flow twice.
TEST_F(PipeTest, SewageRowsTransferOnlyWhatComesFromUpstream) {
  for (bool combined : {false, true}) {
    std::unique_ptr<plandb::SewerRun> run;
    if (combined) run = threeWells<AcdbPxaxgDrain>();
    else run = threeWells<AcdbPxaxgSewage>();
    run->setWellData(7, 0, 12);  // own average flows
    run->setWellData(7, 1, 3);
    run->setWellData(9, 1, 5);  // a transfer flow entered at the second well
    CStringArray rows;
    run->M_GetRinCalRet(rows);
    const std::vector<CString> c = cellsOf(rows);
    ASSERT_EQ(c.size(), 40u);
    EXPECT_EQ(c[3], L"12.00") << "own flow of the first segment";
    EXPECT_EQ(c[5], L"0.00") << "nothing is transferred into the first segment";
    EXPECT_EQ(c[20 + 3], L"3.00");
    EXPECT_EQ(c[20 + 5], L"17.00") << "the first segment's flow and the transfer entered";
    EXPECT_EQ(c[20 + 7], L"39.20") << "the design flow still takes the whole sum (20 x 1.96)";
  }
}

TEST_F(PipeTest, SupplyRowsMeasureThePipeAndLeaveNoNumbersEmpty) {
  auto run = threeWells<AcdbPxaxgSupwt>();
  run->setWellData(7, 1, 10);
  run->setWellData(4, 1, 100);  // code 4 moves the inverts of its segment too
  run->setWellData(1, 2, 8.1);  // the second pipe starts and ends at one point
  run->setWellData(4, 2, 0);
  const CStringArray rows = rowsOf(*run);
  const std::vector<CString> c = cellsOf(rows);
  EXPECT_EQ(c[2], L"100");
  EXPECT_EQ(c[7], L"10.000");
  EXPECT_EQ(c[10], L"1.273") << "10 L/s in 100 mm";
  // The second segment: no length (gradient 0), no flow and no diameter (no speed).
  EXPECT_EQ(c[11 + 3], L"0.00");
  EXPECT_EQ(c[11 + 8], L"0.000");
  EXPECT_EQ(c[11 + 10], L"") << "diameter 0";
}

TEST_F(PipeTest, TheWorkedRainRunGivesItsRowCellByCell) {
  auto run = designRun<AcdbPxaxgRain>(points({{0, 0, 10}, {50, 0, 9.5}}), {300, 400, 500}, 0.013);
  run->setWellData(0, 0, 1);
  run->setWellData(0, 1, 2);
  run->setWellData(1, 0, 8.5);
  run->setWellData(4, 0, 10000);
  run->setWellData(5, 0, 10);
  run->setWellData(8, 0, 0.6);
  run->setPipemat(L"钢筋混凝土管");
  run->M_Calculate(0, exampleParams());
  CStringArray rows;
  run->M_GetRinCalRet(0, exampleParams(), rows);
  const std::vector<CString> expected = {
      L"1～2",  L"",      L"50.00", L"12.29",  L"152.401", L"0",           L"10000",
      L"0.091", L"400",   L"0",     L"0.0019", L"0.728",   L"0.000,0.000", L"50.000,0.000",
      L"9.50",  L"8.396", L"8.300", L"1.604",  L"1.200",   L"钢筋混凝土管"};
  EXPECT_EQ(cellsOf(rows), expected);
}

TEST_F(PipeTest, RainRowsWithoutAFormulaShowNoIntensityOrFlow) {
  auto run = threeWells<AcdbPxaxgRain>();
  run->setWellData(4, 0, 5000);
  CStringArray rows;
  run->M_GetRinCalRet(7, exampleParams(), rows);
  ASSERT_EQ(rows.GetSize(), 40);
  EXPECT_EQ(rows[4], L"0.000");
  EXPECT_EQ(rows[7], L"0.000");
  EXPECT_EQ(rows[6], L"5000");
  // Parameters outside the formula's domain: the cells stay empty rather than show "nan".
  CStringArray bad;
  run->M_GetRinCalRet(2, reals({1000, 10, 0.8, 0.7, 2, 0, 2}), bad);
  EXPECT_EQ(bad[4], L"");
  EXPECT_EQ(bad[7], L"");
}

}  // namespace
