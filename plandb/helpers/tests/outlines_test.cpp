#include "plandb/helpers/outlines.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

class Outlines : public ::testing::Test {
 protected:
  void TearDown() override { plandb::resetPathFlag(); }

  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    if (M_Append(entity, id)) entity->close();
    return id;
  }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  int entityCount() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    int live = 0;
    for (AcDbObjectId id : space->entityIds()) live += id.isErased() ? 0 : 1;
    return live;
  }
  static std::vector<std::pair<double, double>> xy(const AcGePoint2dArray& points) {
    std::vector<std::pair<double, double>> out;
    for (const AcGePoint2d& p : points)
      out.emplace_back(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6);
    return out;
  }

  TestDrawing drawing;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};

TEST_F(Outlines, TracedPointsCloseOnEnterAndLeaveNothing) {
  CapturedOutput out;
  ScriptedAnswers answers{L"0,0", L"10,0", L"10,10", L""};
  ASSERT_EQ(M_GetPlineByLineOut(points, bulges), 1);
  EXPECT_EQ(xy(points),
            (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
  EXPECT_EQ(entityCount(), 0);
  EXPECT_NE(out.text().find(L"\n指定第一点:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n指定下一点或[打开路径选择(P)/回退(U)/闭合(C)]:"),
            std::wstring::npos);
}

TEST_F(Outlines, EscapeAtTheFirstPointRestoresTheModes) {
  M_SetSysVar(L"OSMODE", 7);
  CapturedOutput out;
  ScriptedAnswers answers{L"*cancel*"};
  EXPECT_EQ(M_GetPlineByLineOut(points, bulges), 0);
  int osmode = 0;
  M_GetSysVar(L"OSMODE", osmode);
  EXPECT_EQ(osmode, 7);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(entityCount(), 0);
}

TEST_F(Outlines, EnterAtTheCurvePromptJoinsStraight) {
  line(0, 5, 10, 5);
  CapturedOutput out;
  ScriptedAnswers answers{L"0,0", L"P", L"10,0", L"", L""};
  ASSERT_EQ(M_GetPlineByLineOut(points, bulges), 1);
  EXPECT_EQ(xy(points), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {0, 0}}));
  EXPECT_NE(out.text().find(L"\n选择曲线路径<直线路径>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n指定下一点或[关闭路径选择(P)/回退(U)/闭合(C)]:"),
            std::wstring::npos);
  EXPECT_EQ(entityCount(), 1);
}

TEST_F(Outlines, UndoAfterAStepAlongACurveTakesOnlyItsLastVertex) {
  // The top half of the circle about (5, 0) as two quarter arcs from (10, 0) to (0, 0).
  auto* top = new AcDbPolyline;
  top->addVertexAt(0, AcGePoint2d(10, 0), std::tan(M_PI / 8));
  top->addVertexAt(1, AcGePoint2d(5, 5), std::tan(M_PI / 8));
  top->addVertexAt(2, AcGePoint2d(0, 0));
  add(top);
  CapturedOutput out;
  ScriptedAnswers answers{L"0,0", L"P", L"10,0", L"5,5", L"U", L""};
  ASSERT_EQ(M_GetPlineByLineOut(points, bulges), 1);
  // Along the top half to (10, 0), then (10, 0) undone: the trace ends at (5, 5).
  EXPECT_EQ(xy(points), (std::vector<std::pair<double, double>>{{0, 0}, {5, 5}, {0, 0}}));
  EXPECT_NEAR(bulges[0], -std::tan(M_PI / 8), 1e-9);
  EXPECT_EQ(entityCount(), 1);
}

TEST_F(Outlines, PointInsideARectangleGivesItsBoundary) {
  for (auto [x1, y1, x2, y2] : {std::tuple{0, 0, 10, 0}, std::tuple{10, 0, 10, 10},
                                std::tuple{10, 10, 0, 10}, std::tuple{0, 10, 0, 0}})
    line(x1, y1, x2, y2);
  M_SetSysVar(L"HPBOUND", 0);
  CapturedOutput out;
  ScriptedAnswers answers{L"5,5"};
  ASSERT_EQ(M_GetPlineByPt(points, bulges), 1) << out.text();
  EXPECT_EQ(points.length(), 5);
  EXPECT_TRUE(points.last().isEqualTo(points.first()));
  EXPECT_EQ(entityCount(), 4);
  int hpbound = 1;
  M_GetSysVar(L"HPBOUND", hpbound);
  EXPECT_EQ(hpbound, 0);
}

