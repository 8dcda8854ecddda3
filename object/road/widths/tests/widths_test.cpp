// Road width dimensions: the strips across the foot by mode, where the stretches get them, the
// foot and direction of a road, and rdwid and rdwidm on roads made by setwid.
#include <gtest/gtest.h>
#include <numbers>

#include "object/road/road_layers/road_layers.h"
#include "object/road/widths/road_pick.h"
#include "object/road/widths/tests/widths_fixture.h"
#include "object/road/widths/width_dims.h"
#include "object/road/widths/widths_commands.h"

namespace {

using namespace widthtest;
using std::numbers::pi;

class Widths : public Annotated {};

// A road along +x from (0, 0) to (200, 0) dimensioned at (100, 5): the foot is (100, 0), the
// direction back to the start 180 degrees, so the first strips lie south (negative y).
TEST_F(Widths, EachModeDimensionsItsStripsOnOneLineThroughTheFoot) {
  // Offsets in y from the centre line at x = 100, in the order in which the dimensions are made.
  struct Span {
    double from, to;
    const wchar_t* text;
  };
  struct Case {
    const wchar_t* parm;
    int mode;
    std::vector<Span> spans;
  };
  // In the kind 1 case the strips 7, 2 and 7 between the outer pairs count as one carriageway:
  // half of the middle 2 plus 7 puts its edges at -8 and 8, hence 16.0. In the last case strip 0
  // has no width, its two end points coincide, and so four dimensions are expected instead of
  // five.
  const Case cases[] = {
      {L"0;3.0+5.0+14.0+5.0+3.0", 0, {{-12, 12, L"24.0"}}},
      {L"0;3.0+5.0+14.0+5.0+3.0", 1, {{-12, -7, L"5.0"}, {-7, 7, L"14.0"}, {7, 12, L"5.0"}}},
      {L"0;3.0+5.0+14.0+5.0+3.0",
       2,
       {{-15, -12, L"3.0"},
        {-12, -7, L"5.0"},
        {-7, 7, L"14.0"},
        {7, 12, L"5.0"},
        {12, 15, L"3.0"}}},
      {L"1;3+4+7+2+7+4+3", 1, {{-12, -8, L"4.0"}, {-8, 8, L"16.0"}, {8, 12, L"4.0"}}},
      {L"0;0+5+14+5+3",
       2,
       {{-12, -7, L"5.0"}, {-7, 7, L"14.0"}, {7, 12, L"5.0"}, {12, 15, L"3.0"}}},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    const AcDbObjectId road = centreLine(
        {0, 0, 0}, {200, 0, 0}, {{L"RD-HXK", L"24"}, {L"RD-CDK", L"14"}, {L"RD-PRM", c.parm}});
    object::M_DimRoadAtPoint(M_GetLayerText(L"DM-DIM", 1), road, {100, 5, 0}, 1, c.mode);
    const std::vector<Dim> got = dims();
    const std::string what = wideToUtf8(c.parm) + " mode " + std::to_string(c.mode);
    ASSERT_EQ(got.size(), c.spans.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].p1.distanceTo({100, c.spans[i].from, 0}), 0, 1e-9) << what << " " << i;
      EXPECT_NEAR(got[i].p2.distanceTo({100, c.spans[i].to, 0}), 0, 1e-9) << what << " " << i;
      EXPECT_EQ(got[i].text, c.spans[i].text) << what << " " << i;
    }
  }
}

