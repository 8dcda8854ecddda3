// Drags, temporary vectors, zooming, picks with markers and clearing the command line.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/grread.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Two lines in model space and a selection set of both.
class Interaction : public ::testing::Test {
 protected:
  // System variables and temporary vectors live outside the fixture, so they are cleared first;
  // otherwise a test would start with what an earlier one left.
  void SetUp() override {
    pxaResetSysVars();
    pxaClearTemporaryVectors();
    M_MakeLine(L"", AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    M_MakeLine(L"", AcGePoint2d(0, 1), AcGePoint2d(1, 1));
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    lines = space->entityIds();
    // With two null names the call makes a new empty set, and the loop then adds each line to it.
    // The name that comes back in same is not needed.
    acedSSAdd(nullptr, nullptr, set.name());
    for (AcDbObjectId id : lines) {
      ads_name name, same;
      acdbGetAdsName(name, id);
      acedSSAdd(name, set.name(), same);
    }
  }
  void TearDown() override { pxaResetSysVars(); }

  // The last argument opens erased lines as well. The drag test needs this, since it reads the
  // start point after the line has been erased.
  static AcGePoint3d startOf(AcDbObjectId id) {
    Opened<AcDbLine> line(id, AcDb::kForRead, true);
    return line->startPoint();
  }

  static int sysVar(const wchar_t* name) {
    int value = -1;
    M_GetSysVar(name, value);
    return value;
  }

  // Declared before the selection set, so it is destroyed after it.
  TestDrawing drawing;
  std::vector<AcDbObjectId> lines;
  SelectionSetGuard set;
};

TEST_F(Interaction, DragMovesOnAPointAndErasesOnlyWhenAskedAfterACancel) {
  struct Case {
    const wchar_t* answer;
    int erase;
    int result;
    bool moved, erased;
  };
  // The cases share the same two lines, so moves add up and positions are compared with the start
  // taken just before the drag. The erasing case must stay last, because the others check that the
  // lines are not erased.
  for (const Case& c : std::initializer_list<Case>{
           {L"10,5", 1, RTNORM, true, false},
           {L"*cancel*", 0, RTCAN, false, false},
           {L"*cancel*", 1, RTCAN, false, true},
       }) {
    SCOPED_TRACE(c.answer);
    const AcGePoint3d before = startOf(lines[0]);
    ScriptedAnswers answers{c.answer};
    CapturedOutput out;
    // With the base at the origin the answer 10,5 is itself the move expected of the line.
    const ads_point base = {0, 0, 0};
    ads_point point = {7, 7, 7};
    EXPECT_EQ(M_Drag(base, set.name(), point, c.erase), c.result);
    EXPECT_NE(out.text().find(L"\n指定位置点:"), std::wstring::npos);
    const AcGePoint3d after = startOf(lines[0]);
    EXPECT_EQ(after.x - before.x, c.moved ? 10 : 0);
    EXPECT_EQ(after.y - before.y, c.moved ? 5 : 0);
    EXPECT_EQ(lines[1].isErased(), c.erased);
    EXPECT_EQ(sysVar(L"OSMODE"), 4133);  // the modes are back
    EXPECT_EQ(sysVar(L"CMDECHO"), 1);
  }
}

// The sampler takes no base argument; it uses the one the last M_Drag was given. The cancelled
// drag is there only to set it.
TEST_F(Interaction, DragSamplerTurnsTheMatrixIntoTheMoveFromTheBase) {
  ScriptedAnswers answers{L"*cancel*"};
  const ads_point base = {1, 2, 0};
  ads_point point;
  M_Drag(base, set.name(), point, 0);
  ads_matrix m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ads_point cursor = {4, 6, 1};
  EXPECT_EQ(M_Dragsampler(cursor, m), RTNORM);
  // The translation is in the fourth column and is the cursor less the base: (4, 6, 1) - (1, 2, 0)
  // = (3, 4, 1). The diagonal entry checked below keeps its 1.
  EXPECT_EQ(m[0][3], 3);
  EXPECT_EQ(m[1][3], 4);
  EXPECT_EQ(m[2][3], 1);
  EXPECT_EQ(m[0][0], 1);
}

// Drawing the same vector twice removes it, so the calls work as a pair. The second call uses the
// other overload, which shows that both act on the same vectors.
TEST_F(Interaction, TemporaryVectorsInContrastInkGoWhenDrawnAgain) {
  M_Drw(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
  ASSERT_EQ(pxaTemporaryVectors().size(), 1u);
  EXPECT_EQ(pxaTemporaryVectors()[0].color, -1);
  EXPECT_FALSE(pxaTemporaryVectors()[0].highlighted);
  const ads_point a = {0, 0, 0}, b = {5, 5, 0};
  M_Drw(a, b);
  EXPECT_TRUE(pxaTemporaryVectors().empty());
}

TEST_F(Interaction, ZoomWindowShowsTheWindowAtEightTenths) {
  // Set to 0 beforehand so that the last checks can show the zoom gives back the caller's own
  // value.
  M_SetSysVar(L"REGENMODE", 0);
  M_ZoomWindow(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0));
  const PxaView& view = pxaCurrentView();
  EXPECT_NEAR(view.centreX(), 50, 1e-9);
  EXPECT_NEAR(view.centreY(), 25, 1e-9);
  // 100 by 50 fits a 4:3 view 75 high; at 0.8 of that magnification 93.75.
  EXPECT_NEAR(view.height(), 93.75, 1e-9);
  EXPECT_EQ(sysVar(L"REGENMODE"), 0);
  EXPECT_EQ(sysVar(L"OSMODE"), 4133);
}

TEST_F(Interaction, PickGivesTheObjectAndItsMarker) {
  ads_name name;
  acdbGetAdsName(name, lines[1]);
  // A pick is scripted by the handle of the object, and the second answer cancels the second pick.
  ScriptedAnswers answers{lines[1].handle().text(), L"*cancel*"};
  CapturedOutput out;
  AcDbObjectId id;
  // Starts at 7 so that the expected 0 must have been written by the pick.
  int marker = 7;
  EXPECT_EQ(M_GetObjectAndGsMarker(L"\n选择污水管井:", id, marker), 1);
  EXPECT_EQ(id, lines[1]);
  EXPECT_EQ(marker, 0);
  // A reverse search limited to position 0 finds the prompt only if the output starts with it.
  EXPECT_EQ(out.text().rfind(L"\n选择污水管井:", 0), 0u);
  AcDbObjectId none;
  EXPECT_EQ(M_GetObjectAndGsMarker(L"\n选择污水管井:", none, marker), 0);
  EXPECT_TRUE(none.isNull());
}

// The clearing leaves one cancel waiting, and the next prompt uses it up. That prompt returns 0
// without taking the scripted 5 or changing value, so the second prompt still finds the 5.
TEST_F(Interaction, ClearingTheCommandLineCancelsThePromptThatAsksNext) {
  ScriptedAnswers answers{L"5"};
  M_ClearAcadCmdLine();
  double value = 7;
  EXPECT_EQ(M_GetReal(L"长度", 1, value, 1), 0);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(M_GetReal(L"长度", 1, value, 1), 1);  // the input goes on after
  EXPECT_EQ(value, 5);
}

}  // namespace

