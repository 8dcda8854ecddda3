// Cut and fill per triangle in its four cases, the balance level and the report's lines.
#include <algorithm>
#include <cmath>

#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/earthwork/earthwork.h"
#include "text/terrain/earthwork/earthwork_commands.h"

namespace {

using terraintest::TerrainTest;
using text::EarthworkTotals;
using text::ElevationRange;

// The totals start from zero for each triangle, but the range belongs to the caller and keeps
// widening if it is passed again.
EarthworkTotals one(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double level,
                    ElevationRange& range) {
  EarthworkTotals totals;
  text::triangleEarthwork(a, b, c, level, totals, range);
  return totals;
}

TEST(Earthwork, TheFourCasesBalanceToTheMeanHeightAboveTheLevel) {
  // Plan area 50 throughout: corners (0, 0), (10, 0), (0, 10).
  struct Case {
    const char* what;
    double z1, z2, z3, level;
  };
  const double A = 50;
  // The first two cases split the triangle on either side of the middle corner, the third puts the
  // level exactly on that corner, and the last two leave the triangle whole.
  for (const Case& c : {Case{"only the highest corner above", 0, 0, 9, 1},
                        Case{"only the lowest corner below", 0, 8, 9, 1},
                        Case{"a level at the middle corner", 0, 5, 10, 5},
                        Case{"below every corner", 2, 3, 4, 1},
                        Case{"above every corner", 2, 3, 4, 5}}) {
    ElevationRange range;
    const EarthworkTotals t = one({0, 0, c.z1}, {10, 0, c.z2}, {0, 10, c.z3}, c.level, range);
    const double mean = (c.z1 + c.z2 + c.z3) / 3;
    // Holds in each case whatever the split: cut minus fill is the mean height above the level
    // times the plan area. For 0, 0, 9 at level 1 that is (3 - 1) * 50 = 100.
    EXPECT_NEAR(t.cut - t.fill, (mean - c.level) * A, 1e-9) << c.what;
    EXPECT_NEAR(t.cutPlan + t.fillPlan, A, 1e-9) << c.what;
    EXPECT_GE(t.cut, 0) << c.what;
    EXPECT_GE(t.fill, 0) << c.what;
    EXPECT_EQ(range.lowest, std::min({c.z1, c.z2, c.z3})) << c.what;
    EXPECT_EQ(range.highest, std::max({c.z1, c.z2, c.z3})) << c.what;
  }
  ElevationRange range;
  const EarthworkTotals ninth = one({0, 0, 0}, {10, 0, 0}, {0, 10, 9}, 1, range);
  // The level crosses both rising edges at 1/9 of their length, so the part above is the triangle
  // scaled by 8/9, with 64/81 of its area and a height of 8. The fill is that volume less the
  // signed total of 2 * A.
  EXPECT_NEAR(ninth.cut, 8 * 64.0 / 81 * A / 3, 1e-9);
  EXPECT_NEAR(ninth.fill, 8 * 64.0 / 81 * A / 3 - 2 * A, 1e-9);
  // At the middle corner only L lies below: the bottom triangle L, the middle of L-H, M.
  const EarthworkTotals middle = one({0, 0, 0}, {10, 0, 5}, {0, 10, 10}, 5, range);
  // Both triangles share the corner L, and the crossing halves L–H, so the lower part has half of
  // the area; its depth of 5 gives 5 * 25 / 3.
  EXPECT_NEAR(middle.fillPlan, A / 2, 1e-9);
  EXPECT_NEAR(middle.fill, 5 * (A / 2) / 3, 1e-9);
  const EarthworkTotals below = one({0, 0, 2}, {10, 0, 3}, {0, 10, 4}, 1, range);
  EXPECT_EQ(below.fill, 0);
  EXPECT_EQ(below.cutPlan, A);
  // The ground rises 1 over 10 in x and 2 over 10 in y, slopes of 0.1 and 0.2, whose squares are
  // the 0.01 and 0.04.
  EXPECT_NEAR(below.cutSurface, std::sqrt(1 + 0.01 + 0.04) * A, 1e-9);
}

TEST(Earthwork, AFlatTerrainBalancesAtItsHeight) {
  AcGePoint3dArray corners;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 10), AcGePoint3d(10, 0, 10), AcGePoint3d(0, 10, 10)})
    corners.append(p);
  ElevationRange range;
  // The first pass at level 0 finds a cut of 500 over 50 and corrects to 10; the second finds no
  // difference and ends the search.
  EXPECT_EQ(text::balanceLevel(corners, range), 10);
  EXPECT_EQ(range.lowest, 10);
  // Without corners there is no plan area to divide by, so the level stays 0 and the range keeps
  // its starting values.
  AcGePoint3dArray none;
  ElevationRange untouched;
  EXPECT_EQ(text::balanceLevel(none, untouched), 0);
  EXPECT_EQ(untouched.lowest, 100000);
  EXPECT_EQ(untouched.highest, -1);
}

