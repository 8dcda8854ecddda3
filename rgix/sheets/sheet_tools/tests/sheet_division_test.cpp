// Sheet frames over a range and around street blocks, and numbers copied between lines.
#include "rgix/sheets/sheet_tools/sheet_division.h"

#include <gtest/gtest.h>

#include "host/db/layoutmanager.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using sheettest::addRectangle;
using sheettest::entitiesOf;
using sheettest::xdataOf;

// At scale 1000 a grid cell has exactly this size in the model; at 500 it shrinks to 90 x 60, so a
// cell side is the box side times scale / 1000.
const AcGePoint2d kMainLow(10, 20), kMainHigh(190, 140);  // 180 x 120

class SheetDivision : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    layer = M_GetLayerText(L"TX-LIN", 1);
  }
  // The name goes into each drawing call, and the grid test compares it with the layer found on
  // the frames.
  CString layer;
  rgix::CLayout layout;
  // Frames drawn (the polylines that carry "StreetType" "0"), by their numbers.
  std::vector<AcDbObjectId> frames() {
    // The list keeps the order in which the block record yields its entities, and the grid test
    // relies on that being the order of the numbers.
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : entitiesOf<AcDbPolyline>())
      if (xdataOf(id, L"StreetType") == L"0") out.push_back(id);
    return out;
  }
  // On a frame, index 0 is the lower left corner and index 2 the upper right one.
  static AcGePoint2d corner(AcDbObjectId id, int i) {
    Opened<AcDbPolyline> pline(id, AcDb::kForRead);
    AcGePoint2d p;
    pline->getPointAt(i, p);
    return p;
  }
};

// The corners are passed upper right first, so the range must be put in order before it is
// divided. It is 400 x 130: 400 / 180 rounds up to 3 columns and 130 / 120 to 2 rows, which gives
// 6 frames starting at the lower left of the range.
TEST_F(SheetDivision, AGridOfCellsCoversTheRangeNumberedRowByRowFromTheBottom) {
  EXPECT_EQ(rgix::DrawSheetGrid(layout, layer, kMainLow, kMainHigh, 1000, {400, 130, 0}, {0, 0, 0}),
            6);
  const std::vector<AcDbObjectId> drawn = frames();
  ASSERT_EQ(drawn.size(), 6u);
  const struct {
    const wchar_t* code;
    AcGePoint2d lowerLeft;
  } expected[] = {{L"1", {0, 0}},   {L"2", {180, 0}},   {L"3", {360, 0}},
                  {L"4", {0, 120}}, {L"5", {180, 120}}, {L"6", {360, 120}}};
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(xdataOf(drawn[i], L"StreetCode"), expected[i].code);
    EXPECT_EQ(corner(drawn[i], 0), expected[i].lowerLeft);
    // Border cells keep their full size: the third column ends at 540 although the range ends at
    // 400.
    EXPECT_EQ(corner(drawn[i], 2), expected[i].lowerLeft + AcGeVector2d(180, 120));
    Opened<AcDbPolyline> pline(drawn[i], AcDb::kForRead);
    double width = 0;
    pline->getConstantWidth(width);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(pline->colorIndex(), 1);
    EXPECT_TRUE(pline->isClosed());
    EXPECT_EQ(M_GetEntLayer(pline.get()), layer);
  }
}

