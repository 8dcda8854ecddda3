// Colouring parcels by index values: the colour arithmetic, the values listed per theme with
// their preset colours, the scheme file, and the colours written or drawn as a legend.
#include "rgix/parcels/display/land_colors.h"

#include <gtest/gtest.h>

#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "host/db/text.h"
#include "host/win/framework_types.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/display/color_conversion.h"

namespace {

using parceltest::addLand;

// Red goes in the high byte, the reverse of RGB(): rgb(10, 20, 30) is 0x0A141E, while RGB(10, 20,
// 30) is 0x1E140A.
DWORD rgb(int r, int g, int b) { return DWORD(r << 16 | g << 8 | b); }

TEST(ColorConversion, TheColourCasesHoldBothWays) {
  // The field back is what the converted colour turns into on the way back; it may differ from the
  // input because the steps between are whole numbers.
  struct Case {
    const char* name;
    DWORD rgb;
    int hue, saturation, lightness;
    DWORD back;
  };
  // For the first case the lightness is (255 + 153) / 2 = 204. Hue 255 comes back as pure red, so
  // the blue of 155 returns as 153. A grey has saturation 0, and its hue of 170 has no effect on
  // the way back.
  for (const Case& c : std::initializer_list<Case>{
           {"intensity start", rgb(255, 153, 155), 255, 255, 204, rgb(255, 153, 153)},
           {"intensity end", rgb(102, 0, 2), 255, 255, 51, rgb(102, 0, 0)},
           {"grey", rgb(128, 128, 128), 170, 0, 128, rgb(128, 128, 128)},
           // Lightness 128 lies just above half way: the low channels come back as 1.
           {"green", rgb(0, 255, 0), 85, 255, 128, rgb(1, 255, 1)},
           {"blue", rgb(0, 0, 255), 170, 255, 128, rgb(1, 1, 255)},
       }) {
    SCOPED_TRACE(c.name);
    const DWORD hls = rgix::RgbToHls(c.rgb);
    EXPECT_EQ(rgix::hueOf(hls), c.hue);
    EXPECT_EQ(rgix::saturationOf(hls), c.saturation);
    EXPECT_EQ(rgix::lightnessOf(hls), c.lightness);
    EXPECT_EQ(rgix::HlsToRgb(hls), c.back);
  }
  // Half way between the intensity colours, each step truncated: lightness 128.
  EXPECT_EQ(rgix::HlsToRgb(rgix::packHls(255, 128, 255)), rgb(255, 1, 1));
}

// Levels kept in single precision come out just below the exact value and truncate one lower.
TEST(ColorConversion, LevelsAreSinglePrecisionAndTruncate) {
  struct Case {
    int hue, saturation, lightness;
    DWORD rgb;
  };
  // Saturation 51 of 255 is 0.2, so lightness 15 should give levels of 15 × 1.2 = 18 and 15 × 0.8
  // = 12. In single precision the second falls just short of 12 and is cut to 11.
  for (const Case& c : std::initializer_list<Case>{
           {0, 153, 20, rgb(32, 7, 7)},
           {0, 51, 15, rgb(18, 11, 11)},
           {0, 102, 100, rgb(140, 59, 59)},
           {17, 204, 60, rgb(108, 50, 11)},
       }) {
    // The packing order is hue, lightness, saturation, whereas the cases list saturation before
    // lightness.
    EXPECT_EQ(rgix::HlsToRgb(rgix::packHls(c.hue, c.lightness, c.saturation)), c.rgb)
        << c.hue << " " << c.saturation << " " << c.lightness;
  }
}

TEST(ColorConversion, BlendTruncatesEachChannelsStep) {
  EXPECT_EQ(rgix::blend(RGB(0, 0, 0), RGB(100, 200, 50), 0.5), RGB(50, 100, 25));
  // A third of the way from 100 to 0 is a step of -33.3, cut to -33, which leaves 67. Cutting the
  // result instead of the step would give 66.
  EXPECT_EQ(rgix::blend(RGB(100, 0, 0), RGB(0, 0, 0), 1.0 / 3), RGB(67, 0, 0));
}

class LandColors : public ::testing::Test {
 protected:
  TestDrawing drawing;
  // G1 stands in two rows, with categories 19 and 5, so a search that stops at the first row would
  // see only 19.
  plandb::LandCodeTable codes = codeTable({{L"G1", L"19"}, {L"R2", L"1"}, {L"G1", L"5"}});

