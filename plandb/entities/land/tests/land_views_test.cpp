/*
 * Checks what a parcel shows to its user: the table of named values, the grips and stretch points,
 * the result of a mirror, and the printed listing. The table and the listing start from the same
 * sample parcel, while the grip tests share a fixture with an outline, a hole and a name. Grip
 * indices run through the outline's vertices, then the hole's, then the text points, and the
 * expected numbers rest on that order.
 */
#include <gtest/gtest.h>

#include "host/ge/matrix3d.h"
#include "host/rx/print.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

using namespace landtest;

// A sample parcel: 100 x 100 with a road area, code R2B1 at 0.3.
void fillSample(AcdbPxaLand& land) {
  setSquare(land);
  land.setRoadArea(2345.678);
  land.setLandCode(CString(L"R2"));
  land.setSecondCode(CString(L"B1"));
  land.setLandScale(0.3);
  land.setCaseRate(1.5);
  // The values record test expects a region type of 4 to be stored as 1, so row 36 shows the name
  // of type 1.
  land.setRegionType(4);
  land.setTelecParm(1000);
}

TEST(LandValues, SixtyEightRowsWithTypesUnitsAndDecimals) {
  AcdbPxaLand land;
  fillSample(land);
  CStringArray names, values, units;
  CUIntArray totals, types;
  // The first argument is the number of decimals for real values.
  land.M_GetValuTxts(2, names, values, units, totals, types);
  ASSERT_EQ(names.GetSize(), 68);
  ASSERT_EQ(values.GetSize(), 68);
  ASSERT_EQ(units.GetSize(), 68);
  ASSERT_EQ(totals.GetSize(), 68);
  ASSERT_EQ(types.GetSize(), 68);
  struct Row {
    int index;
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* unit;
    UINT total, type;
  };
  // In these rows type is 0 for text, 1 for a whole number and 2 for a real; total repeats it for
  // quantities but is 0 for the mixing ratio and the view type. Row 14 is 100 * 100 + 2345.678 =
  // 12345.68 after rounding, and rows 19 and 61 give the same area in other units.
  const Row rows[] = {
      {1, L"用地代码", L"R2B1", L"", 0, 0},        {4, L"混合比例", L"0.30", L"", 0, 2},
      {10, L"自行车位", L"0", L"个", 1, 1},        {14, L"总面积", L"12345.68", L"㎡", 2, 2},
      {19, L"总面积公顷", L"1.23", L"万㎡", 2, 2}, {36, L"地区类型", L"重点地区", L"", 0, 0},
      {40, L"电信容量", L"15", L"线", 1, 1},       {41, L"用水容量", L"0.00", L"m³/d", 2, 2},
      {55, L"现状用地", L"", L"", 0, 0},           {61, L"总面积亩", L"18.52", L"亩", 2, 2},
      {65, L"用地主代码", L"R2", L"", 0, 0},       {66, L"混合代码", L"B1", L"", 0, 0},
      {67, L"显示类型", L"0", L"", 0, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(names[r.index], r.name) << r.index;
    EXPECT_EQ(values[r.index], r.value) << r.index;
    EXPECT_EQ(units[r.index], r.unit) << r.index;
    EXPECT_EQ(totals[r.index], r.total) << r.index;
    EXPECT_EQ(types[r.index], r.type) << r.index;
  }
  // The same arrays are passed again, so the call must replace their contents: had it appended,
  // row 14 would still read 12345.68. Without decimals 12345.678 rounds to 12346.
  land.M_GetValuTxts(0, names, values, units, totals, types);
  EXPECT_EQ(values[14], L"12346");
  EXPECT_EQ(values[10], L"0");
}

// Model space, viewType 0, a 4-vertex outline, a 3-vertex hole and a unit name.
class LandGrips : public ::testing::Test {
 protected:
  void SetUp() override {
    setSquare(land);
    land.addInpts(points({{10, 10}, {30, 10}, {10, 30}}), zeros(3));
    land.setUnitName(CString(L"学校"));
    land.setNamept(AcGePoint3d(50, 60, 0));
    land.setBasept(AcGePoint3d(50, 50, 0));
  }
  AcdbPxaLand land;
};

TEST_F(LandGrips, GripCountsPerTheme) {
  struct Case {
    int theme;
    int count;
  };
  // Theme 0: 7 vertices + name; 2: vertices, code, name; 11: water point, name; 3: index, name.
  for (const Case& c : {Case{0, 8}, Case{2, 9}, Case{11, 2}, Case{3, 2}, Case{5, 1}, Case{23, 0}}) {
    AcGePoint3dArray grips;
    if (c.theme == 0)
      land.M_GetGripPointsbyMode(grips);
    else
      land.M_GetGripPointsbyPaper(c.theme, grips);
    EXPECT_EQ(grips.length(), c.count) << c.theme;
  }
}

TEST_F(LandGrips, HoleAndCodeStayInsideButStretchMovesEverything) {
  const AcGeVector3d away(500, 0, 0);
  // Index 4 is the hole's first vertex, after four outline vertices. Moved by 500 it would leave
  // the parcel, so it stays, and index 0 behind it is not looked at.
  land.M_MoveGripPointsbyPaper(2, AcDbIntArray{4, 0}, away);  // hole vertex 0, first only
  land.M_MoveGripPointsbyPaper(2, AcDbIntArray{7}, away);     // basept
  AcGePoint2dArray holes, outline;
  AcGeDoubleArray bulges;
  land.inpts(holes, bulges);
  land.outpts(outline, bulges);
  AcGePoint3d base;
  land.basept(base);
  EXPECT_EQ(holes[0], AcGePoint2d(10, 10));
  EXPECT_EQ(outline[0], AcGePoint2d(0, 0));
  EXPECT_EQ(base, AcGePoint3d(50, 50, 0));
  // An outline vertex has no such limit and may move outwards.
  land.M_MoveGripPointsbyPaper(2, AcDbIntArray{0}, AcGeVector3d(-5, -5, 0));
  land.outpts(outline, bulges);
  EXPECT_EQ(outline[0], AcGePoint2d(-5, -5));

  AcGePoint3dArray stretch;
  land.getStretchPoints(stretch);
  EXPECT_EQ(stretch.length(), 7 + 8);
  // Stretching skips the inside test: index 4 takes the hole vertex from x = 10 to 510, and 7
  // takes the base point from 50 to 550. Index 99 is past the 15 points and must be ignored.
  land.moveStretchPointsAt(AcDbIntArray{4, 7, 99}, away);
  land.inpts(holes, bulges);
  land.basept(base);
  EXPECT_EQ(holes[0], AcGePoint2d(510, 10));
  EXPECT_EQ(base, AcGePoint3d(550, 50, 0));
}

TEST(LandTransform, MirrorKeepsArcsOnTheirSide) {
  AcdbPxaLand land;
  AcGeDoubleArray bulges{0.5, 0, 0, 0};
  land.setOutpts(rectangle(0, 0, 100, 50), bulges);
  double before = 0, after = 0;
  land.landArea(before);
  AcGeMatrix3d mirror;
  // Negating x on the identity matrix mirrors the parcel in the y axis.
  mirror.entry[0][0] = -1;
  land.transformBy(mirror);
  land.landArea(after);
  EXPECT_NEAR(after, before, 1e-9);
  AcGePoint2dArray pts;
  AcGeDoubleArray out;
  land.outpts(pts, out);
  EXPECT_EQ(pts[1], AcGePoint2d(-100, 0));
  // A mirror reverses the direction of travel, so the bulge must change sign. If it kept its sign,
  // the arc would bend into the parcel and the area would shrink.
  EXPECT_EQ(out[0], -0.5);
  AcDbExtents extents;
  land.getGeomExtents(extents);
  // The arc's height is bulge * chord / 2 = 0.5 * 100 / 2 = 25, so the lowest point is y = -25.
  EXPECT_NEAR(extents.minPoint().y, -25 * 0.5 * 2 * 100 / 100.0, 1e-9);
}

TEST(LandListing, RowsAsPrinted) {
  registerLand();
  AcdbPxaLand land;
  fillSample(land);
  land.setRegionType(2);
  // The capture must exist before list() prints.
  CapturedOutput out;
  land.list();
  const std::wstring& text = out.text();
  // The host's standard lines come first, then the parcel's rows.
  EXPECT_EQ(text.find(L"\n          PXA_LAND    Layer: "), 0u) << text;
  EXPECT_LT(text.find(L"Layer: "), text.find(L"地块编号"));
  // The blanks after the value belong to the expected text, so a change of padding fails here.
  EXPECT_NE(text.find(L"\n      地块编号:  \"\"                    "), std::wstring::npos);
  EXPECT_NE(text.find(L"  地区类型:  \"发展预留区\""), std::wstring::npos);
  EXPECT_NE(text.find(L"      显示类型:  按模型显示"), std::wstring::npos);
  EXPECT_NE(text.find(L"颜色:  R:220 G:220 B:220"), std::wstring::npos);
  EXPECT_NE(text.find(L"字体式样:  \"\""), std::wstring::npos);
  EXPECT_NE(text.find(L"\n      线条宽度:  0.000                    \n"), std::wstring::npos);
}

}  // namespace
