// Coordinate annotations against their points, and the slope labels.
#include "vexo/checks/audit/road_checks.h"

#include "plandb/entities/drafting/coordinate_marker.h"
#include "vexo/checks/audit/tests/audit_fixture.h"

namespace {

using audittest::Audit;
using audittest::layerOf;
using Lines = std::vector<std::wstring>;

class RoadCoordinates : public Audit {
 protected:
  const std::wstring layer = layerOf(L"DM-ZB");

  // The first argument is where the marker points and the second the coordinate it states; a test
  // makes a faulty marker by letting the two differ.
  void marker(AcGePoint3d point, AcGePoint3d value) {
    auto* m = new AcdbPxaZb;
    m->setPt0(point);
    m->setPt1(value);
    add(m, layer);
  }
  // A coordinate block stating (x, y) inserted at the point.
  void coordinateBlock(const wchar_t* name, AcGePoint3d at) {
    // The stated X is the northing, so X=3000 and Y=500 mean the drawing point (500, 3000), with
    // the values swapped. The leaders below start or end there.
    blockDefinition(name, {new AcDbText(AcGePoint3d(0, 0, 0), L"X=3000.00"),
                           new AcDbText(AcGePoint3d(0, -5, 0), L"Y=500.00")});
    insert(name, layer, at);
  }
};

TEST_F(RoadCoordinates, NoAnnotationGivesTheMissingLine) {
  blockDefinition(L"无字", {new AcDbText(AcGePoint3d(0, 0, 0), L"X=1")});
  // A block needs two coordinate texts to count as an annotation. With one it is passed over and
  // not reported as an error.
  insert(L"无字", layer);  // one text only: no annotation
  EXPECT_EQ(run(vexo::CheckRoadCoord), Lines{L"道路坐标：不符合要求，没有按标准标注坐标。"});
}

TEST_F(RoadCoordinates, MarkersWithinAndBeyondTheTolerance) {
  // The value is off by 0.00005, which is within the tolerance; the 0.01 of the next marker is
  // beyond it.
  marker(AcGePoint3d(100, 200, 0), AcGePoint3d(100.00005, 200, 0));
  EXPECT_EQ(run(vexo::CheckRoadCoord), Lines{L"道路坐标：基本符合要求，总计标注了1个坐标点。"});
  marker(AcGePoint3d(100, 200, 0), AcGePoint3d(100.01, 200, 0));
  marker(AcGePoint3d(5, 6, 0), AcGePoint3d(7.126, 8, 0));
  // The list shows the stated value, not the marked point, rounded to two decimals: 7.126 becomes
  // 7.13.
  EXPECT_EQ(run(vexo::CheckRoadCoord),
            Lines{L"道路坐标：不符合要求，有2个坐标数据错误，分别是：(100.01,200.00)(7.13,8.00)"});
  EXPECT_EQ(out.text().find(L"\n("), std::wstring::npos);  // markers print nothing
}

TEST_F(RoadCoordinates, BlocksNeedALeaderEitherWayRound) {
  struct Case {
    std::vector<AcGePoint2d> leader;  // none when empty
    const wchar_t* line;
  };
  // A leader has to join the stated point (500, 3000) to the insertion point (520, 3010), in
  // either direction. An end that is 0.01 off counts as no leader, and the error names the
  // insertion point.
  for (const Case& c : std::initializer_list<Case>{
           {{{500, 3000}, {520, 3010}}, L"道路坐标：基本符合要求，总计标注了1个坐标点。"},
           {{{520, 3010}, {500, 3000}}, L"道路坐标：基本符合要求，总计标注了1个坐标点。"},
           {{{500, 3000}, {520, 3010.01}},
            L"道路坐标：不符合要求，有1个坐标数据错误，分别是：(520.00,3010.00)"},
           {{}, L"道路坐标：不符合要求，有1个坐标数据错误，分别是：(520.00,3010.00)"},
       }) {
    TestDrawing fresh;
    coordinateBlock(L"坐标", AcGePoint3d(520, 3010, 0));
    if (!c.leader.empty()) pline({c.leader[0], c.leader[1]}, layer);
    EXPECT_EQ(run(vexo::CheckRoadCoord), Lines{c.line});
  }
}

TEST_F(RoadCoordinates, TheLeaderSearchPrintsEveryTwoVertexPolylineItExamines) {
  coordinateBlock(L"坐标", AcGePoint3d(520, 3010, 0));
  pline({{1, 2}, {3, 4}, {5, 6}}, layer);  // three vertices: not examined
  pline({{1, 2}, {3, 4}}, layer);
  pline({{520, 3010}, {500, 3000}}, layer);
  pline({{7, 8}, {9, 10}}, layer);  // after the joining one: not examined
  run(vexo::CheckRoadCoord);
  // Each printed row holds the stated point, the insertion point and then the two vertices
  // examined. The search ends at the joining polyline, so there are two rows.
  EXPECT_EQ(out.text(),
            L"\n(500.00,3000.00)(520.00,3010.00)(1.00,2.00)(3.00,4.00)"
            L"\n(500.00,3000.00)(520.00,3010.00)(520.00,3010.00)(500.00,3000.00)");
}

TEST_F(Audit, SlopesOrderedLargestFirstWithThoseAboveEightFlagged) {
  struct Case {
    std::vector<const wchar_t*> labels;
    const wchar_t* line;
  };
  // Sorting is by number, so 10% comes before 9%, which text order would reverse. Exactly 8 is
  // accepted and 8.01 is not. The number is taken from in front of the percent sign and text
  // around it is dropped; %5 has none there and is not counted.
  for (const Case& c : std::initializer_list<Case>{
           {{L"i=2.5%", L"i=10%", L"i=9%"},
            L"道路坡度：最大坡度为10%，共有2个坡度不符合要求，分别为：\"10%\"、\"9%\"。"},
           {{L"i=8%", L"坡度 3%", L"%5"},
            L"道路坡度：基本符合要求，总计标注了2个坡度，最大坡度为8%。"},
           {{L"i=8%", L"8.01%以上"},
            L"道路坡度：最大坡度为8.01%，共有1个坡度不符合要求，分别为：\"8.01%\"。"},
           {{L"%5", L"无坡度"}, L"道路坡度：不符合要求，没有按标准生成道路坡度。"},
           {{}, L"道路坡度：不符合要求，没有按标准生成道路坡度。"},
       }) {
    TestDrawing fresh;
    for (const wchar_t* label : c.labels) text(label, layerOf(L"DM-POD"));
    EXPECT_EQ(run(vexo::CheckRoadSlope), Lines{c.line}) << c.line;
  }
}

}  // namespace
