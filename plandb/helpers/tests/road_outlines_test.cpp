#include "plandb/helpers/road_outlines.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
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
  M_SetSysVar(L"OSMODE", 7);
  {
    CapturedOutput out;
    ScriptedAnswers answers{L"*cancel*"};
    AcDbObjectIdArray ids;
    ads_name polyline;
    EXPECT_EQ(M_GetMulCurParms(L"\n选择道路中线:", L"", ids, polyline), 0);
    EXPECT_NE(out.text().find(L"\n输入起点:"), std::wstring::npos);
  }
  int osmode = 0;
  M_GetSysVar(L"OSMODE", osmode);
  EXPECT_EQ(osmode, 7);
}

}  // namespace
