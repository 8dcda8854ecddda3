// Sheet boundary lines: made from outlines (road lines as rectangles of the sheet window's
// proportions), numbered, read back, changed and merged.
#include <gtest/gtest.h>

#include "host/rx/print.h"
#include "rgix/sheets/boundary_lines/dialogs/street_line_dlg.h"
#include "rgix/sheets/boundary_lines/tests/streets_fixture.h"

namespace {

using streettest::addBoundary;
using streettest::boundaryLines;
using streettest::box;
using streettest::erased;
using streettest::handle;
using streettest::lineOf;

// Runs the panel's operations on a dialog object that is never opened and reads the polylines back
// from the drawing. Operations that pick or trace take their input from ScriptedAnswers; the
// others get vertices and bulges directly. m_boundaryIds names the lines made, and lineOf shows
// what they became. Road lines, type 0, take their proportions from the stored sheet parameters,
// so tests that expect them from a selection or a drop call storeSheetParameters first.
AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(n);
  return bulges;
}

class BoundaryLines : public streettest::StreetsTest {
 protected:
  rgix::CStreetLineDlg panel;  // its operations, without a window
};

// One side of the outline is kept and the other enlarged to the window's ratio. For a 2:1 window,
// 300 x 100 keeps its width and becomes 150 high; 100 x 300 keeps its height and becomes 600 wide.
// A window without width or height gives no line.
TEST_F(BoundaryLines, ARoadLineIsTheSmallestRectangleOfTheWindowProportionsRoundTheOutline) {
  const struct {
    AcGePoint2d windowHigh;  // from (0, 0)
    AcGePoint3d outlineLow, outlineHigh;
    double width, height;  // 0: no line
  } cases[] = {
      {{400, 200}, {0, 0, 0}, {300, 100, 0}, 300, 150},
      {{400, 200}, {0, 0, 0}, {100, 300, 0}, 600, 300},
      {{400, 200}, {-40, 10, 0}, {360, 210, 0}, 400, 200},
      {{0, 200}, {0, 0, 0}, {300, 100, 0}, 0, 0},
      {{400, 0}, {0, 0, 0}, {300, 100, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    TestDrawing fresh;
    rgix::CStreetLineDlg dlg;
    EXPECT_EQ(dlg.FitWindowRectangle(0, {0, 0}, c.windowHigh, c.outlineLow, c.outlineHigh),
              c.width > 0 ? 1 : 0);
    ASSERT_EQ(dlg.m_boundaryIds.length(), c.width > 0 ? 1 : 0);
    if (c.width == 0) continue;
    const auto [low, high] = box(lineOf(dlg.m_boundaryIds[0]));
    EXPECT_NEAR(high.x - low.x, c.width, 1e-9);
    EXPECT_NEAR(high.y - low.y, c.height, 1e-9);
    // The rectangle grows evenly about the outline's centre, which is (160, 110) in the third
    // case.
    const AcGePoint3d centre = c.outlineLow + (c.outlineHigh - c.outlineLow) / 2;
    EXPECT_TRUE((low + (high - low) / 2).isEqualTo({centre.x, centre.y}));
  }
}

// Type 7 is drawn in the colour of type 2, yet its own number is stored as the text.
TEST_F(BoundaryLines, ALineIsClosedEightWideOnTheBoundaryLayerColouredByItsType) {
  const struct {
    int type;
    int colour;
    const wchar_t* text;
  } cases[] = {{0, 1, L"0"}, {1, 6, L"1"}, {2, 5, L"2"}, {7, 5, L"7"}};
  panel.m_sheetNumber = L"A3";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_EQ(panel.CreateBoundaryLine(c.type, landtest::rectangle(0, 0, 10, 20), zeros(4)), 1);
    const streettest::Line line = lineOf(panel.m_boundaryIds.last());
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.type, c.text);
    EXPECT_EQ(line.code, L"A3");
    EXPECT_EQ(line.width, 8);
    EXPECT_TRUE(line.closed);
    EXPECT_EQ(line.vertices.length(), 4);
    EXPECT_EQ(line.layer, M_GetLayerText(L"TX-LIN", 0));
  }
  EXPECT_EQ(panel.m_boundaryIds.length(), 4);
}