TEST(Earthwork, TheReportLinesAreCutToTheirColumns) {
  EarthworkTotals t;
  t.cut = 1234.5;
  // Equal volumes, so the last line must take the label for more fill, with 0.00.
  t.fill = 1234.5;
  t.cutSurface = 10;
  t.fillSurface = 20;
  t.cutPlan = 8;
  t.fillPlan = 16;
  const auto lines = text::earthworkReportLines(12.5, 10.25, t, {3.25, 17});
  // The first two columns are cut to 23 and 25 characters with a blank after each; the third keeps
  // all of its 18 blanks, so its length varies with the number.
  const std::vector<CString> expected = {
      L"\n平场标高: 12.5000           最小高程值: 3.25               ",
      L"\n土方平衡高度: 10.2500         最大高程值: 17.00              ",
      L"\n──────────────────────",
      L"\n挖方量: 1234.50            挖方表面积: 10.00              挖方平面面积: 8.00                  ",
      L"\n填方量: 1234.50            填方表面积: 20.00              填方平面面积: 16.00                  ",
      L"\n填方多于挖方: 0.00            总表面积: 30.00               总平面面积: 24.00                  ",
  };
  EXPECT_EQ(lines, expected);
}

class EarthworkCommand : public TerrainTest {};

TEST_F(EarthworkCommand, DixinVolRemembersTheLevelAndReportsTheSelectedTriangles) {
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  // Flat at 10 with plan area 50: a level of 9 gives 50 of cut and no fill, and the balance is at
  // 10 whatever level is typed.
  text::AddTinTriangle(layer, {0, 0, 10}, {10, 0, 10}, {0, 10, 10});
  answer({L"9", L"ALL", L""});
  text::DixinVol();
  EXPECT_NE(printed.text().find(L"\n平场标高: 9.0000"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n土方平衡高度: 10.0000"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n挖方量: 50.00 "), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n挖方多于填方: 50.00"), std::wstring::npos);
  printed.clear();
  // The blank answer takes the remembered 9, then the selection is cancelled, so the prompts
  // appear but no report.
  answer({L"", L"*cancel*"});
  text::DixinVol();
  EXPECT_NE(printed.text().find(L"\n输入平场标高<9.00>:"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n选择三角网:"), std::wstring::npos);
  // The colon makes the difference: the question has its default between the label and the colon,
  // only the report has them together.
  EXPECT_EQ(printed.text().find(L"平场标高:"), std::wstring::npos);
}

TEST_F(EarthworkCommand, NoUsableTriangleReportsZerosAndTheStartingRange) {
  // Both polylines have no vertices, so they are selected but give no three corners and are passed
  // over; the report is still printed, with the range as it started.
  add(new AcDbPolyline, L"DX-3DM");
  auto* open = new AcDb2dPolyline;
  add(open, L"DX-3DM");
  answer({L"0", L"ALL", L""});
  text::DixinVol();
  EXPECT_NE(printed.text().find(L"最小高程值: 100000.00"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"最大高程值: -1.00"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n土方平衡高度: 0.0000"), std::wstring::npos);
}

}  // namespace
