// Plot frames numbered for batch plotting, and layouts deleted through their check boxes.
#include <gtest/gtest.h>

#include "host/db/layoutmanager.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/input.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using sheettest::addRectangle;
using sheettest::xdataOf;

using sheettest::handle;

// Frames are A3-sized rectangles on the frame layer, and each mark runs the whole command with a
// pick and a number as its answers.
class PlotFrames : public sheettest::SheetToolsTest {
 protected:
  AcDbObjectId frame() { return addRectangle(0, 0, 420, 297, M_GetLayerText(L"TX-TUZ", 1)); }
  void mark(AcDbObjectId id, const wchar_t* number) {
    ScriptedAnswers answers{handle(id), number};
    rgix::SetPlotPline();
  }
};

TEST_F(PlotFrames, PrintNumbersFollowTheLastOneGiven) {
  // The three frames coincide, which does no harm because they are picked by handle.
  const AcDbObjectId frames[] = {frame(), frame(), frame()};
  mark(frames[0], L"");
  mark(frames[1], L"10");
  mark(frames[2], L"");
  // The default starts at 1 and moves on from the last number used: after 10 is given for the
  // second frame, the third gets 11.
  const wchar_t* expected[] = {L"1", L"10", L"11"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(xdataOf(frames[i], L"UsePlot"), L"1");
    EXPECT_EQ(xdataOf(frames[i], L"CodeName"), expected[i]);
  }
  mark(frames[0], L"5");  // marking again replaces the number
  EXPECT_EQ(xdataOf(frames[0], L"CodeName"), L"5");
}

TEST_F(PlotFrames, AFrameOnAnotherLayerOrACancelMarksNothing) {
  // Same size and shape as a proper frame, so only the layer can be the reason for leaving it
  // unmarked.
  const AcDbObjectId other = addRectangle(0, 0, 420, 297, L"0");
  mark(other, L"3");
  EXPECT_EQ(xdataOf(other, L"UsePlot"), L"");
  const AcDbObjectId onFrameLayer = frame();
  {
    // The frame itself is acceptable here; the cancel at the number prompt must stop the command
    // before either mark is written.
    ScriptedAnswers answers{handle(onFrameLayer), L"*cancel*"};
    rgix::SetPlotPline();
  }
  EXPECT_EQ(xdataOf(onFrameLayer, L"UsePlot"), L"");
}

TEST_F(PlotFrames, ALayerNameWithWildcardsMatchesOnlyItself) {
  M_MakeLayer(L"TX#TUZ", 7, false);  // "#" would match the "-" of the frame layer's name
  const AcDbObjectId lookalike = addRectangle(0, 0, 1, 1, L"TX#TUZ");
  M_MakeLayer(L"TX-TUZ", 7, false);
  // The pick names the rectangle directly, yet it must be turned down because its layer is not the
  // frame layer itself.
  mark(lookalike, L"");
  EXPECT_EQ(xdataOf(lookalike, L"UsePlot"), L"");
}

class LayoutDeletion : public sheettest::SheetToolsTest {
 protected:
  // Adds three layouts to those the drawing already has, then goes back to the model, so that none
  // of the three is current when it is deleted.
  void SetUp() override {
    SheetToolsTest::SetUp();
    for (const wchar_t* name : {L"图则1", L"图则2", L"图则3"}) landtest::setLayout(name);
    landtest::setLayout(L"Model");
  }
  static std::vector<std::wstring> names() { return acdbLayoutManager()->layoutNames(); }
};

TEST_F(LayoutDeletion, TickedLayoutsGoTheModelLayoutStays) {
  // The model layout is ticked first, so its refusal comes before the other two deletions and must
  // not stop them.
  play({L"rowcheck 367 Model 1", L"rowcheck 367 图则1 1", L"rowcheck 367 图则3 1", L"click ok"});
  rgix::DelLayout();
  EXPECT_EQ(names(), (std::vector<std::wstring>{L"Model", L"Layout1", L"图则2"}));
}

TEST_F(LayoutDeletion, TheMenuTicksTheSelectedRowsOrAllAndCancelDeletesNothing) {
  // The cases run one after another in the same drawing. The first three must leave all layouts in
  // place, so the one that deletes stands last. They cover ticking all and then clearing all,
  // clearing a ticked row through the selection, cancelling with a row ticked, and ticking the
  // selected row.
  const struct {
    std::initializer_list<const wchar_t*> actions;
    std::vector<std::wstring> left;
  } cases[] = {
      {{L"rclick 367", L"menu 429", L"rclick 367", L"menu 430", L"click ok"},
       {L"Model", L"Layout1", L"图则1", L"图则2", L"图则3"}},
      {{L"rowcheck 367 图则1 1", L"choose 367 图则1", L"rclick 367", L"menu 433", L"click ok"},
       {L"Model", L"Layout1", L"图则1", L"图则2", L"图则3"}},
      {{L"rowcheck 367 图则1 1", L"click cancel"},
       {L"Model", L"Layout1", L"图则1", L"图则2", L"图则3"}},
      {{L"choose 367 图则2", L"rclick 367", L"menu 431", L"click ok"},
       {L"Model", L"Layout1", L"图则1", L"图则3"}},
  };
  for (const auto& c : cases) {
    // The actions are set up before the command, which opens the dialog they act on.
    play(c.actions);
    rgix::DelLayout();
    EXPECT_EQ(names(), c.left);
  }
}

}  // namespace