  // A code table of codes and their statistics categories.
  static plandb::LandCodeTable codeTable(std::initializer_list<std::pair<CString, CString>> rows) {
    plandb::LandCodeTable table;
    table.columnCount = 16;
    // The table is one flat list, row after row. Each row must add exactly columnCount cells,
    // blank ones included, or the rows after it would shift.
    for (const auto& [code, category] : rows)
      for (int column = 0; column < table.columnCount; ++column)
        table.list.Add(column == plandb::kCodeColumn       ? code
                       : column == plandb::kCategoryColumn ? category
                                                           : CString());
    return table;
  }

  // Takes a plain function pointer, so the lambdas passed in cannot capture anything; each sets
  // one property of a new parcel of 100 by 100.
  AcDbObjectId land(void (*set)(AcdbPxaLand&)) {
    const AcDbObjectId id = addLand(0, 0, 100, 100);
    Opened<AcdbPxaLand> parcel(id, AcDb::kForWrite);
    set(*parcel.get());
    return id;
  }
  static std::vector<CString> keys(const rgix::ValueColors& v) {
    return std::vector<CString>(v.keys.begin(), v.keys.end());
  }
};

TEST_F(LandColors, PlotRatiosListOnceSortedWithTheirGradientColours) {
  AcDbObjectIdArray lands;
  for (double ratio : {1.5, 0.8, 1.5}) {
    lands.append(addLand(0, 0, 100, 100));
    Opened<AcdbPxaLand> p(lands.last(), AcDb::kForWrite);
    p->setCaseRate(ratio);
  }
  rgix::ValueColors values;
  // Three parcels with two different ratios must give two keys, written with two decimals and
  // sorted upwards.
  rgix::loadValueColors(lands, 6, codes, values);
  EXPECT_EQ(keys(values), (std::vector<CString>{L"0.80", L"1.50"}));
  EXPECT_EQ(values.colors, (std::vector<COLORREF>{RGB(255, 153, 153), RGB(102, 0, 0)}));
  // A value half way gets the middle of the gradient; a set colour stays.
  values.keys.InsertAt(1, CString(L"1.15"));
  values.colors.insert(values.colors.begin() + 1, 0);
  // A colour of 0 counts as not yet set and is filled in by presetColors; the third value has a
  // colour and must keep it.
  values.colors[0] = 0;
  values.colors[2] = RGB(1, 2, 3);
  rgix::presetColors(6, values);
  EXPECT_EQ(values.colors,
            (std::vector<COLORREF>{RGB(255, 153, 153), RGB(255, 1, 1), RGB(1, 2, 3)}));
}

TEST_F(LandColors, KeysByThemeAndTheirLegendLabels) {
  struct Case {
    int theme;
    void (*set)(AcdbPxaLand&);
    const wchar_t* key;
    const wchar_t* label;
  };
  // Rates are cut to whole percents, not rounded: 35.9 becomes 35 and 28.2 becomes 28. The label
  // puts the theme's wording around the key and adds the unit where there is one.
  for (const Case& c : std::initializer_list<Case>{
           {7, [](AcdbPxaLand& l) { l.setMaxHeight(24); }, L"24", L"建筑限高：24米"},
           {20, [](AcdbPxaLand& l) { l.setGreenRate(35.9); }, L"35", L"绿地率：35%"},
           {21, [](AcdbPxaLand& l) { l.setBuldRate(28.2); }, L"28", L"建筑密度：28%"},
           {9, [](AcdbPxaLand& l) { l.setLandCode(CString(L"R2")); }, L"R2", L"用地性质：R2"},
       }) {
    SCOPED_TRACE(c.theme);
    const AcDbObjectId id = land(c.set);
    Opened<AcdbPxaLand> parcel(id, AcDb::kForRead);
    const CString key = rgix::landColorKey(*parcel.get(), c.theme);
    EXPECT_EQ(key, CString(c.key));
    EXPECT_EQ(rgix::legendLabel(c.theme, key), CString(c.label));
  }
}

TEST_F(LandColors, PopulationDensitiesGoInFifties) {
  // 1 ha parcels of plot ratio 1 with 100 homes: the density is the head count.
  AcDbObjectIdArray lands;
  // With 100 homes and 1.2 people in each, the first parcel has 120 people. 120 and 149 both fall
  // to 100, and 150 begins the next step.
  for (double people : {120.0, 149.0, 150.0}) {
    lands.append(addLand(0, 0, 100, 100));
    Opened<AcdbPxaLand> p(lands.last(), AcDb::kForWrite);
    p->setCaseRate(1);
    p->setPerHome(100);
    p->setPerPeop(people / 100);
  }
  rgix::ValueColors values;
  rgix::loadValueColors(lands, 19, codes, values);
  EXPECT_EQ(keys(values), (std::vector<CString>{L"100", L"150"}));
}

TEST_F(LandColors, OnTheGreenDrawingOnlyGreenCodesKeepTheirOwnColour) {
  AcDbObjectIdArray lands;
  // The code is in lower case while the table has G1, so the match must ignore case.
  const CString green = L"g1";
  for (const CString& code : {green, CString(L"R2")}) {
    lands.append(addLand(0, 0, 100, 100));
    Opened<AcdbPxaLand> p(lands.last(), AcDb::kForWrite);
    p->setLandCode(code);
    p->setColor(AcCmColor(AcCmEntityColor(10, 200, 30)));
  }
  rgix::ValueColors values;
  rgix::loadValueColors(lands, 5, codes, values);
  ASSERT_EQ(values.size(), 2);
  // Both parcels have the same colour of their own, but only the one with the green code shows it;
  // the other is listed in white.
  EXPECT_EQ(values.colorOf(green), RGB(10, 200, 30));
  // The white comes with the 0xC2 top byte, unlike the plain value of the green parcel, so
  // comparisons have to include that byte.
  EXPECT_EQ(values.colorOf(L"r2"), 0xC2000000u | RGB(255, 255, 255));
}

// The scheme file's bytes.
std::string schemeBytes(const std::wstring& header, int theme, int count,
                        std::initializer_list<std::pair<std::wstring, DWORD>> entries) {
  // The layout is the header text, the theme and the number of entries, then a key text and a
  // colour for each entry. The count is given separately so that a test can make it disagree with
  // the entries.
  ArchiveBytes bytes;
  bytes.text(header).int32(theme).int32(count);
  for (const auto& [key, color] : entries) bytes.text(key).int32(color);
  return std::string(bytes.bytes().begin(), bytes.bytes().end());
}

TEST_F(LandColors, SchemeFilesAreReadOnlyWholeAndForTheirTheme) {
  TemporaryFolder folder;
  const CString path = joinPath(folder.path(), L"强度配色.dat");
  // Colours are stored with red in the low byte: 0x9999FF is 255,153,153 and 0x66 is 102,0,0.
  const std::string good = schemeBytes(L"landcolor", 6, 2, {{L"0.80", 0x9999FF}, {L"1.50", 0x66}});
  struct Case {
    const char* name;
    std::string bytes;
    int theme;
    std::vector<CString> keys;
  };
  // The header matches in any case but must be the exact word. A wrong theme, a wrong header, a
  // count of 3 with one entry, or two bytes missing at the end each give an empty result, not the
  // part that could be read.
  for (const Case& c : std::initializer_list<Case>{
           {"good", good, 6, {L"0.80", L"1.50"}},
           {"header in capitals", schemeBytes(L"LANDCOLOR", 6, 1, {{L"1", 5}}), 6, {L"1"}},
           {"another theme", good, 7, {}},
           {"another header", schemeBytes(L"landcolour", 6, 1, {{L"1", 5}}), 6, {}},
           {"count beyond the bytes", schemeBytes(L"landcolor", 6, 3, {{L"1", 5}}), 6, {}},
           {"cut short", good.substr(0, good.size() - 2), 6, {}},
       }) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeFileAtomically(path, c.bytes));
    rgix::ValueColors values;
    // An entry is there beforehand, so the cases that expect no keys also prove that a failed read
    // clears the old values.
    values.add(L"old", 1);
    rgix::readColorScheme(path, c.theme, values);
    EXPECT_EQ(keys(values), c.keys);
    // Keys and colours must still match up after a read, whether or not it succeeded.
    EXPECT_TRUE(values.consistent());
  }
  // What the system writes is those bytes, and a failed write reports why.
  rgix::ValueColors values;
  values.add(L"0.80", 0x9999FF);
  values.add(L"1.50", 0x66);
  CString why;
  ASSERT_TRUE(rgix::writeColorScheme(path, 6, values, why));
  std::string written;
  ASSERT_TRUE(readWholeFile(path, written));
  EXPECT_EQ(written, good);
  // The folder does not exist, so the write must fail and fill in the reason.
  EXPECT_FALSE(rgix::writeColorScheme(joinPath(folder.path(), L"none/x.dat"), 6, values, why));
  EXPECT_FALSE(why.IsEmpty());
}

