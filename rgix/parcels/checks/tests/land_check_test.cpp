// The parcel check rules: each finding with its message, the intensity table and the overlaps.
#include "rgix/parcels/checks/land_check.h"

#include <gtest/gtest.h>

#include "rgix/parcels/checks/intensity_table.h"
#include "rgix/parcels/checks/tests/checks_fixture.h"

namespace {

using checktest::addParcel;
using checktest::Parcel;
using rgix::LandCheckRow;

// G1 has neither intensity limits nor a minimum area, which lets a case test one other rule alone.
// G9 is left out on purpose and serves as the unknown code.
const plandb::LandCodeTable kCodes =
    checktest::codeTable({L"R2", L"B1", L"B14", L"B141", L"A2", L"C2", L"G1"});

// This and the following functions are passed to addParcel, which runs them after its own values
// are set and before the parcel joins the drawing.
void noGrossOutline(AcdbPxaLand& l) { l.removeZareapts(); }
// 100 by 5 is 500, well below the net area of 3000 that the default parcel has.
void smallGrossOutline(AcdbPxaLand& l) {
  l.setZareapts(landtest::rectangle(0, 0, 100, 5), landtest::zeros(4));
}
// The default outline ends at x 300, so a hole reaching 400 sticks out of it.
void holeAcrossTheOutline(AcdbPxaLand& l) {
  l.setInpts(landtest::rectangle(50, 2, 400, 8), landtest::zeros(4));
}
// In this order of vertices the two long edges cross at (150, 5). The gross-area outline stays a
// plain rectangle and adds no row of its own.
void bowTieOutline(AcdbPxaLand& l) {
  l.setOutpts(landtest::points({{0, 0}, {300, 10}, {300, 0}, {0, 10}}), landtest::zeros(4));
}
void redColour(AcdbPxaLand& l) { l.setColorIndex(1); }
// addParcel picks the layer from the code it was given, so code and layer disagree after this.
void codeChangedAfterwards(AcdbPxaLand& l) { l.setLandCode(L"B1"); }

TEST(LandBasicCheck, GivesTheRowsOfEachRuleInOrder) {
  struct Case {
    const char* what;
    Parcel parcel;
    std::vector<const wchar_t*> messages;
    void (*adjust)(AcdbPxaLand&) = nullptr;
    int region = 0;
  };
  // Neighbouring cases sit on both sides of a limit. A ratio of 2.45 passes at 2499, where 2.5 is
  // allowed, and fails at 2500, where 2.4 is. The same values pass for B141, held to {3.6, 52,
  // 18}, and fail three times for B14, held to {3, 42, 25}. The other values are chosen so that no
  // second rule is broken: in the A2 case, 9 over 100 percent is 9 floors or 25.2 m, under the
  // limit of 30.
  const Case cases[] = {
      {"limits met exactly", {L"R2", 3000, 2.4, 38, 28, 20}, {}},
      {"R 27 m, 2499: height class 1, area class 0", {L"R2", 2499, 2.45, 30, 30, 27}, {}},
      {"R 27 m, 2500: area class 1", {L"R2", 2500, 2.45, 30, 30, 27}, {L"容积率太大!"}},
      {"R 28 m: height class 2", {L"R2", 3000, 3.0, 33, 30, 28}, {}},
      {"R 9 m, 499: too small", {L"R2", 499, 0.5, 24, 45, 9}, {L"用地面积太小!"}},
      {"R 9 m, 500", {L"R2", 500, 0.5, 24, 45, 9}, {}},
      {"C never too small", {L"C2", 499, 0.5, 24, 45, 9}, {}},
      {"G never too small", {L"G1", 100, 0.5, 24, 45, 9}, {}},
      {"B141 in class B1", {L"B141", 3000, 3.3, 45, 20, 23}, {}},
      {"B14 in class B14",
       {L"B14", 3000, 3.3, 45, 20, 23},
       {L"容积率太大!", L"建筑密度太大!", L"绿地率太小!"}},
      {"A2 only the minimum area", {L"A2", 2400, 9, 100, 0, 30}, {L"用地面积太小!"}},
      {"density 0", {L"G1", 3000, 5, 0, 0, 3}, {}},
      {"28 m of floors over 27 m", {L"G1", 3000, 2.0, 20, 0, 27}, {L"建筑限高有错误!"}},
      {"region 三类地区", {L"B14", 6000, 5.5, 35, 35, 50}, {}, nullptr, 2},
      {"region 三类地区, over",
       {L"B14", 6000, 5.6, 36, 34, 50},
       {L"容积率太大!", L"建筑密度太大!", L"绿地率太小!"},
       nullptr,
       2},
      {"no gross-area outline", {L"G1"}, {L"没有总面积线，总面积可能有错!"}, noGrossOutline},
      {"gross area below the net area", {L"G1"}, {L"总面积小于用地面积!"}, smallGrossOutline},
      {"hole across the outline",
       {L"G1"},
       {L"地块面积有错，地块内线超出外边界!"},
       holeAcrossTheOutline},
      {"self-crossing outline", {L"G1"}, {L"用地界线自交,用地面积可能有错!"}, bowTieOutline},
      {"colour not by layer", {L"G1"}, {L"地块颜色有错误!"}, redColour},
      {"unknown code", {L"G9"}, {L"地块用地代号有错误!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing drawing;
    Parcel p = c.parcel;
    // Each case has a drawing with a single parcel, so the shared number never counts as a
    // duplicate.
    p.number = L"P1";
    AcDbObjectIdArray ids;
    ids.append(addParcel(p, c.adjust));
    std::vector<LandCheckRow> rows;
    ASSERT_EQ(rgix::M_LandBasicCheck(ids, c.region, kCodes, rows), 1);
    std::vector<CString> got, want;
    for (const auto& r : rows) got.push_back(r.message);
    for (const wchar_t* m : c.messages) want.push_back(m);
    // Comparing whole lists also catches extra rows and a changed order.
    EXPECT_EQ(got, want);
  }
}

TEST(LandBasicCheck, RowsCarryNumberCodeAndPositionAndTheLayerIsCompared) {
  TestDrawing drawing;
  AcDbObjectIdArray ids;
  ids.append(addParcel({L"G1", 3000, 1, 20, 30, 20, L"A-01"}));
  // The code changes after the layer was set: the layer is that of the old code.
  ids.append(addParcel({L"G1", 3000, 1, 20, 30, 20, L"A-02", 400}, codeChangedAfterwards));
  std::vector<LandCheckRow> rows;
  rgix::M_LandBasicCheck(ids, 0, kCodes, rows);
  // The first parcel has no findings. The second is within the limits of B1, and B1 is in the code
  // table, so the layer is the only thing left to report.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, L"A-02");
  EXPECT_EQ(rows[0].code, L"B1");
  EXPECT_EQ(rows[0].message, L"地块图层有错误!");
  EXPECT_EQ(rows[0].position, L"1");
}

TEST(LandBasicCheck, DuplicateNumbersGiveARowForEveryParcelAfterTheOtherRows) {
  TestDrawing drawing;
  AcDbObjectIdArray ids;
  // X1 and x1 differ only in case, Y occurs three times and the empty number twice; Z is the
  // single number without a partner.
  const wchar_t* numbers[] = {L"X1", L"Y", L"x1", L"Y", L"", L"Z", L"Y", L""};
  double x = 0;
  for (const wchar_t* n : numbers) {
    // The red colour gives position 5 a row of the basic rules. It must come out ahead of the
    // duplicate row for position 0, which shows that duplicates are added last.
    ids.append(addParcel({L"G1", 3000, 1, 20, 30, 20, n, x}, n[0] == 'Z' ? redColour : nullptr));
    x += 400;
  }
  std::vector<LandCheckRow> rows;
  rgix::M_LandBasicCheck(ids, 1, kCodes, rows);
  EXPECT_EQ(checktest::messages(rows),
            (std::vector<CString>{L"5 地块颜色有错误!", L"0 地块编号重复!", L"1 地块编号重复!",
                                  L"2 地块编号重复!", L"3 地块编号重复!", L"4 地块编号重复!",
                                  L"6 地块编号重复!", L"7 地块编号重复!"}));
}

TEST(LandBasicCheck, ARegionTypeOutsideTheTableAddsNothing) {
  TestDrawing drawing;
  AcDbObjectIdArray ids;
  // This parcel would give rows for its missing gross-area outline and its unknown code if it were
  // checked at all.
  ids.append(addParcel({L"G9"}, noGrossOutline));
  // A row already in the list must survive, since the check appends and never clears.
  std::vector<LandCheckRow> rows{{L"kept", L"", L"", L"0"}};
  EXPECT_EQ(rgix::M_LandBasicCheck(ids, 3, kCodes, rows), 0);
  EXPECT_EQ(rgix::M_LandBasicCheck(ids, -1, kCodes, rows), 0);
  EXPECT_EQ(rows.size(), 1u);
}

TEST(IntensityTable, CellsAndClasses) {
  using rgix::LandUseClass;
  struct Case {
    int region;
    LandUseClass cls;
    int height;
    double area;
    rgix::IntensityLimit limit;
  };
  // Heights and areas lie mostly on class borders. For kM at 24 m and 20000, the classes are 2 and
  // 4, and the region 1 row gives {2.6, 28, 42}.
  for (const Case& c : std::initializer_list<Case>{
           {0, LandUseClass::kR, 9, 2499, {0.55, 24, 45}},
           {0, LandUseClass::kB1, 24, 2500, {8, 48, 22}},
           {1, LandUseClass::kM, 24, 20000, {2.6, 28, 42}},
           {1, LandUseClass::kA1, 23, 9999, {2.8, 42, 28}},
           {2, LandUseClass::kB14, 30, 5000, {5.5, 35, 35}},
           {2, LandUseClass::kW, 10, 19999, {1.6, 38, 32}},
       }) {
    const rgix::IntensityLimit* got = rgix::intensityLimit(
        c.region, c.cls, rgix::heightClass(c.cls, c.height), rgix::areaClass(c.area));
    ASSERT_NE(got, nullptr);
    // Exact comparison of doubles holds here because both sides come from the same decimal
    // literals.
    EXPECT_EQ(got->maxFar, c.limit.maxFar) << c.region << " " << c.height << " " << c.area;
    EXPECT_EQ(got->maxDensity, c.limit.maxDensity);
    EXPECT_EQ(got->minGreen, c.limit.minGreen);
  }
  EXPECT_EQ(rgix::landUseClass(L"b141"), LandUseClass::kB1);
  EXPECT_EQ(rgix::landUseClass(L"b14"), LandUseClass::kB14);
  EXPECT_EQ(rgix::landUseClass(L"A2"), LandUseClass::kNone);
  // The class arguments are valid for kR, so the region type alone causes the null.
  EXPECT_EQ(rgix::intensityLimit(3, LandUseClass::kR, 0, 0), nullptr);
}

TEST(LandOverlapCheck, RowsForTheEarlierParcelOfEachOverlap) {
  struct Case {
    const char* what;
    std::vector<double> x0s;  // 100 by 10 outlines, each without gross-area outline
    std::vector<CString> rows;
  };
  // A sample must lie more than 1.0 inside the other outline, so reaching in by 1.5 counts and by
  // 0.5 does not. With three parcels, the first stops at its partial overlap with the second and
  // never gets to the third, which matches it completely. The third has no later partner and so no
  // row.
  for (const Case& c : std::initializer_list<Case>{
           {"identical", {0, 0}, {L"0 本地块与其它地块完全重叠!"}},
           {"shared edge", {0, 100}, {}},
           {"1.5 into the other", {0, 98.5}, {L"0 本地块与其它地块部分重叠!"}},
           {"0.5 into the other", {0, 99.5}, {}},
           {"apart", {0, 300}, {}},
           {"three on one",
            {0, 50, 0},
            {L"0 本地块与其它地块部分重叠!", L"1 本地块与其它地块部分重叠!"}},
       }) {
    SCOPED_TRACE(c.what);
    TestDrawing drawing;
    AcDbObjectIdArray ids;
    // An area of 1000 makes the outline 100 wide. Without a gross-area outline, the check falls
    // back to this one, and the offsets above apply directly.
    for (double x : c.x0s)
      ids.append(addParcel({L"G1", 1000, 1, 20, 30, 20, L"", x}, noGrossOutline));
    std::vector<LandCheckRow> rows;
    rgix::M_LandOverlapCheck(ids, rows);
    EXPECT_EQ(checktest::messages(rows), c.rows);
  }
}

// The net outlines end at 100 and start at 100.5, so their boxes are disjoint and would give no
// row. The row found can only come from the gross-area outlines.
TEST(LandOverlapCheck, TakesTheGrossAreaOutlineWhenThereIsOne) {
  TestDrawing drawing;
  AcDbObjectIdArray ids;
  // Outlines 0.5 apart; the gross-area outlines, 1 wider all round, reach 1.5 into each other.
  ids.append(addParcel({L"G1", 1000, 1, 20, 30, 20, L"A", 0}));
  ids.append(addParcel({L"G1", 1000, 1, 20, 30, 20, L"B", 100.5}));
  std::vector<LandCheckRow> rows;
  rgix::M_LandOverlapCheck(ids, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, L"A");
  EXPECT_EQ(rows[0].message, L"本地块与其它地块部分重叠!");
}

}  // namespace