TEST_F(Outlines, CurvesPickedInOrderLinkIntoAClosedOutline) {
  struct Case {
    const char* what;
    std::vector<std::tuple<double, double, double, double>> lines;
    std::vector<std::wstring> picks;
    size_t count;
  } cases[] = {
      {"crossing at the corners",
       {{-2, 0, 12, 0}, {10, -2, 10, 12}, {12, 10, -2, 10}, {0, 12, 0, -2}},
       {L"5,0", L"10,5", L"5,10", L"0,5"},
       5},
      {"stopping short",
       {{0.5, 0, 9.5, 0}, {10, 0.5, 10, 9.5}, {9.5, 10, 0.5, 10}, {0, 9.5, 0, 0.5}},
       {L"5,0", L"10,5", L"5,10", L"0,5"},
       9},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    for (auto [x1, y1, x2, y2] : c.lines) line(x1, y1, x2, y2);
    CapturedOutput out;
    ScriptedAnswers answers{c.picks[0], c.picks[1], c.picks[2], c.picks[3], L""};
    AcGePoint2dArray linked;
    AcGeDoubleArray linkedBulges;
    ASSERT_EQ(M_GetLinkPlinePts(linked, linkedBulges), 1) << c.what;
    EXPECT_EQ(static_cast<size_t>(linked.length()), c.count) << c.what;
    EXPECT_TRUE(linked.last().isEqualTo(linked.first())) << c.what;
    if (c.count == 5)
      EXPECT_EQ(xy(linked), (std::vector<std::pair<double, double>>{
                                {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_NE(out.text().find(L"\n按次序选择曲线对象:"), std::wstring::npos);
  }
}

TEST_F(Outlines, ACircleAloneAndALensOfAnArcAndALine) {
  add(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 5));
  {
    CapturedOutput out;
    ScriptedAnswers answers{L"55,50", L""};
    ASSERT_EQ(M_GetLinkPlinePts(points, bulges), 1);
    EXPECT_EQ(points.length(), 5);
    EXPECT_DOUBLE_EQ(bulges[0], 0.41421356237309503);
  }
  // An arc over (0, 0)-(10, 0) rising to y = 5, cut by the line y = 2.
  add(new AcDbArc(AcGePoint3d(5, 0, 0), 5, 0, M_PI));
  line(-1, 2, 11, 2);
  CapturedOutput out;
  ScriptedAnswers answers{L"5,5", L"5,2", L""};
  AcGePoint2dArray lens;
  AcGeDoubleArray lensBulges;
  ASSERT_EQ(M_GetLinkPlinePts(lens, lensBulges), 1);
  ASSERT_GE(lens.length(), 3);
  EXPECT_TRUE(lens.last().isEqualTo(lens.first()));
  for (const AcGePoint2d& p : lens) EXPECT_GE(p.y, 2 - 1e-9);
}

TEST_F(Outlines, PolylineVerticesAndPartsOfAPolyline) {
  auto* open = new AcDbPolyline;
  open->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  open->addVertexAt(1, AcGePoint2d(10, 0), 0);
  open->addVertexAt(2, AcGePoint2d(10, 10), 0);
  const AcDbObjectId id = add(open);
  ads_name name;
  acdbGetAdsName(name, id);
  ASSERT_EQ(M_GetPlineByPline(name, points, bulges), 1);
  EXPECT_EQ(points.length(), 4);
  EXPECT_TRUE(points[3].isEqualTo(points[0]));
  EXPECT_EQ(bulges[3], 0);

  Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
  AcGePoint2dArray part;
  AcGeDoubleArray partBulges;
  EXPECT_EQ(M_AddPtArrayByPline(polyline.get(), AcGePoint3d(10, 5, 0), AcGePoint3d(10, 5.00001, 0),
                                part, partBulges),
            0);
  ASSERT_EQ(M_AddPtArrayByPline(polyline.get(), AcGePoint3d(10, 5, 0), AcGePoint3d(10, 0, 0), part,
                                partBulges),
            1);
  EXPECT_TRUE(part.first().isEqualTo(AcGePoint2d(10, 5)));
  EXPECT_TRUE(part.last().isEqualTo(AcGePoint2d(10, 0)));
}

}  // namespace