TEST_F(LandColors, ApplyingWritesTheCurrentThemeOnlyAndUnlistedValuesTurnBlack) {
  AcDbObjectIdArray lands;
  for (double ratio : {0.8, 2.0}) {
    lands.append(addLand(0, 0, 100, 100));
    Opened<AcdbPxaLand> p(lands.last(), AcDb::kForWrite);
    p->setCaseRate(ratio);
    // A colour on another theme, which must come through unchanged.
    p->setTrueColor(7, 0xC2010203);
  }
  rgix::ValueColors values;
  // Only 0.80 is listed, so the parcel of ratio 2.0 finds no value and must turn black, stored as
  // 0xC2000000.
  values.add(L"0.80", RGB(255, 153, 153));
  rgix::applyLandColors(lands, 6, values);
  struct Expect {
    Adesk::UInt32 strength, height;
  };
  const Expect expected[] = {{0xC2FF9999, 0xC2010203}, {0xC2000000, 0xC2010203}};
  for (int i = 0; i < 2; ++i) {
    Opened<AcdbPxaLand> p(lands[i], AcDb::kForRead);
    Adesk::UInt32 strength = 0, height = 0;
    // Both start at the opposite of what is expected. Applying the colours must also switch the
    // solid fill on and the indicator block off for this theme.
    int solid = 0, block = 1;
    p->trueColor(6, strength);
    p->trueColor(7, height);
    p->viewsolidflg(6, solid);
    p->viewrgixflg(6, block);
    EXPECT_EQ(strength, expected[i].strength);
    EXPECT_EQ(height, expected[i].height);
    EXPECT_EQ(solid, 1);
    EXPECT_EQ(block, 0);
  }
}

