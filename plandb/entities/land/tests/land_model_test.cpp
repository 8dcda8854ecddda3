/*
 * Checks the parcel's starting values and how a theme number, 0 to 22, is found from a layout
 * name. Defaults are read from a fresh parcel through getters that fill variables passed to them.
 * The name table below is the yardstick for both directions, index to name and name to index. The
 * last test alone needs a drawing, since there the theme depends on the working database, its tile
 * mode and CTAB.
 */
#include <gtest/gtest.h>

#include "host/rx/resbuf.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

using namespace landtest;

// The position is the theme number, so the order matters: 用地 is theme 2 and 指标 theme 3.
const wchar_t* const kThemeNames[] = {L"模型", L"道路", L"用地", L"指标", L"设施", L"绿地",
                                      L"强度", L"高度", L"住宅", L"功能", L"景观", L"给水",
                                      L"雨水", L"污水", L"电力", L"通信", L"燃气", L"环卫",
                                      L"安置", L"人口", L"绿率", L"密度", L"三维"};

TEST(LandModel, NewParcelHasTheDefaults) {
  AcdbPxaLand land;
  // These start at values other than the expected ones, so a getter that leaves its argument
  // untouched fails the test.
  double powerScale = 0, textHeight = -1;
  int circle = 0;
  AcGePoint3d minPt, maxPt;
  land.powerScale(powerScale);
  land.textHeight(textHeight);
  land.viewcirflg(circle);
  land.rgixminpt(minPt);
  land.rgixmaxpt(maxPt);
  EXPECT_EQ(powerScale, 1.0);
  EXPECT_EQ(textHeight, 0.0);
  EXPECT_EQ(circle, 1);
  EXPECT_EQ(minPt.z, -1.0);
  EXPECT_EQ(maxPt.z, -1.0);
  EXPECT_TRUE(land.rgixBlockId().isNull());
  // Both ends of the theme range pass, and the first number beyond each end is refused.
  EXPECT_EQ(land.M_CheckTrueColors(0), 1);
  EXPECT_EQ(land.M_CheckTrueColors(22), 1);
  EXPECT_EQ(land.M_CheckTrueColors(-1), 0);
  EXPECT_EQ(land.M_CheckTrueColors(23), 0);
}

// Theme by theme: colour, outline, index block, fill, code, name, facilities.
TEST(LandModel, PerThemeDefaults) {
  struct Row {
    Adesk::UInt32 colour;
    int outline, rgix, solid, code, name, share;
  };
  const Adesk::UInt32 g = 0xC2DCDCDC, w = 0xC2FFFFFF;
  // The row's position is the theme. The index block is on just where the colour is w (3, 11, 14,
  // 15, 16), the code only in theme 2.
  const Row rows[] = {
      {g, 1, 0, 1, 0, 1, 0}, {g, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 1, 1, 1}, {w, 1, 1, 1, 0, 1, 1},
      {g, 1, 0, 1, 0, 1, 1}, {0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0},
      {g, 1, 0, 1, 0, 1, 0}, {g, 1, 0, 1, 0, 1, 0}, {g, 1, 0, 1, 0, 1, 0}, {w, 1, 1, 1, 0, 1, 0},
      {g, 1, 0, 1, 0, 1, 0}, {g, 1, 0, 1, 0, 1, 0}, {w, 1, 1, 1, 0, 1, 0}, {w, 1, 1, 1, 0, 1, 0},
      {w, 1, 1, 1, 0, 1, 0}, {g, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0},
      {0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0}, {g, 1, 0, 1, 0, 1, 0}};
  AcdbPxaLand land;
  for (int t = 0; t < 23; ++t) {
    Row got{};
    land.trueColor(t, got.colour);
    land.viewoutlineflg(t, got.outline);
    land.viewrgixflg(t, got.rgix);
    land.viewsolidflg(t, got.solid);
    land.viewcodflg(t, got.code);
    land.viewnamtxtflg(t, got.name);
    land.viewshareflg(t, got.share);
    const Row& want = rows[t];
    EXPECT_EQ(got.colour, want.colour) << t;
    EXPECT_EQ(std::tie(got.outline, got.rgix, got.solid, got.code, got.name, got.share),
              std::tie(want.outline, want.rgix, want.solid, want.code, want.name, want.share))
        << t;
  }
}

TEST(LandThemes, NamesInIndexOrderIntoAnEmptiedArray) {
  AcdbPxaLand land;
  CStringArray names;
  // An entry already in the array must go, or every name would sit one place too far.
  names.Add(CString(L"stale"));
  land.M_GetLayoutTxts(names);
  ASSERT_EQ(names.GetSize(), 23);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(names[i], kThemeNames[i]) << i;
}

TEST(LandThemes, EveryLayoutNameSelectsItsTheme) {
  // Starts at 1 because 0 is also the answer for an unknown or null name.
  for (int i = 1; i < 23; ++i) EXPECT_EQ(AcdbPxaLand::M_GetLayoutTheme(kThemeNames[i]), i);
  EXPECT_EQ(AcdbPxaLand::M_GetLayoutTheme(L"模型"), 0);
  EXPECT_EQ(AcdbPxaLand::M_GetLayoutTheme(L"Layout1"), 0);
  EXPECT_EQ(AcdbPxaLand::M_GetLayoutTheme(nullptr), 0);
}

TEST(LandThemes, CurrentLayoutPicksTheTheme) {
  AcdbPxaLand land;
  land.setViewType(7);
  {
    WorkingDatabase none(nullptr);
    EXPECT_EQ(land.M_GetCurLayout(), 0);
  }
  AcDbDatabase db;
  WorkingDatabase working(&db);
  db.setTilemode(true);
  // With tile mode on, the parcel's own view type decides; once it is off, the layout's name does,
  // so 布局1 gives 0 and not 7.
  EXPECT_EQ(land.M_GetCurLayout(), 7);
  db.setTilemode(false);
  struct Case {
    const wchar_t* layout;
    int theme;
  };
  for (const Case& c : {Case{L"指标", 3}, Case{L"用地", 2}, Case{L"布局1", 0}, Case{L"模型", 0}}) {
    setLayout(c.layout);
    EXPECT_EQ(land.M_GetCurLayout(), c.theme);
  }
  setLayout(L"Model");
}

}  // namespace
