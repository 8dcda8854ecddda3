// What a main plan-sheet block hides, the sheet grid and the hidden-object marks.
#include <gtest/gtest.h>

#include "host/db/line.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/tests/blocks_fixture.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using blocktest::addLine;
using sheettest::makeLayer;

// The four corners counter-clockwise from the lower left; the first is not repeated at the end.
AcGePoint2dArray square(double x0, double y0, double x1, double y1) {
  AcGePoint2dArray points;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
    points.append(AcGePoint2d(x, y));
  return points;
}

TEST(HiddenObjects, WhatCrossesTheWindowButNotTheLandOnShownLayersIsHidden) {
  TestDrawing drawing;
  // Window (0,0)-(100,100), land (20,20)-(80,80). "A1" is hidden in land viewports; "A#" would
  // match "A1" as a wildcard pattern.
  makeLayer(L"A#");
  const AcDbObjectId hiddenLayer = makeLayer(L"A1");
  // Its x stays between 5 and 10, left of the land's edge at 20, so this is the one line that
  // meets every condition for hiding.
  const AcDbObjectId outside = addLine(5, 5, 10, 50, L"A#");       // in the window only
  const AcDbObjectId across = addLine(5, 50, 50, 50, L"A#");       // window and land
  const AcDbObjectId inside = addLine(30, 30, 60, 60, L"A#");      // inside the land
  const AcDbObjectId unshown = addLine(5, 90, 10, 95, L"A1");      // a layer hidden in land
  const AcDbObjectId beyond = addLine(500, 500, 510, 510, L"A#");  // outside the window
  rgix::CPxaVport maker;
  // GetHideObjs reads the land viewports' hidden layers from this member, so it has to be filled
  // before the call.
  maker.landHideLays.append(hiddenLayer);
  AcDbObjectIdArray hidden;
  EXPECT_EQ(maker.GetHideObjs(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0),
                              square(20, 20, 80, 80), hidden),
            1);
  EXPECT_TRUE(hidden.contains(outside));
  for (AcDbObjectId kept : {across, inside, unshown, beyond}) EXPECT_FALSE(hidden.contains(kept));

  // Without a land boundary everything crossing the window on shown layers is hidden.
  AcDbObjectIdArray all;
  // An empty outline spares nothing: outside, across and inside make the three. The line on A1
  // still drops out by its layer, and the one at (500,500) by the window.
  maker.GetHideObjs(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0), AcGePoint2dArray(), all);
  EXPECT_EQ(all.length(), 3);
  EXPECT_FALSE(all.contains(unshown));
}

TEST(HiddenObjects, AnOutlineOfTwoPointsSelectsNothing) {
  TestDrawing drawing;
  addLine(0, 0, 10, 10, L"0");
  rgix::CPxaVport maker;
  // As opposite corners of a box these points would enclose the line, so a result of 0 shows that
  // they are not taken as one.
  AcGePoint2dArray two;
  two.append(AcGePoint2d(-1, -1));
  two.append(AcGePoint2d(20, 20));
  AcDbObjectIdArray ids;
  EXPECT_EQ(maker.SelectCrossing(two, ids), 0);
  EXPECT_TRUE(ids.isEmpty());
}

TEST(SheetGrid, SheetsFillRowsOfFiveUpwardWithTheGap) {
  rgix::CPxaVport maker;
  // The page is 420 x 297 and the steps are 470 and 347, a gap of 50 both ways. Sheet 4 ends the
  // first row at x = 10 + 4 * 470 = 1890; sheet 5 starts the next at x = 10, y = 20 + 347 = 367.
  maker.pageMin.set(1000, 1000, 0);
  maker.pageMax.set(1420, 1297, 0);
  maker.basePt.set(10, 20, 0);
  struct Case {
    int k;
    double x, y;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 10, 20}, {4, 10 + 4 * 470, 20}, {5, 10, 20 + 347}, {10, 10, 20 + 2 * 347}}) {
    const AcGePoint3d cell = maker.SheetCell(c.k);
    EXPECT_DOUBLE_EQ(cell.x, c.x) << c.k;
    EXPECT_DOUBLE_EQ(cell.y, c.y) << c.k;
  }
}

TEST(HiddenObjectMarks, OneTextPerSheetAndClearingRemovesTheApplicationOnly) {
  TestDrawing drawing;
  const AcDbObjectId twice = addLine(0, 0, 1, 1, L"0");
  const AcDbObjectId once = addLine(0, 0, 2, 2, L"0");
  const AcDbObjectId plain = addLine(0, 0, 3, 3, L"0");
  rgix::CPxaVport maker;
  {
    Opened<AcDbEntity> entity(twice, AcDb::kForWrite);
    // Xdata of another application, there to show that marking and clearing leave it alone.
    M_AddXdata(entity.get(), L"OTHER", L"kept");
    EXPECT_EQ(maker.AddMark(entity.get(), L"3"), 1);
    EXPECT_EQ(maker.AddMark(entity.get(), L"12"), 1);
    Opened<AcDbEntity> other(once, AcDb::kForWrite);
    EXPECT_EQ(maker.AddMark(other.get(), L"3"), 1);
  }
  // Both marks are kept, in the order they were added. The braces above have closed the entities,
  // which marksOf opens again for reading.
  const CStringArray texts = blocktest::marksOf(twice);
  ASSERT_EQ(texts.GetSize(), 2);
  EXPECT_EQ(texts[0], L"3");
  EXPECT_EQ(texts[1], L"12");
  EXPECT_EQ(blocktest::marksOf(plain).GetSize(), 0);

  AcDbObjectIdArray ids;
  CStringArray all;
  // The two lists run side by side with one entry per mark, so the line with two marks appears
  // twice: 2 + 1 = 3. The unmarked line adds nothing.
  EXPECT_EQ(maker.GetMarks(ids, all), 1);
  EXPECT_EQ(ids.length(), 3);
  EXPECT_EQ(all.GetSize(), 3);

  maker.ClearMarks();
  EXPECT_EQ(blocktest::marksOf(twice).GetSize(), 0);
  EXPECT_EQ(sheettest::xdataOf(twice, L"OTHER"), L"kept");
  AcDbObjectIdArray none;
  CStringArray noTexts;
  // With no marks left the result is 0 instead of 1.
  EXPECT_EQ(maker.GetMarks(none, noTexts), 0);
}

TEST(HiddenObjectMarks, AddIdsKeepsEachIdOnce) {
  TestDrawing drawing;
  const AcDbObjectId a = addLine(0, 0, 1, 1, L"0"), b = addLine(0, 0, 2, 2, L"0");
  AcDbObjectIdArray list, more;
  list.append(a);
  more.append(b);
  more.append(a);
  more.append(b);
  // Both kinds of duplicate are covered: a is already in the list, and b comes twice in the ids to
  // add. The result is a and b.
  rgix::CPxaVport::AddIds(list, more);
  EXPECT_EQ(list.length(), 2);
}

}  // namespace