// AddTracedBoundary with type 0 stays silent although no sheet parameters are stored, so the
// outline is judged first; with a valid outline the same call asks for them in a message.
TEST_F(BoundaryLines, InvalidOutlinesDrawNothingAndSayNothing) {
  // The sides (0, 0) to (10, 10) and (10, 0) to (0, 10) cross at (5, 5).
  const AcGePoint2dArray bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  const AcGePoint2dArray twoPoints = {{0, 0}, {10, 10}};
  const AcGePoint2dArray square = landtest::rectangle(0, 0, 10, 10);
  CapturedOutput out;
  EXPECT_EQ(panel.CreateBoundaryLine(1, bowTie, zeros(4)), 0);
  EXPECT_EQ(panel.CreateBoundaryLine(1, twoPoints, zeros(2)), 0);
  // Each vertex needs its bulge: three for four corners are refused.
  EXPECT_EQ(panel.CreateBoundaryLine(1, square, zeros(3)), 0);
  EXPECT_EQ(panel.AddTracedBoundary(0, twoPoints, zeros(2)), 0);
  EXPECT_TRUE(boundaryLines().empty());
  EXPECT_TRUE(panel.m_boundaryIds.isEmpty());
  EXPECT_EQ(out.text(), L"");
}

TEST_F(BoundaryLines, RepeatedAndCollinearVerticesAreDropped) {
  // (5, 0) lies on a straight side, the second (10, 10) repeats its neighbour and the last (0, 0)
  // repeats the start, so four of the seven vertices remain.
  const AcGePoint2dArray square = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}};
  ASSERT_EQ(panel.CreateBoundaryLine(2, square, zeros(square.length())), 1);
  EXPECT_EQ(lineOf(panel.m_boundaryIds[0]).vertices.length(), 4);
}

TEST_F(BoundaryLines, ARoadLineWithoutSheetParametersSaysSo) {
  CapturedOutput out;
  EXPECT_EQ(panel.AddTracedBoundary(0, landtest::rectangle(0, 0, 10, 10), zeros(4)), 0);
  EXPECT_EQ(out.text(), L"\n请先用\"图则参数\"命令设置图则相关参数!");
  EXPECT_TRUE(boundaryLines().empty());
}

