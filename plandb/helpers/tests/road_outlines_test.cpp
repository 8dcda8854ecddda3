#include "plandb/helpers/road_outlines.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/drawing_modes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"

namespace {

class RoadOutlines : public ::testing::Test {
 protected:
  // A centre line with its red-line width, when one is given.
  AcDbObjectId road(double x1, double y1, double x2, double y2, const wchar_t* width = nullptr) {
    auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
    AcDbObjectId id;
    M_Append(line, id);
    if (width) M_AddXdata(line, L"RD-HXK", width);
    line->close();
    return id;
  }
  int entityCount() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    int live = 0;
    for (AcDbObjectId id : space->entityIds()) live += id.isErased() ? 0 : 1;
    return live;
  }
  struct ChainPick {
    int result = 0;
    AcDbObjectIdArray ids;
    ads_name polyline{};
    std::wstring text;  // what was printed
  };
  // The chain pick of road centre lines on the answers, checked to give back the drawing modes.
  static ChainPick pickChain(std::initializer_list<std::wstring> answers) {
    drawingmodes::set();
    ChainPick pick;
    {
      CapturedOutput out;
      ScriptedAnswers scripted(answers);
      pick.result = M_GetMulCurParms(L"\n选择道路中线:", L"", pick.ids, pick.polyline);
      pick.text = out.text();
    }
    EXPECT_EQ(drawingmodes::now(), drawingmodes::kSet);
    return pick;
  }
  TestDrawing drawing;
};

TEST_F(RoadOutlines, FourCrossingCentreLinesGiveTheGreenBlockOutline) {
  AcArray<AcDbObjectId> roads;
  roads.append(road(-10, 0, 110, 0));
  roads.append(road(100, -10, 100, 60));
  roads.append(road(110, 50, -10, 50));
  roads.append(road(0, 60, 0, -10));
  ads_name name;
  double area = -1;
  ASSERT_EQ(M_GetLinkPline(roads, 0, name, area), 1);
  EXPECT_EQ(area, 0);  // no area asked for
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  Opened<AcDbPolyline> outline(id, AcDb::kForRead);
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->colorIndex(), 3);
  EXPECT_FALSE(outline->isClosed());
  std::vector<std::pair<double, double>> corners;
  for (unsigned i = 0; i < outline->numVerts(); ++i) {
    AcGePoint2d p;
    outline->getPointAt(i, p);
    if (corners.empty() || corners.back() != std::make_pair(p.x, p.y))
      corners.emplace_back(p.x, p.y);
  }
  EXPECT_EQ(corners,
            (std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}));
}

TEST_F(RoadOutlines, RoadAreaIsHalfTheWidthAlongLessTheCornerTriangle) {
  struct Case {
    const wchar_t* across;  // width of the road before
    const wchar_t* along;   // width of the road measured
    double area;
  } cases[] = {
      {L"40", L"30", 30 * 0.5 * 50 - 150},  // corner 40 x 30 x 1 x 0.125
      {L"40", nullptr, 0},
      {L"40", L"15", 0},  // below 20 counts as no width
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    const AcDbObjectId before = road(-100, 0, 100, 0, c.across);
    const AcDbObjectId current = road(0, -100, 0, 100, c.along);
    const AcDbObjectId after = road(-100, 50, 100, 50);
    AcArray<AcGePoint2d> points;
    AcArray<double> bulges;
    double area = -1;
    ASSERT_EQ(M_OpenMyObj(before, current, after, points, bulges, area, 1), 1);
    EXPECT_NEAR(area, c.area, 1e-9);
    ASSERT_GE(points.length(), 2);
    EXPECT_TRUE(points.first().isEqualTo(AcGePoint2d(0, 0)));
    EXPECT_TRUE(points.last().isEqualTo(AcGePoint2d(0, 50)));
    double untouched = 7;
    EXPECT_EQ(M_OpenMyObj(before, current, after, points, bulges, untouched, 0), 0);
    EXPECT_EQ(untouched, 7);
  }
}

TEST_F(RoadOutlines, ChainPickCancelledAtTheStartRestoresTheModes) {
  const ChainPick pick = pickChain({L"*cancel*"});
  EXPECT_EQ(pick.result, 0);
  EXPECT_EQ(pick.text.rfind(L"\n输入起点:", 0), 0u);
  EXPECT_EQ(entityCount(), 0);
}

TEST_F(RoadOutlines, ChainPickJoinsThePickedRoadsBetweenTheStartAndTheEnd) {
  // Two roads meeting at their ends, taken from a start on the first to an end on the second.
  const AcDbObjectId first = road(0, 0, 100, 0);
  const AcDbObjectId second = road(100, 0, 100, 100);
  const ChainPick pick = pickChain({L"10,0", L"30,0", L"100,20", L"", L"100,90"});
  ASSERT_EQ(pick.result, 1) << pick.text;
  ASSERT_EQ(pick.ids.length(), 2);
  EXPECT_EQ(pick.ids[0], first);
  EXPECT_EQ(pick.ids[1], second);
  EXPECT_EQ(entityCount(), 3);  // the roads and the outline: no anchor line stays
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, pick.polyline), Acad::eOk);
  Opened<AcDbPolyline> outline(id, AcDb::kForRead);
  ASSERT_TRUE(outline);
  // The corners, leaving out the anchors' ten-thousandths.
  std::vector<std::pair<double, double>> corners;
  for (unsigned i = 0; i < outline->numVerts(); ++i) {
    AcGePoint2d p;
    outline->getPointAt(i, p);
    const std::pair<double, double> rounded(std::round(p.x * 100) / 100,
                                            std::round(p.y * 100) / 100);
    if (corners.empty() || corners.back() != rounded) corners.push_back(rounded);
  }
  EXPECT_EQ(corners,
            (std::vector<std::pair<double, double>>{{10, 0}, {100, 0}, {100, 90}, {10, 0}}));
  for (const wchar_t* prompt : {L"\n输入起点:", L"\n选择道路中线:", L"\n输入终点:"})
    EXPECT_NE(pick.text.find(prompt), std::wstring::npos) << prompt;
}

TEST_F(RoadOutlines, ChainPickWithoutAnEndAnchorLeavesNoStartAnchor) {
  // The last road picked has no length, so no line can stand at right angles to it.
  road(0, 0, 100, 0);
  road(100, 50, 100, 50);
  const ChainPick pick = pickChain({L"10,0", L"30,0", L"c 99,49 101,51", L"", L"100,50"});
  EXPECT_EQ(pick.result, 0) << pick.text;
  EXPECT_TRUE(pick.ids.isEmpty());
  EXPECT_EQ(entityCount(), 2);
}

}  // namespace