// A part of a cell counts as a whole one, while an exact fit adds nothing: 360 / 180 stays at 2
// columns, and 61 / 60 becomes 2 rows. A range without width, or a scale of zero or less, must
// give 0 and leave the drawing empty.
TEST_F(SheetDivision, RangesAndScalesThatGiveFewOrNoFrames) {
  const struct {
    int scale;
    AcGePoint3d second;
    int frames;
  } cases[] = {
      {1000, {360, 120, 0}, 2},  // exactly two cells wide: no third column
      {500, {180, 61, 0}, 4},    // cells of 90 x 60, overhanging at the top
      {1000, {0, 300, 0}, 0},    // both points on one vertical line
      {0, {400, 130, 0}, 0},     // no scale
      {-1000, {400, 130, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    // Each case gets its own drawing, since frames() counts what is in the working drawing and
    // would otherwise include the frames of earlier cases.
    TestDrawing fresh;
    // Called for its effect on the fresh drawing; the name itself is already in the fixture's
    // field.
    M_GetLayerText(L"TX-LIN", 1);
    EXPECT_EQ(rgix::DrawSheetGrid(layout, layer, kMainLow, kMainHigh, c.scale, {0, 0, 0}, c.second),
              c.frames);
    EXPECT_EQ(frames().size(), static_cast<size_t>(c.frames));
  }
}

// At 1:10 the cells are 1.8 x 1.2, so this range would take some 55,556 columns by 83,334 rows.
// The cancel is queued before the call, and the result must be 0 with no frame left behind.
TEST_F(SheetDivision, TheBreakKeyStopsTheGrid) {
  ScriptedAnswers answers{L"*cancel*"};
  EXPECT_EQ(
      rgix::DrawSheetGrid(layout, layer, kMainLow, kMainHigh, 10, {0, 0, 0}, {100000, 100000, 0}),
      0);
  EXPECT_TRUE(frames().empty());
}

TEST_F(SheetDivision, StreetBlocksAreNumberedFromTheTopBandLeftToRight) {
  // Bands of height 100: the block at y 150 is a band higher than the other two.
  const AcDbObjectId right = addRectangle(300, 0, 400, 100);
  const AcDbObjectId left = addRectangle(0, 0, 100, 100);
  const AcDbObjectId top = addRectangle(500, 100, 600, 200);
  // The outlines are passed in neither band nor x order, so the numbers below come from the
  // sorting. The centre at y 150 falls in band 1 and goes first; the two at y 50 share band 0,
  // where the smaller x wins.
  EXPECT_EQ(rgix::FrameStreetBlocks(layout, layer, kMainLow, kMainHigh, {right, left, top}), 3);
  EXPECT_EQ(xdataOf(top, L"StreetCode"), L"1");
  EXPECT_EQ(xdataOf(left, L"StreetCode"), L"2");
  EXPECT_EQ(xdataOf(right, L"StreetCode"), L"3");
  // The blocks' own outlines are marked "1", which keeps them out of frames(), where "0" is
  // wanted.
  for (AcDbObjectId outline : {right, left, top}) EXPECT_EQ(xdataOf(outline, L"StreetType"), L"1");
}

// Dividing by 100 gives -0.8, 0.8 and -1.8, truncated to 0, 0 and -1. The first two therefore
// share a band and are ordered by x, 100 before 200; the third lies in a lower band and comes last
// in spite of having the smallest x.
TEST_F(SheetDivision, BandsAreTruncatedTowardZeroSoTheBandAroundZeroIsTwiceAsHigh) {
  std::vector<rgix::StreetOutline> outlines = {
      {{}, {200, -90, 0}, {210, -70, 0}},  // centre -80: band 0
      {{}, {100, 70, 0}, {110, 90, 0}},    // centre 80: band 0
      {{}, {0, -190, 0}, {10, -170, 0}},   // centre -180: band -1
  };
  rgix::SortStreetOutlines(outlines, 100);
  // The outlines have null ids, so their distinct min.x values tell which is which after the sort.
  EXPECT_EQ(outlines[0].min.x, 100);
  EXPECT_EQ(outlines[1].min.x, 200);
  EXPECT_EQ(outlines[2].min.x, 0);
}

// The block grows by 1.5 from 100 x 50 to 150 x 75, which is flatter than 3:2. The width of 150 is
// kept and the height becomes 150 / 1.5 = 100, giving y from 25 - 50 to 25 + 50.
TEST_F(SheetDivision, AStreetFrameHasTheMainBoxProportionsAndHoldsTheBlockHalfAgainAsLarge) {
  const AcDbObjectId block = addRectangle(0, 0, 100, 50);
  rgix::FrameStreetBlocks(layout, layer, kMainLow, kMainHigh, {block});
  const std::vector<AcDbObjectId> drawn = frames();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(xdataOf(drawn[0], L"StreetCode"), L"1");
  // 150 x 75 around (50, 25), widened to the box's 3:2.
  EXPECT_TRUE(corner(drawn[0], 0).isEqualTo({-25, -25}));
  EXPECT_TRUE(corner(drawn[0], 2).isEqualTo({125, 75}));
}

// The first id is the source and is not counted in the result. The others take both values,
// whether they had a kind of their own (here "0", overwritten by "2") or no xdata at all.
TEST_F(SheetDivision, MatchingCopiesNumberAndKindOfTheFirstLineOnly) {
  const AcDbObjectId first =
      addRectangle(0, 0, 1, 1, L"0", {{L"StreetCode", L"7"}, {L"StreetType", L"2"}});
  const AcDbObjectId other = addRectangle(0, 0, 2, 2, L"0", {{L"StreetType", L"0"}});
  const AcDbObjectId bare = addRectangle(0, 0, 3, 3);
  EXPECT_EQ(rgix::CopyStreetCode({first, other, bare}), 2);
  for (AcDbObjectId id : {other, bare}) {
    EXPECT_EQ(xdataOf(id, L"StreetCode"), L"7");
    EXPECT_EQ(xdataOf(id, L"StreetType"), L"2");
  }
  // A first line without a number changes nothing.
  const AcDbObjectId plain = addRectangle(0, 0, 4, 4);
  EXPECT_EQ(rgix::CopyStreetCode({plain, first}), 0);
  EXPECT_EQ(xdataOf(first, L"StreetType"), L"2");
}

class SheetDivisionCommand : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    // The plan has to exist before the parameters are set, because SetTuzeParm works on the
    // drawing that the plan fills.
    plan = plantest::makePlan();
    std::vector<std::wstring> answers = plantest::setTuzeParmAnswers();
    // These answers last until the end of SetUp, so each test starts with a prompt script of its
    // own.
    ScriptedAnswers parameters{answers[0], answers[1], answers[2],
                               answers[3], answers[4], answers[5]};
    rgix::SetTuzeParm();
  }
  // Like frames() in the other fixture, but for a kind chosen by the caller.
  static std::vector<AcDbObjectId> linesOfKind(const wchar_t* kind) {
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : entitiesOf<AcDbPolyline>())
      if (xdataOf(id, L"StreetType") == kind) out.push_back(id);
    return out;
  }
  plantest::Plan plan;
};