TEST_F(Widths, RoadsWithoutPositiveWidthsOrReadableStripsGetNothing) {
  // The first two roads fail the test for positive RD-HXK and RD-CDK, a missing key reading as 0.
  // The others pass it but have no RD-PRM, a text without a separator, or a kind outside 0 to 3.
  const Xdata cases[] = {
      {{L"RD-CDK", L"14"}, {L"RD-PRM", L"0;3+5+14+5+3"}},
      {{L"RD-HXK", L"24"}, {L"RD-CDK", L"0"}, {L"RD-PRM", L"0;3+5+14+5+3"}},
      {{L"RD-HXK", L"24"}, {L"RD-CDK", L"14"}},
      {{L"RD-HXK", L"24"}, {L"RD-CDK", L"14"}, {L"RD-PRM", L"24"}},
      {{L"RD-HXK", L"24"}, {L"RD-CDK", L"14"}, {L"RD-PRM", L"4;3+5+14+5+3"}},
      {{L"RD-HXK", L"24"}, {L"RD-CDK", L"14"}, {L"RD-PRM", L"-1;3+5+14+5+3"}},
  };
  for (const Xdata& keys : cases) {
    TestDrawing fresh;
    const AcDbObjectId road = centreLine({0, 0, 0}, {200, 0, 0}, keys);
    // Mode 4 takes the section symbol branch instead of the dimensions, so a bad road must leave
    // nothing there either.
    for (int mode : {0, 1, 2, 4})
      object::M_DimRoadAtPoint(M_GetLayerText(L"DM-DIM", 1), road, {100, 5, 0}, 1, mode);
    EXPECT_TRUE(onLayer(M_GetLayerText(L"DM-DIM", 0)).empty());
    EXPECT_TRUE(onLayer(M_GetLayerText(L"TX-DMF", 0)).empty());
  }
}

TEST(Stretches, ItemsGoAtAShareOfEveryStretchLongerThan120FromTheFirstCrossing) {
  struct Case {
    std::vector<double> crossings;
    double length;
    int mode;
    std::vector<double> places;
  };
  // With crossings at 300 and 350 on a length of 1000, the stretch of 50 is too short and the one
  // of 650 gets its item at 350 + 325 = 675, or in mode 4 at 350 + 0.6 * 650 = 740. The 300 before
  // the first crossing gets none, long as it is. The swapped input shows that the order of the
  // crossings does not matter.
  const Case cases[] = {
      {{300, 350}, 1000, 0, {675}}, {{350, 300}, 1000, 2, {675}},
      {{300, 350}, 1000, 4, {740}}, {{}, 1000, 0, {}},  // no crossing: only the length
      {{100, 500}, 620, 0, {300}},                      // 500 to 620 is 120: too short
      {{0, 0, 400}, 400, 3, {200}},  // a crossing at the start counts like any other
  };
  for (const Case& c : cases)
    EXPECT_EQ(object::stretchPlaces(c.crossings, c.length, c.mode), c.places) << c.crossings.size();
}

