// Heights: set at centre-line points, spread along the centre line, and taken over by the side
// lines and the junction arcs.
#include "plandb/entities/road/tests/road_fixture.h"

namespace {

using namespace roadtest;

AcGePoint3dArray centreOf(const AcdbPxaxgRoad& road) { return road.data().cenpts; }

TEST(RoadHeights, APointSetsTheHeightOfEveryCentrePointAtItsPlace) {
  struct Case {
    AcGePoint3d point;
    int result;
    AcGePoint3dArray after;
  };
  const AcGePoint3dArray centre = points({{0, 0, 1}, {10, 0, 1}, {10, 0, 1}, {20, 0, 1}});
  for (const Case& c :
       {Case{{10, 0, 5}, 1, points({{0, 0, 1}, {10, 0, 5}, {10, 0, 5}, {20, 0, 1}})},
        Case{{10 + 2e-5, 0, 5}, 0, centre},
        Case{{20 + 5e-6, 0, 7}, 1, points({{0, 0, 1}, {10, 0, 1}, {10, 0, 1}, {20, 0, 7}})}}) {
    AcdbPxaxgRoad road;
    road.setCenpts(centre);
    EXPECT_EQ(road.M_SetRoadHgt(c.point), c.result);
    EXPECT_EQ(centreOf(road), c.after);
  }
}

TEST(RoadHeights, InteriorCentreHeightsFollowTheGradeAlongTheChords) {
  struct Case {
    const char* what;
    AcGePoint3dArray before, after;
  };
  const Case cases[] = {
      {"two points", points({{0, 0, 1}, {10, 0, 9}}), points({{0, 0, 1}, {10, 0, 9}})},
      {"a bent line", points({{0, 0, 0}, {30, 0, 9}, {30, 40, 9}, {60, 40, 10}}),
       points({{0, 0, 0}, {30, 0, 3}, {30, 40, 7}, {60, 40, 10}})},
      {"one plan position", points({{5, 5, 2}, {5, 5, 8}, {5, 5, 9}}),
       points({{5, 5, 2}, {5, 5, 2}, {5, 5, 9}})},
  };
  for (const Case& c : cases) {
    AcdbPxaxgRoad road;
    road.setCenpts(c.before);
    road.M_CalCenHgts();
    EXPECT_EQ(centreOf(road), c.after) << c.what;
  }
}

TEST(RoadHeights, TheHeightBesideAPointComesFromTheNearestSegment) {
  // A U: along x, up 4, back along x.
  const AcGePoint3dArray line = points({{0, 0, 0}, {10, 0, 10}, {10, 4, 14}, {0, 4, 24}});
  struct Case {
    const char* what;
    AcGePoint3d point;
    double height;
  };
  const Case cases[] = {
      {"beside the first segment", {2.5, -1, 99}, 2.5},
      {"beside the second", {12, 3, 0}, 13},
      {"beyond the start", {-3, -1, 0}, 0},
      {"on the third", {4, 4, 0}, 20},
      {"equally near the first and the third: the first", {5, 2, 0}, 5},
  };
  AcdbPxaxgRoad road;
  for (const Case& c : cases) {
    double height = -1;
    road.M_GetNearstPtheight(line, c.point, height);
    EXPECT_DOUBLE_EQ(height, c.height) << c.what;
  }
  double height = -1;
  road.M_GetNearstPtheight(points({{0, 0, 5}}), AcGePoint3d(0, 0, 0), height);
  EXPECT_EQ(height, 0);
  // A segment without plan length gives its start's height.
  road.M_GetNearstPtheight(points({{1, 1, 4}, {1, 1, 8}}), AcGePoint3d(3, 3, 0), height);
  EXPECT_EQ(height, 4);
}

TEST(RoadHeights, SideLinesAndArcsTakeTheirHeightsFromTheCentreLine) {
  AcdbPxaxgRoad road;
  straightLines(road, 3, 40);
  road.setCenpts(points({{5, 0, 10}, {25, 0, 11}, {45, 0, 12}}));
  AcGePoint3dArray side = road.data().lhxpts;
  road.M_SetPlineZvalu(side);
  EXPECT_EQ(side, points({{5, 10, 10}, {25, 10, 11}, {45, 10, 12}}));

  AcGePoint3dArray red = road.data().lhxpts;
  red[0].z = 10.3;
  red[2].z = 11.5;
  road.setLhxpts(red);
  road.M_SetArcZvalu();
  const auto& arcs = road.data().arcpts;
  // Far, middle and near of the arcs at the left red line's start and end.
  EXPECT_NEAR(arcs[0].z, 9.7, 1e-12);
  EXPECT_EQ(arcs[1].z, 10);
  EXPECT_EQ(arcs[2].z, 10.3);
  EXPECT_EQ(arcs[3].z, 11.5);
  EXPECT_EQ(arcs[4].z, 12);
  EXPECT_NEAR(arcs[5].z, 12.5, 1e-12);
  // The kerb arcs at the other lines' heights (0 there).
  EXPECT_EQ(arcs[8].z, 0);
  EXPECT_EQ(arcs[7].z, 10);
  EXPECT_EQ(arcs[6].z, 20);

  // Without five usable lines the arcs keep their heights.
  AcdbPxaxgRoad short_;
  straightLines(short_);
  short_.setRhxpts(points({{5, -10, 3}}));
  short_.M_SetArcZvalu();
  for (const AcGePoint3d& p : short_.data().arcpts) EXPECT_EQ(p.z, 0);
  AcGePoint3dArray untouched = points({{1, 1, 7}});
  AcdbPxaxgRoad bare;
  bare.M_SetPlineZvalu(untouched);
  EXPECT_EQ(untouched, points({{1, 1, 7}}));
}

}  // namespace