// Three polylines become types 0, 2 and 1 in selection order, two become 0 and 1. One or four take
// the panel's type instead, here 2. New lines replace the sources, which are erased.
TEST_F(BoundaryLines, SelectedPolylinesTakeTheirTypeFromTheirPlaceInTheSelection) {
  storeSheetParameters();
  const struct {
    int count;
    std::vector<const wchar_t*> types;
  } cases[] = {
      {3, {L"0", L"2", L"1"}},
      {2, {L"0", L"1"}},
      {1, {L"2"}},
      {4, {L"2", L"2", L"2", L"2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    rgix::CStreetLineDlg dlg;
    dlg.m_boundaryType = 2;
    dlg.m_sheetNumber = L"5";
    std::vector<AcDbObjectId> sources;
    // Three polylines start at 9000 and the window spans 8990 to 9500, clear of the neighbouring
    // cases at 6000 and 12000, whose lines would otherwise be selected too.
    const double x = 3000 * c.count;  // apart from the lines of the cases before
    for (int i = 0; i < c.count; ++i)
      sources.push_back(sheettest::addRectangle(x + 100 * i, 0, x + 50 + 100 * i, 40));
    {
      ScriptedAnswers answers{streettest::window(x - 10, -10, x + 500, 50),
                              L""};  // in drawing order
      dlg.BoundariesFromPolylines();
    }
    ASSERT_EQ(dlg.m_boundaryIds.length(), c.count);
    for (int i = 0; i < c.count; ++i) {
      const streettest::Line line = lineOf(dlg.m_boundaryIds[i]);
      EXPECT_EQ(line.type, c.types[i]) << i;
      EXPECT_EQ(line.code, L"5");
      EXPECT_TRUE(erased(sources[i]));
      if (line.type != L"0") continue;
      // Around 50 x 40 with the main window's 280 : 277.
      const auto [low, high] = box(line);
      EXPECT_NEAR(high.x - low.x, 50, 1e-9);
      // 50 / 40 is wider than 280 / 277, so the width stays and the height grows to about 49.46.
      EXPECT_NEAR(high.y - low.y, 50 * 277.0 / 280, 1e-9);
    }
  }
}

// The line picked first passes on its number, type, colour and width; both sources go, and the id
// list holds just the new line.
TEST_F(BoundaryLines, MergedLinesBecomeOneStraightOutlineNumberedAsTheFirstPicked) {
  const AcDbObjectId three = addBoundary(L"3", L"1", 0, 0, 100, 100);
  const AcDbObjectId four = addBoundary(L"4", L"0", 50, 50, 150, 150);
  {
    Opened<AcDbPolyline> first(three, AcDb::kForWrite);
    first->setColorIndex(6);
    first->setConstantWidth(8);
  }
  {
    ScriptedAnswers answers{handle(three), handle(four), L""};
    panel.MergeBoundaries();
  }
  EXPECT_TRUE(erased(three));
  EXPECT_TRUE(erased(four));
  const std::vector<AcDbObjectId> left = boundaryLines();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(panel.m_boundaryIds, AcDbObjectIdArray{left[0]});
  const streettest::Line merged = lineOf(left[0]);
  EXPECT_EQ(merged.code, L"3");
  EXPECT_EQ(merged.type, L"1");
  EXPECT_EQ(merged.colour, 6);
  EXPECT_EQ(merged.width, 8);
  EXPECT_TRUE(merged.closed);
  // Each square keeps three corners, and the sides cross at (100, 50) and (50, 100), which makes
  // eight; the corners (50, 50) and (100, 100) fall inside the union.
  EXPECT_EQ(merged.vertices.length(), 8);
  for (double bulge : merged.bulges) EXPECT_EQ(bulge, 0);
  EXPECT_NEAR(merged.area, 2 * 100 * 100 - 50 * 50, 1e-6);
}

// The second rectangle has a sheet number but lies on layer 0, so it doesn't count and one line is
// too few to merge. boundaryLines goes by number and not by layer, hence two at the end.
TEST_F(BoundaryLines, MergingNeedsTwoLinesOnTheBoundaryLayer) {
  const AcDbObjectId line = addBoundary(L"3", L"1", 0, 0, 100, 100);
  const AcDbObjectId other =
      sheettest::addRectangle(50, 50, 150, 150, L"0", {{L"StreetCode", L"4"}});
  {
    ScriptedAnswers answers{handle(line), handle(other), L""};
    panel.MergeBoundaries();
  }
  EXPECT_FALSE(erased(line));
  EXPECT_FALSE(erased(other));
  EXPECT_EQ(boundaryLines().size(), 2u);
}

// An empty or non-numeric text steps up to 1 as if it were 0, and stepping down stops at 1.
TEST_F(BoundaryLines, SheetNumbersStepByOneNeverBelowOne) {
  const struct {
    const wchar_t* number;
    bool next;
    const wchar_t* stepped;
  } cases[] = {
      {L"1", false, L"1"}, {L"", true, L"1"},  {L"7", true, L"8"},
      {L"7", false, L"6"}, {L"x", true, L"1"}, {L"0", false, L"1"},
  };
  for (const auto& c : cases) {
    panel.m_sheetNumber = c.number;
    c.next ? panel.NextSheetNumber() : panel.PreviousSheetNumber();
    EXPECT_EQ(panel.m_sheetNumber, c.stepped) << CString(c.number).str().c_str() << c.next;
  }
}

// At scale 500 the 280 x 277 window covers 280 * 500 / 1000 = 140 by 138.5 drawing units. The
// point becomes its centre, so the corners lie 70 and 69.25 away.
TEST_F(BoundaryLines, ARoadFrameAtAScaleIsDroppedWhereThePointIsAndTheDragLeavesNothing) {
  storeSheetParameters();
  panel.m_sheetNumber = L"2";
  // Counts are compared with this starting number, so polylines that came with the plan don't
  // matter. One more afterwards means that the dragged frame was not left beside the final one.
  const size_t before = sheettest::entitiesOf<AcDbPolyline>().size();
  {
    ScriptedAnswers answers{L"500", L"100,100"};
    panel.DrawBoundary();
  }
  EXPECT_EQ(panel.m_scale, 500);
  ASSERT_EQ(panel.m_boundaryIds.length(), 1);
  const streettest::Line frame = lineOf(panel.m_boundaryIds[0]);
  EXPECT_EQ(frame.type, L"0");
  EXPECT_EQ(frame.code, L"2");
  const auto [low, high] = box(frame);
  EXPECT_TRUE(low.isEqualTo({100 - 70, 100 - 69.25})) << low.x << "," << low.y;
  EXPECT_TRUE(high.isEqualTo({100 + 70, 100 + 69.25})) << high.x << "," << high.y;
  EXPECT_EQ(sheettest::entitiesOf<AcDbPolyline>().size(), before + 1);
  // Enter keeps the scale; a cancelled drop draws nothing and takes the dragged frame away.
  {
    ScriptedAnswers answers{L"", L"*cancel*"};
    panel.DrawBoundary();
  }
  EXPECT_EQ(panel.m_scale, 500);
  EXPECT_EQ(panel.m_boundaryIds.length(), 1);
  EXPECT_EQ(sheettest::entitiesOf<AcDbPolyline>().size(), before + 1);
  {
    ScriptedAnswers answers{L"0"};
    panel.DrawBoundary();
  }
  EXPECT_EQ(sheettest::entitiesOf<AcDbPolyline>().size(), before + 1);
}

TEST_F(BoundaryLines, OtherTypesAreTracedAsPicked) {
  panel.m_boundaryType = 1;
  {
    // C closes the outline, so three points give three vertices and the first is not stored again.
    // Type 1 needs no sheet parameters.
    ScriptedAnswers answers{L"0,0", L"30,0", L"30,20", L"C"};
    panel.DrawBoundary();
  }
  ASSERT_EQ(panel.m_boundaryIds.length(), 1);
  const streettest::Line traced = lineOf(panel.m_boundaryIds[0]);
  EXPECT_EQ(traced.type, L"1");
  EXPECT_EQ(traced.vertices.length(), 3);
}

TEST_F(BoundaryLines, ChangingAPickedLineMovesItToTheBoundaryLayerAndReadingGivesItBack) {
  M_MakeLayer(L"其它", 3, false);
  const AcDbObjectId line = sheettest::addRectangle(0, 0, 10, 10, L"其它");
  panel.m_sheetNumber = L"5";
  panel.m_boundaryType = 1;
  {
    CapturedOutput out;
    ScriptedAnswers answers{handle(line)};
    panel.WriteBoundary();
    EXPECT_TRUE(out.text().ends_with(L"\n1 found\n修改完成!"));
  }
  const streettest::Line changed = lineOf(line);
  EXPECT_EQ(changed.layer, M_GetLayerText(L"TX-LIN", 0));
  EXPECT_EQ(changed.width, 8);
  EXPECT_EQ(changed.colour, 6);
  EXPECT_EQ(changed.code, L"5");
  EXPECT_EQ(changed.type, L"1");

  // This line has a number but no StreetType. The panel still holds type 1 from above, so 0
  // afterwards shows that a missing type is read as 0 and not left as it was.
  const AcDbObjectId numberOnly =
      sheettest::addRectangle(20, 0, 30, 10, L"0", {{L"StreetCode", L"9"}});
  {
    ScriptedAnswers answers{handle(numberOnly)};
    panel.ReadBoundary();
  }
  EXPECT_EQ(panel.m_sheetNumber, L"9");
  EXPECT_EQ(panel.m_boundaryType, 0);
  {
    ScriptedAnswers answers{L"*cancel*"};
    panel.ReadBoundary();
  }
  EXPECT_EQ(panel.m_sheetNumber, L"9");
  {
    ScriptedAnswers answers{handle(line)};
    panel.ReadBoundary();
  }
  EXPECT_EQ(panel.m_sheetNumber, L"5");
  EXPECT_EQ(panel.m_boundaryType, 1);
}

}  // namespace
