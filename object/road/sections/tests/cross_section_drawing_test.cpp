// Cross-section drawings: the unit by the scale, the surface line of each kind, where the lamps
// stand, mkrdsect's column of sections by symbol letter, and rdsect's heading and drag.
#include "object/road/sections/cross_section_drawing.h"

#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/dimension.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "object/road/sections/sections_commands.h"
#include "object/road/widths/tests/widths_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"

namespace {

using namespace widthtest;

TEST(CrossSectionDrawing, TheUnitIsTheWholeQuotientOfTheScale) {
  // Scale 600 pins the dropped fraction, 2400 / 1000 = 2, and 200 the lowest result, 800 / 1000 =
  // 0.
  const std::pair<int, double> cases[] = {{1000, 4}, {500, 2}, {2000, 8}, {600, 2}, {200, 0}};
  for (const auto& [scale, unit] : cases) EXPECT_EQ(object::sectionUnit(scale), unit) << scale;
}

TEST(CrossSectionDrawing, TheSurfaceDropsToTheCambersAndKerbsOfItsLanes) {
  const double widths[object::kRoadParmWidths] = {3, 5, 14, 5, 3};
  // The edges are 0, 12, 32, 88, 108 and 120. The points doubled at 32 and 88 are the kerbs, 0.5 *
  // 4 = 2 deep; 60 is the crown; thick segments are 0.3 * 4 = 1.2 wide.
  const std::vector<object::OutlineVertex> want = {{0, 0, 0},     {12, 0, 1.2}, {32, 0, 1.2},
                                                   {32, -2, 1.2}, {60, 0, 1.2}, {88, -2, 1.2},
                                                   {88, 0, 1.2},  {108, 0, 0},  {120, 0, 0}};
  const auto got = object::sectionOutline(0, widths, 4);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << i;
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << i;
    EXPECT_DOUBLE_EQ(got[i].width, want[i].width) << i;
  }
  // The counts are the lengths of the table rows of kinds 1 and 3. Kind 4 lies just past the last
  // row and must give an empty outline.
  EXPECT_EQ(object::sectionOutline(1, widths, 4).size(), 14u);
  EXPECT_EQ(object::sectionOutline(3, widths, 4).size(), 22u);
  EXPECT_TRUE(object::sectionOutline(4, widths, 4).empty());
}

class Drawings : public Annotated {
 protected:
  Drawings() {
    installLibrary();
    M_SetXrecord(L"字体高度", L"2");
  }
  // Gives the texts in the order onLayer lists them, which the mkrdsect test relies on, with the
  // alignment point as the place because a heading is placed by its middle.
  static std::vector<std::pair<std::wstring, AcGePoint3d>> headings() {
    std::vector<std::pair<std::wstring, AcGePoint3d>> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"DL-HDM", 0))) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      if (text) found.emplace_back(text->textStringConst(), text->alignmentPoint());
    }
    return found;
  }
};

TEST_F(Drawings, ThreeCarriagewaysStandTheirLampsInTheSideDividersTheRightOneMirrored) {
  const CString layer = M_GetLayerText(L"DL-HDM", 1);
  // The leading 2 is the kind, with nine strips. At scale 1000 the unit is 4 and the edges are 0,
  // 8, 24, 38, 44, 108, 114, 128, 144 and 152.
  object::M_DrawCrossSectionFromText(layer, {0, 0, 0}, L"A",
                                     L"2;2.0+4.0+3.5+1.5+16.0+1.5+3.5+4.0+2.0", 1000);
  std::vector<std::pair<double, double>> lamps;  // x, x scale
  int trees = 0, dims = 0;
  for (AcDbObjectId id : onLayer(layer)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    dims += AcDbRotatedDimension::cast(entity.get()) != nullptr;
    auto* reference = AcDbBlockReference::cast(entity.get());
    if (!reference) continue;
    const CString name = M_GetBlockName(reference);
    // Kind 2 uses the other lamp block; this one belongs to kinds 0 and 1.
    EXPECT_NE(std::wstring(name.GetString()), L"路灯1");
    if (name == L"道路树") ++trees;
    if (name == L"路灯") lamps.emplace_back(reference->position().x, reference->scaleFactors().sx);
  }
  // Strips 3 and 5 are 1.5 m wide, so their middles lie 3 past their left edges: 38 + 3 = 41 and
  // 108 + 3 = 111. The negative scale is the mirrored lamp.
  EXPECT_EQ(lamps, (std::vector<std::pair<double, double>>{{41, 4}, {111, -4}}));
  EXPECT_EQ(trees, 4);
  EXPECT_EQ(dims, 10) << "nine strips and the red-line width";
  ASSERT_EQ(headings().size(), 1u);
  EXPECT_EQ(headings()[0].first, L"A-A 道路横断面");
}