namespace {

// The window starts at the view's top left corner and is pushed back where it would pass an edge.
// In the second case 100 + 950 is beyond the frame's 1000, so left becomes 50; in the third 1280 -
// 1250 gives 30 and 1024 - 1000 gives 24. The last case moves a negative corner to 0.
TEST(WindowPlacement, AtTheViewsCornerKeptWithinFrameAndScreen) {
  struct Case {
    CRect view, frame;
    int screenWidth, screenHeight, width, height;
    CRect placed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{100, 80, 900, 700}, {0, 0, 1000, 760}, 1920, 1080, 300, 200, {100, 80, 400, 280}},
           {{100, 80, 900, 700},
            {0, 0, 1000, 760},
            1920,
            1080,
            950,
            200,
            {50, 80, 1000, 280}},  // frame edge
           {{100, 80, 900, 700},
            {0, 0, 2000, 1200},
            1280,
            1024,
            1250,
            1000,
            {30, 24, 1280, 1024}},  // screen edge
           {{-20, -5, 900, 700}, {-30, -30, 1000, 760}, 1920, 1080, 300, 200, {0, 0, 300, 200}},
       }) {
    const CRect r =
        plandb::placeBesideView(c.view, c.frame, c.screenWidth, c.screenHeight, c.width, c.height);
    EXPECT_EQ(r.left, c.placed.left) << c.width;
    EXPECT_EQ(r.top, c.placed.top) << c.width;
    EXPECT_EQ(r.right, c.placed.right) << c.width;
    EXPECT_EQ(r.bottom, c.placed.bottom) << c.width;
  }
}

TEST(WindowPlacement, MovesTheWindowToTheViewsCorner) {
  WindowState state;
  CWnd window;
  window.attach(&state);
  M_MoveWindow(&window, 2500, 300);  // wider than the 2000-pixel view
  CRect placed;
  window.GetWindowRect(&placed);
  window.detach();
  // When the window is wider than the view its right edge stays at 2000 and the left goes to -500;
  // it is not pulled back to 0.
  EXPECT_EQ(placed.left, 2000 - 2500);
  EXPECT_EQ(placed.top, 0);
  EXPECT_EQ(placed.Width(), 2500);
  EXPECT_EQ(placed.Height(), 300);
  // A null window must be accepted; the test passes if the call returns.
  M_MoveWindow(nullptr, 10, 10);
}

}  // namespace