TEST_F(Widths, TheDirectionPointsBackToTheStartEvenFromTheStartItself) {
  struct Case {
    AcGePoint3d from, to, picked, foot;
    double angle;
  };
  // The second and third picks lie before the start, so no point 0.01 further back exists and the
  // circle has to give the direction. The last line is drawn from right to left, which puts its
  // start at larger x and the angle at 0.
  const Case cases[] = {
      {{0, 0, 0}, {100, 0, 0}, {50, 3, 0}, {50, 0, 0}, pi},
      {{0, 0, 0}, {100, 0, 0}, {-5, 3, 0}, {0, 0, 0}, pi},  // the foot is the start
      {{0, 0, 0}, {0, 100, 0}, {3, -8, 0}, {0, 0, 0}, 1.5 * pi},
      {{100, 0, 0}, {0, 0, 0}, {30, 1, 0}, {30, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    AcDbLine line(c.from, c.to);
    double angle = -1;
    AcGePoint3d foot;
    ASSERT_EQ(object::M_GetFootAndAngle(&line, c.picked, angle, foot), 1);
    EXPECT_NEAR(foot.distanceTo(c.foot), 0, 1e-9);
    // The remainder folds whole turns away, so an angle just under 2 pi still matches 0.
    EXPECT_NEAR(std::remainder(angle - c.angle, 2 * pi), 0, 1e-6) << angle;
  }
}

// Two roads of 600 crossing at their middles, and one that crosses nothing.
class RoadPlan : public Widths {
 protected:
  // The order matters: the tests expect the dimensions of east before those of north, as the roads
  // are searched in drawing order.
  void plan() {
    east = road({-300, 0, 0}, {300, 0, 0});
    north = road({0, -300, 0}, {0, 300, 0});
    alone = road({-300, 1000, 0}, {300, 1000, 0});
  }
  AcDbObjectId east, north, alone;
};

// The crossing lies 300 along each road of 600, so the item goes to 300 + 150 = 450, which is 150
// past the origin. The half before the crossing gets nothing, nor does the road without a
// crossing, hence two dimensions from three roads.
TEST_F(RoadPlan, RdwidDimensionsTheMiddleOfEachStretchAfterACrossing) {
  plan();
  run(&object::rdwid, {L""});
  const std::vector<Dim> got = dims();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NEAR((got[0].p1 + (got[0].p2 - got[0].p1) / 2).distanceTo({150, 0, 0}), 0, 1e-9);
  EXPECT_NEAR((got[1].p1 + (got[1].p2 - got[1].p1) / 2).distanceTo({0, 150, 0}), 0, 1e-9);
  EXPECT_EQ(texts(got), (std::vector<std::wstring>{L"24.0", L"24.0"}));
}

TEST_F(RoadPlan, DecimalsChosenThroughTheSettingThenTheModeOffersZero) {
  struct Case {
    std::vector<std::wstring> answers;
    std::wstring text;
  };
  // Answer 3 opens the setting, the next one is the count of decimals and the last the mode, where
  // Enter takes 0. In mode 1 the first dimension is a strip of 5, not the full 24.
  const Case cases[] = {
      {{L"3", L"3", L""}, L"24.000"},
      {{L"3", L"-2", L""}, L"24"},  // no negative count of decimals
      {{L"3", L"0", L"1"}, L"5"},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    // Mode and decimals live in module state, not in the drawing, so a fresh drawing alone would
    // carry them over from the previous case.
    object::resetModuleState();
    plan();
    const std::wstring said = run(&object::rdwid, c.answers);
    EXPECT_NE(said.find(L"\n选择[标总宽度(0)/标注车道宽(1)/详细标注(2)]<0>:"), std::wstring::npos);
    ASSERT_FALSE(dims().empty());
    EXPECT_EQ(dims().front().text, c.text);
  }
}

TEST_F(RoadPlan, ModesBeyondTheListAndCancelsDrawNothing) {
  plan();
  // Covers a mode out of range and a cancel at the first prompt, then a cancel at the decimals and
  // a mode out of range after them.
  for (const std::vector<std::wstring>& answers :
       {std::vector<std::wstring>{L"5"}, {L"*cancel*"}, {L"3", L"*cancel*"}, {L"3", L"2", L"7"}})
    run(&object::rdwid, answers);
  EXPECT_TRUE(dims().empty());
}

TEST_F(RoadPlan, RdwidmDimensionsPickedRoadsAndPicksAgainAfterAMiss) {
  plan();
  // The two points before the first handle find no road and the command goes on asking. The cancel
  // answers the place prompt for east, which skips that turn without ending the loop, so east can
  // be picked again. Enter at the road prompt ends it.
  run(&object::rdwidm, {L"2", L"500,500", L"501,501", handleOf(alone), L"-100,1010", handleOf(east),
                        L"*cancel*", handleOf(east), L"40,3", L""});
  const std::vector<Dim> got = dims();
  ASSERT_EQ(got.size(), 10u);                                  // every strip of both roads
  EXPECT_NEAR(got[0].p1.distanceTo({-100, 985, 0}), 0, 1e-9);  // the first strips on the south
  // Index 5 opens the second road's five strips; its outer edge is 7 + 5 + 3 = 15 from the centre
  // line.
  EXPECT_NEAR(got[5].p1.distanceTo({40, -15, 0}), 0, 1e-9);
}

TEST_F(RoadPlan, EachCommandKeepsItsOwnModeAndDecimals) {
  plan();
  // Leaves rdwid with mode 1 and 2 decimals; rdwidm must still offer 0, and the later rdwid must
  // offer 1.
  run(&object::rdwid, {L"3", L"2", L"1"});
  const std::wstring said = run(&object::rdwidm, {L"", L""});
  EXPECT_NE(said.find(L"(3)]<0>:"), std::wstring::npos) << wideToUtf8(said);
  const std::wstring again = run(&object::rdwid, {L"*cancel*"});
  EXPECT_NE(again.find(L"(3)]<1>:"), std::wstring::npos) << wideToUtf8(again);
}

}  // namespace