TEST_F(LandColors, TheLegendStacksBoxesFillsAndLabelsUnderItsTitle) {
  rgix::ValueColors values;
  values.add(L"35", RGB(10, 20, 30));
  values.add(L"50", RGB(40, 50, 60));
  // Theme 20 decides the label text: key 35 becomes the green rate of 35%.
  ASSERT_TRUE(rgix::drawLegend(AcGePoint3d(100, 200, 0), 20, values));
  std::vector<CString> texts;
  std::vector<Adesk::UInt32> fills;
  AcGePoint3d title;
  for (AcDbObjectId id : parceltest::blockEntities(drawing.db.modelSpaceId())) {
    // Each entity is tried as a text and then as a hatch; one that is neither, such as a box
    // outline, is passed over.
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (text) {
      texts.push_back(text->textStringCopy());
      if (texts.back() == L"图例") title = text->position();
    }
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    if (hatch) fills.push_back(hatch->entityColor().color());
  }
  // The order is that of the entities in the block, so the items come before the title.
  EXPECT_EQ(texts, (std::vector<CString>{L"绿地率：35%", L"绿地率：50%", L"图例"}));
  EXPECT_EQ(fills, (std::vector<Adesk::UInt32>{0xC20A141E, 0xC228323C}));
  // h 3.5: the last item at y 200 + 8.75, the title 3h above it and 6h to the right.
  EXPECT_NEAR(title.x, 121, 1e-9);
  // That makes 200 + 8.75 + 3 × 3.5 = 219.25, and for x 100 + 6 × 3.5 = 121.
  EXPECT_NEAR(title.y, 219.25, 1e-9);
  // Without values there is nothing to draw, and the result is false.
  EXPECT_FALSE(rgix::drawLegend(AcGePoint3d(0, 0, 0), 20, rgix::ValueColors()));
}

}  // namespace