TEST_F(Drawings, MkrdsectDrawsOneSectionPerLetterGreatestFirstTwentyHeightsApart) {
  const CString symbols = M_GetLayerText(L"TX-DMF", 1);
  struct Symbol {
    const wchar_t* letter;
    const wchar_t* parm;
  };
  // Two of these must yield no section: the lower-case a, though it has parameters, and D, which
  // has none.
  for (const Symbol& s :
       {Symbol{L"A", L"0;3+5+14+5+3"}, Symbol{L"B", L"1;3+4+7+2+7+4+3"},
        Symbol{L"a", L"0;1+1+1+1+1"}, Symbol{L"C", L"0;3+5+14+5+3"}, Symbol{L"D", nullptr}}) {
    const AcDbObjectId id = append(new AcDbText({0, 0, 0}, s.letter), symbols);
    if (s.parm) {
      Opened<AcDbEntity> text(id, AcDb::kForWrite);
      M_AddXdata(text.get(), L"RD-PRM", s.parm);
    }
  }
  run(&object::mkrdsect, {L"100,500"});
  std::vector<std::wstring> texts;
  for (const auto& [text, at] : headings()) {
    texts.push_back(text);
    // B is the second section, one step of 20 * 2 = 40 below C at y = 500, and its heading stands
    // 8 * 4 = 32 under its own base.
    if (text == L"B-B 道路横断面") EXPECT_NEAR(at.y, 500 - 40 - 32, 1e-9);
  }
  // The title of the whole sheet comes first, then the sections from the greatest letter down.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"道路横断面图", L"C-C 道路横断面", L"B-B 道路横断面",
                                              L"A-A 道路横断面"}));
}

TEST_F(Drawings, MkrdsectWithoutSymbolsSaysSoAndWithoutParametersDrawsOnlyTheHeading) {
  const std::wstring said = run(&object::mkrdsect, {L"0,0"});
  EXPECT_NE(said.find(L"\n请先标道路横断面符号!"), std::wstring::npos);
  // A letter on the symbol layer but without RD-PRM: enough to get past the message, not enough to
  // draw a section.
  append(new AcDbText({0, 0, 0}, L"A"), M_GetLayerText(L"TX-DMF", 1));
  run(&object::mkrdsect, {L"0,0"});
  // Counts entities of any type, so a stray outline or dimension would fail here as well.
  ASSERT_EQ(onLayer(M_GetLayerText(L"DL-HDM", 0)).size(), 1u);
  EXPECT_EQ(headings().at(0).first, L"道路横断面图");
}

TEST_F(Drawings, RdsectHeadsTheSymbolTypedOffersItNextAndACancelledDragLeavesNothing) {
  play({L"page 0", L"set 160 3", L"set 183 5", L"set 179 14", L"set 186 5", L"set 175 3",
        L"click ok"});
  run(&object::rdsect, {L"b", L"50,60"});
  ASSERT_EQ(headings().size(), 1u);
  // The symbol was typed as b and comes out as a capital.
  EXPECT_EQ(headings()[0].first, L"B-B 道路横断面");
  // The heading is centred between the red lines at 12 and 108, so 60 right of the base point (50,
  // 60) and 32 below it.
  EXPECT_NEAR(headings()[0].second.distanceTo({50 + 60, 60 - 32, 0}), 0, 1e-9);
  // Taken after the first section, as the count that must still hold once the second drag is
  // cancelled.
  const size_t drawn = onLayer(M_GetLayerText(L"DL-HDM", 0)).size();
  play({L"click ok"});
  // The empty answer accepts the B offered from the first run; the cancel then falls on the drag,
  // when the second section has already been drawn.
  const std::wstring said = run(&object::rdsect, {L"", L"*cancel*"});
  EXPECT_NE(said.find(L"\n输入断面符号<B>:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_EQ(onLayer(M_GetLayerText(L"DL-HDM", 0)).size(), drawn);
}

}  // namespace