TEST_F(SheetDivisionCommand, TheGridTakesTheStoredMainBoxAndRemembersModeAndScale) {
  // Starting on a paper tab makes the later check for the model tab meaningful.
  landtest::setLayout(L"图则1");
  {
    // The answers are mode, scale and two range corners. 280 / 140 gives 2 columns and 100 / 138.5
    // rounds up to 1 row, hence 2 frames.
    ScriptedAnswers answers{L"0", L"500", L"0,0", L"280,100"};
    rgix::TzAutoDivide();
  }
  EXPECT_EQ(acdbLayoutManager()->getActiveLayoutName(true), L"Model");
  // The main box is 280 x 277: cells of 140 x 138.5 at 1:500.
  EXPECT_EQ(linesOfKind(L"0").size(), 2u);
  // Capturing starts after the first run, so the defaults found in the text were offered by the
  // second.
  CapturedOutput out;
  {
    // Two empty answers accept the remembered mode and scale; the 1 x 1 range then adds a single
    // frame to the two already there.
    ScriptedAnswers answers{L"", L"", L"0,0", L"1,1"};
    rgix::TzAutoDivide();
  }
  EXPECT_NE(out.text().find(L"<0>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"输入比例1/<500>:"), std::wstring::npos);
  EXPECT_EQ(linesOfKind(L"0").size(), 3u);
}

TEST_F(SheetDivisionCommand, StreetBlocksGetFramesAndNumbersAndAnotherAnswerOnlySwitchesTab) {
  {
    // The answers are mode 1, a window around the blocks, and an empty one that ends the
    // selection.
    ScriptedAnswers answers{L"1", L"w -1,-1 401,131", L""};
    rgix::TzAutoDivide();
  }
  EXPECT_EQ(xdataOf(plan.streetBlocks[0], L"StreetCode"), L"1");
  EXPECT_EQ(xdataOf(plan.streetBlocks[1], L"StreetCode"), L"2");
  EXPECT_EQ(linesOfKind(L"0").size(), 2u);
  landtest::setLayout(L"图则1");
  {
    // An answer other than the two modes leads to no further prompt: the tab changes and the
    // frames stay at 2.
    ScriptedAnswers answers{L"3"};
    rgix::TzAutoDivide();
    EXPECT_EQ(answers.remaining(), 0u);
  }
  EXPECT_EQ(acdbLayoutManager()->getActiveLayoutName(true), L"Model");
  EXPECT_EQ(linesOfKind(L"0").size(), 2u);
}

TEST_F(SheetDivisionCommand, WithoutSheetParametersNothingIsDrawn) {
  // This drawing takes over from the one SetUp prepared, so the parameters stored there are out of
  // reach.
  TestDrawing empty;
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"0", L"1000", L"0,0", L"400,130"};
    rgix::TzAutoDivide();
  }
  EXPECT_NE(out.text().find(L"\n请先用\"图则参数\"命令设置图则相关参数!"), std::wstring::npos);
  EXPECT_TRUE(entitiesOf<AcDbPolyline>().empty());
  double low[2], high[2];
  // The query reports the same lack of parameters by returning 0.
  EXPECT_EQ(rgix::GetTuzeMainBox(low, high), 0);
}

// The box went in through the parameter prompts in SetUp and is compared exactly, so storing and
// reading it back must not round it.
TEST_F(SheetDivisionCommand, TheBoxQueryGivesTheStoredMainBox) {
  double low[2], high[2];
  ASSERT_EQ(rgix::GetTuzeMainBox(low, high), 1);
  EXPECT_EQ(low[0], plantest::kMainX0);
  EXPECT_EQ(low[1], plantest::kMainY0);
  EXPECT_EQ(high[0], plantest::kMainX1);
  EXPECT_EQ(high[1], plantest::kMainY1);
}

}  // namespace
