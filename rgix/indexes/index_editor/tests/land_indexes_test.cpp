// The index editor's values: filled from a land-use code row, recalculated into areas and
// capacities, negative indexes refused, facility names joined.
#include "rgix/indexes/index_editor/land_indexes.h"

#include <gtest/gtest.h>

namespace {

using rgix::LandIndexes;

// Rows of `columns` texts; cells past a row's list are empty.
plandb::LandCodeTable table(int columns, std::initializer_list<std::vector<CString>> rows) {
  plandb::LandCodeTable out;
  out.columnCount = columns;
  for (const auto& row : rows)
    for (int c = 0; c < columns; ++c) out.list.Add(c < int(row.size()) ? row[c] : CString());
  return out;
}

// Code R2 with ratio 1.2, density 26, green 40, height 24, bicycles 2, cars 0.3, 120 m² and 3.5
// persons per household, water 1.5, power 40, telecom 80.
const std::vector<CString> kR2 = {
    L"R2", L"二类居住用地", L"",    L"",    L"",  L"",  L"1.2", L"26", L"40", L"24",
    L"2",  L"0.3",          L"120", L"3.5", L"R", L"0", L"1.5", L"40", L"80"};

TEST(LandIndexes, CodeR2On10000SquareMetresGivesItsTotals) {
  const plandb::LandCodeTable codes = table(19, {{L"Z", L"城乡用地"}, {L"R", L"居住用地"}, kR2});
  LandIndexes v;
  v.landArea = 10000;
  v.powerScale = 1;
  ASSERT_TRUE(rgix::applyLandCodeRow(v, codes, L"r2"));
  EXPECT_EQ(v.landCode, L"r2");  // the text looked up
  EXPECT_EQ(v.landName, L"二类居住用地");
  EXPECT_DOUBLE_EQ(v.caseRate, 1.2);
  EXPECT_DOUBLE_EQ(v.buldRate, 26);
  EXPECT_DOUBLE_EQ(v.greenRate, 40);
  EXPECT_DOUBLE_EQ(v.maxHeight, 24);
  EXPECT_DOUBLE_EQ(v.perPeop, 3.5);
  EXPECT_DOUBLE_EQ(v.waterParm, 1.5);
  EXPECT_DOUBLE_EQ(v.powerParm, 40);
  EXPECT_DOUBLE_EQ(v.telecParm, 80);
  ASSERT_TRUE(rgix::recalculateIndexes(v));
  EXPECT_DOUBLE_EQ(v.totalArea, 10000);
  EXPECT_DOUBLE_EQ(v.budArea, 12000);
  EXPECT_EQ(v.totalBike, 240);
  EXPECT_EQ(v.totalCar, 36);
  EXPECT_EQ(v.totalHome, 100);
  EXPECT_EQ(v.totalPeople, 350);
  EXPECT_DOUBLE_EQ(v.peopleRate, 350);
  EXPECT_DOUBLE_EQ(v.totalWater, 150);
  EXPECT_DOUBLE_EQ(v.totalPower, 480);  // L × F × index × coefficient × 0.001
  EXPECT_DOUBLE_EQ(v.totalTelec, 150);
}

TEST(LandIndexes, LookupMissesChangeNothingAndShortRowsReadEmptyColumns) {
  LandIndexes v;
  v.landCode = L"M1";
  v.caseRate = 0.8;
  EXPECT_FALSE(rgix::applyLandCodeRow(v, table(19, {kR2}), L"R3"));
  EXPECT_FALSE(rgix::applyLandCodeRow(v, table(0, {kR2}), L"R2"));
  EXPECT_FALSE(rgix::applyLandCodeRow(v, table(19, {}), L"R2"));
  EXPECT_EQ(v.landCode, L"M1");
  EXPECT_DOUBLE_EQ(v.caseRate, 0.8);

  // A table of 16 columns has no utility columns: they read as 0.
  v.waterParm = v.powerParm = v.telecParm = 9;
  ASSERT_TRUE(rgix::applyLandCodeRow(v, table(16, {kR2}), L"R2"));
  EXPECT_DOUBLE_EQ(v.caseRate, 1.2);
  EXPECT_DOUBLE_EQ(v.waterParm, 0);
  EXPECT_DOUBLE_EQ(v.powerParm, 0);
  EXPECT_DOUBLE_EQ(v.telecParm, 0);
}

TEST(LandIndexes, CapacitiesFollowThePlotRatio) {
  struct Case {
    double ratio;
    double power, telecom, gas, traffic;
  };
  // L 10000, power index 40, coefficient 0.5, telecom 80, gas 2, traffic 3.
  for (const Case& c : std::initializer_list<Case>{
           {0, 40, 125, 200, 3},        // land area only, no coefficient
           {0.00009, 40, 125, 200, 3},  // below 0.0001 counts as none
           {2, 400, 250, 400, 6},       // floor area, with the coefficient
       }) {
    LandIndexes v;
    v.landArea = 10000;
    v.caseRate = c.ratio;
    v.powerParm = 40;
    v.powerScale = 0.5;
    v.telecParm = 80;
    v.gasfireParm = 2;
    v.trafficParm = 3;
    ASSERT_TRUE(rgix::recalculateIndexes(v));
    EXPECT_DOUBLE_EQ(v.totalPower, c.power) << c.ratio;
    EXPECT_DOUBLE_EQ(v.totalTelec, c.telecom) << c.ratio;
    EXPECT_DOUBLE_EQ(v.totalGasFire, c.gas) << c.ratio;
    EXPECT_DOUBLE_EQ(v.totalTraffic, c.traffic) << c.ratio;
  }
}

TEST(LandIndexes, ZeroDivisorsGiveZeroTotals) {
  LandIndexes v;
  v.landArea = 0;
  v.caseRate = 2;
  v.perHome = 0;  // no households
  v.telecParm = 0;
  ASSERT_TRUE(rgix::recalculateIndexes(v));
  EXPECT_EQ(v.totalHome, 0);
  EXPECT_EQ(v.totalPeople, 0);
  EXPECT_DOUBLE_EQ(v.peopleRate, 0);  // total area 0
  EXPECT_DOUBLE_EQ(v.totalTelec, 0);
}

TEST(LandIndexes, AreasAndCapacitiesRoundToThreeDecimals) {
  LandIndexes v;
  v.landArea = 1000.12345;
  v.caseRate = 1;
  v.waterParm = 1;
  ASSERT_TRUE(rgix::recalculateIndexes(v));
  EXPECT_DOUBLE_EQ(v.totalArea, 1000.123);
  EXPECT_DOUBLE_EQ(v.budArea, 1000.123);
  EXPECT_DOUBLE_EQ(v.totalWater, 10.001);
}

TEST(LandIndexes, ANegativeIndexStopsTheRecalculation) {
  for (double LandIndexes::*field :
       {&LandIndexes::caseRate, &LandIndexes::greenArea, &LandIndexes::perPeop,
        &LandIndexes::powerScale, &LandIndexes::landElev, &LandIndexes::serverRad}) {
    LandIndexes v;
    v.landArea = 100;
    v.caseRate = 1;
    v.budArea = 7;
    v.*field = -1;
    EXPECT_FALSE(rgix::recalculateIndexes(v));
    EXPECT_DOUBLE_EQ(v.budArea, 7);
  }
  LandIndexes v;
  v.minHeight = -3;
  EXPECT_FALSE(rgix::recalculateIndexes(v));
}

TEST(LandIndexes, FacilityTextEndsEachNameWhenThereAreSeveral) {
  EXPECT_EQ(rgix::facilityText({}), L"");
  EXPECT_EQ(rgix::facilityText({L"幼儿园"}), L"幼儿园");
  EXPECT_EQ(rgix::facilityText({L"幼儿园", L"小学"}), L"幼儿园;\r\n小学;\r\n");
}

}  // namespace
