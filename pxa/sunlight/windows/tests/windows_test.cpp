// Window markers placed on walls, their numbers, and the table of their sunlight.
#include <gtest/gtest.h>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/casters/tests/sunlight_drawing.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"
#include "pxa/sunlight/windows/window_placement.h"
#include "pxa/sunlight/windows/window_table.h"

namespace pxa {
namespace {

// The fixture's house is a closed 10 by 8 rectangle drawn counterclockwise with a thickness of 18.
// Along each wall in drawing order the interior therefore lies on the left, which the expected
// corner and label positions below depend on. The house is handed straight to the functions under
// test and is not itself put into the drawing.
class Windows : public SunlightDrawing {
 protected:
  Windows() {
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
    for (int i = 0; i < 4; ++i) house.addVertexAt(i, corners[i]);
    house.setClosed(true);
    house.setThickness(18);
  }
  // Walks model space and keeps the ids that open as the wanted class. The ids come back in the
  // order the space lists them, which the first test uses to match a solid to its floor.
  template <class Entity>
  std::vector<AcDbObjectId> of() {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<Entity>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }

  const CString layer = buildingLayer();
  AcDbPolyline house;
};

// The pick projects to (3,0), which is 3 from one end of the bottom wall and 7 from the other, so
// the wall runs from (0,0). With distance 2 and width 1.8 the markers span x from 2.0 to 3.8.
TEST_F(Windows, TheStackOfTheFirstPlacement) {
  AcGePoint3d start, end;
  ASSERT_TRUE(WallNearPick(house, {3, 0.1, 0}, start, end));
  EXPECT_EQ(start, AcGePoint3d(0, 0, 0));
  ASSERT_TRUE(MakeWindowStack(layer, house, 2.0, start, end, WindowParameters{}));
  const std::vector<AcDbObjectId> solids = of<AcDbSolid>();
  ASSERT_EQ(solids.size(), 6u);
  for (int floor = 1; floor <= 6; ++floor) {
    Opened<AcDbSolid> solid(solids[floor - 1], AcDb::kForRead);
    const double z = 0.8 + 3 * (floor - 1);
    AcGePoint3d c0, c1, c2;
    solid->getPointAt(0, c0);
    solid->getPointAt(1, c1);
    solid->getPointAt(2, c2);
    // Corners 0 and 1 lie on the outer side of the wall and corner 2 on the inner side, straight
    // across from corner 0.
    EXPECT_TRUE(c0.isEqualTo({2.0, -0.2, z})) << floor;
    EXPECT_TRUE(c1.isEqualTo({3.8, -0.2, z})) << floor;
    EXPECT_TRUE(c2.isEqualTo({2.0, 0.2, z})) << floor;
    EXPECT_EQ(solid->thickness(), 1.5);
    EXPECT_EQ(solid->colorIndex(), 1);
    CString number, stored;
    EXPECT_TRUE(M_GetXdata(solid.get(), L"itemnum", number));
    EXPECT_TRUE(M_GetXdata(solid.get(), L"floor", stored));
    EXPECT_EQ(number, L"1");
    EXPECT_EQ(stored, CString(std::to_wstring(floor).c_str()));
  }
  Opened<AcDbText> label(of<AcDbText>()[0], AcDb::kForRead);
  EXPECT_EQ(std::wstring(label->textString()), L"C1");
  // The label is centred on the window, 2.0 + 1.8 / 2 = 2.9, and stands 1.0 outside the wall at
  // the height of the first floor's marker.
  EXPECT_TRUE(label->alignmentPoint().isEqualTo({2.9, -1.0, 0.8}));
}

TEST_F(Windows, APickNearTheFarEndAndAnArcAlongItsChord) {
  AcGePoint3d start, end;
  ASSERT_TRUE(WallNearPick(house, {9, -0.1, 0}, start, end));
  EXPECT_EQ(start, AcGePoint3d(10, 0, 0));
  EXPECT_EQ(end, AcGePoint3d(0, 0, 0));

  AcDbPolyline rounded;  // a half disc: its arc bulges below the chord from (10,0) to (0,0)
  // A bulge of 1 is a counterclockwise half circle, here with centre (5,0) and radius 5, so the
  // pick at (5,-5.2) has its closest point at (5,-5) on the arc.
  rounded.addVertexAt(0, {0, 0}, 1);
  rounded.addVertexAt(1, {10, 0});
  rounded.setClosed(true);
  ASSERT_TRUE(WallNearPick(rounded, {5, -5.2, 0}, start, end));
  ASSERT_TRUE(MakeWindowStack(layer, rounded, 1.0, start, end, WindowParameters{}));
  Opened<AcDbSolid> solid(of<AcDbSolid>()[0], AcDb::kForRead);
  AcGePoint3d c0, c1;
  solid->getPointAt(0, c0);
  solid->getPointAt(1, c1);
  EXPECT_NEAR(c0.y, c1.y, 1e-9) << "along the chord";
  // That closest point is equally far from both ends, so the direction of the wall is left open
  // and only the width is compared.
  EXPECT_NEAR(std::abs(c1.x - c0.x), 1.8, 1e-9);
}

// The function gives the largest number in use, not the next free one: 0 in an empty drawing and 2
// after two stacks. Once stack 2 is erased it falls to 1, so the following placement would take 2
// again.
TEST_F(Windows, NumbersGrowAndComeBackAfterErasing) {
  AcGePoint3d start, end;
  ASSERT_TRUE(WallNearPick(house, {3, 0, 0}, start, end));
  EXPECT_EQ(NextWindowNumber(layer), 0);
  MakeWindowStack(layer, house, 1, start, end, WindowParameters{});
  MakeWindowStack(layer, house, 5, start, end, WindowParameters{});
  EXPECT_EQ(NextWindowNumber(layer), 2);
  for (AcDbObjectId id : of<AcDbSolid>()) {
    Opened<AcDbSolid> solid(id, AcDb::kForWrite);
    CString number;
    M_GetXdata(solid.get(), L"itemnum", number);
    if (number == L"2") solid->erase();
  }
  EXPECT_EQ(NextWindowNumber(layer), 1);
}

TEST_F(Windows, TableRowsByWindowAndFloor) {
  SunCasterPoints points;
  SunCasters casters;
  ASSERT_TRUE(AddSunCaster(&house, points, casters));
  // The ids are given out of order on purpose. Their sort keys are 2001, 1002 and 1001, so the
  // rows come out as the third, second and first window.
  const std::vector<WindowId> ids{{2, 1}, {1, 2}, {1, 1}};
  std::vector<AcGePoint3d> ends;
  for (int w = 0; w < 3; ++w) {
    ends.push_back({50.0 + w, -50, 0.8 + w});
    ends.push_back({51.0 + w, -50, 0.8 + w});
  }
  const CStringArray cells = WindowCells(panel(), points, casters, ends, ids);
  // Four heads and three rows of four cells make 16.
  ASSERT_EQ(cells.GetSize(), 16);
  EXPECT_EQ(cells[0], L"窗户编号");
  EXPECT_EQ(cells[3], L"右端日照时间");
  EXPECT_EQ(cells[4], L"C1-1");
  // Window C1-1 is the third one given, w = 2, so its sill is 0.8 + 2 = 2.80.
  EXPECT_EQ(cells[5], L"2.80");
  EXPECT_EQ(cells[6], L"6:00");
  EXPECT_EQ(cells[8], L"C1-2");
  EXPECT_EQ(cells[12], L"C2-1");
  ends.pop_back();
  EXPECT_EQ(WindowCells(panel(), points, casters, ends, ids).GetSize(), 0) << "ends and ids differ";
}

TEST_F(Windows, TheLongestModeAndTheTitle) {
  panel().m_bLongest = 1;
  // A longest run of 0 works out as 20 * (0 - 1) = -20 minutes and is clamped to 0:00.
  EXPECT_EQ(WindowEndText(panel(), {-1, 0, 0}, 20, std::vector<double>(8, 0.0)),
            L"0:00(0:00-0:00)");
  // Nineteen lit positions 20 minutes apart span 18 steps, which is 360 minutes.
  EXPECT_EQ(WindowEndText(panel(), {18, 19, 0}, 20, {9, 0, 15, 0, 0, 0, 0, 0}),
            L"6:00(9:00-15:00)");
  EXPECT_EQ(WindowTableTitle(panel()), L"窗日照分析表(真太阳时)");
  panel().m_bTrueSolar = 0;
  EXPECT_EQ(WindowTableTitle(panel()), L"窗日照分析表(北京时间)");
}

TEST_F(Windows, AnalysedIntoATable) {
  AcGePoint3d start, end;
  ASSERT_TRUE(WallNearPick(house, {3, 0, 0}, start, end));
  MakeWindowStack(layer, house, 2, start, end, WindowParameters{});
  auto* outline = static_cast<AcDbPolyline*>(house.clone());
  outline->setLayer(layer);
  add(outline);
  // A solid on the right layer but without xdata passes the selection filter and has to be dropped
  // afterwards.
  auto* bare = new AcDbSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  bare->setLayer(layer);
  add(bare);
  // The last answer is the table's insertion point; those before it go to the selections.
  run(&WindowSunlight, {L"ALL", L"", L"", L"30,30"});
  const std::vector<AcDbObjectId> sheets = of<AcdbPxaSheet>();
  ASSERT_EQ(sheets.size(), 1u);
  Opened<AcdbPxaSheet> sheet(sheets[0], AcDb::kForRead);
  EXPECT_EQ(sheet->layerName(), L"RZ-日照分析");
  wchar_t* text = nullptr;
  sheet->getGridText(6, 0, text);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::wstring(text), L"C1-6") << "six floors, the bare solid left out";
  // The text handed out by getGridText belongs to the caller.
  delete[] text;
}

}  // namespace
}  // namespace pxa
