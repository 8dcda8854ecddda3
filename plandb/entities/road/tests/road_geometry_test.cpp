// The lines as plan polylines, their samples, and the road's length and area.
#include <cmath>

#include "host/db/polyline.h"
#include "plandb/entities/road/tests/road_fixture.h"

namespace {

using namespace roadtest;

TEST(RoadGeometry, ALineGoesOutAsAPolylineAndComesBackWithoutItsHeights) {
  AcdbPxaxgRoad road;
  road.setLbxpts(points({{0, 7, 3}, {20, 7, 4}, {40, 17, 5}}));
  road.setLbxbugs(doubles({0.2, -0.4, 0}));
  const std::unique_ptr<AcDbPolyline> pline = road.M_GetRoadPline(1);
  ASSERT_TRUE(pline);
  EXPECT_EQ(road.M_SetRoadPline(1, *pline), 1);
  EXPECT_EQ(road.data().lbxpts, points({{0, 7, 0}, {20, 7, 0}, {40, 17, 0}}));
  EXPECT_EQ(road.data().lbxbugs, doubles({0.2, -0.4, 0}));
  // Unusable lines and indexes give nothing.
  for (int line : {-1, 0, 5}) EXPECT_FALSE(road.M_GetRoadPline(line)) << line;
  road.setCenpts(points({{0, 0, 0}, {1, 0, 0}}));
  road.setCenbugs(doubles({0}));
  EXPECT_FALSE(road.M_GetRoadPline(2));
}

TEST(RoadGeometry, SettingALineNeedsTwoVerticesAndAnIndexOfALine) {
  AcDbPolyline one;
  one.addVertexAt(0, AcGePoint2d(1, 1));
  AcDbPolyline two;
  two.addVertexAt(0, AcGePoint2d(1, 1));
  two.addVertexAt(1, AcGePoint2d(9, 1), 0.5);
  struct Case {
    int line;
    const AcDbPolyline* pline;
    int result;
  };
  for (const Case& c : {Case{1, &one, 0}, Case{5, &two, 0}, Case{-1, &two, 0}, Case{4, &two, 1}}) {
    AcdbPxaxgRoad road;
    straightLines(road);
    const D before = road.data();
    EXPECT_EQ(road.M_SetRoadPline(c.line, *c.pline), c.result) << c.line;
    if (c.result == 0) expectSameFields(road.data(), before);
  }
}

TEST(RoadGeometry, ASegmentGivesItsEndOrItsArcSamples) {
  // A half circle of length 100 gives 50 samples less the start; one of length 20.5, 20 less the
  // start; a bulge below 1e-7 is straight.
  struct Case {
    double length, bulge;
    int appended, result;
  };
  for (const Case& c : {Case{100, 1, 49, 1}, Case{100, -1, 49, 1}, Case{20.5, 1, 19, 1},
                        Case{10, 5e-8, 1, 0}, Case{10, 0, 1, 0}}) {
    const double chord = std::fabs(c.bulge) == 1 ? 2 * c.length / M_PI : c.length;
    const AcGePoint3d start(5, 5, 2), end(5 + chord, 5, 4);
    AcdbPxaxgRoad road;
    AcGePoint3dArray out = points({{-1, -1, -1}});
    EXPECT_EQ(road.M_GetPtsbyTwoPt(start, end, c.bulge, out), c.result) << c.length;
    ASSERT_EQ(out.length(), 1 + c.appended) << c.length;
    EXPECT_EQ(out.first(), AcGePoint3d(-1, -1, -1));  // appended to, never cleared
    EXPECT_EQ(out.last(), end);
    const double radius = chord / 2;
    for (int i = 1; i + 1 < out.length() && c.result; ++i) {
      EXPECT_NEAR(std::hypot(out[i].x - 5 - radius, out[i].y - 5), radius, 1e-9);
      // Below the chord for a positive bulge (counter-clockwise from start to end).
      EXPECT_EQ(out[i].y<5, c.bulge> 0);
      EXPECT_NEAR(out[i].z, 2 + 2.0 * i / c.appended, 1e-9);
    }
  }
}

TEST(RoadGeometry, DisplaySamplesDropRepeatedAndStraightRunPoints) {
  AcdbPxaxgRoad road;
  AcGePoint3dArray out;
  EXPECT_EQ(road.M_GetVertexs(points({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}), zeros(3), 0.5, out), 1);
  EXPECT_EQ(out, points({{0, 0, 0}, {20, 0, 0}}));

  // A half circle of radius 5 (length 15.7) with step 0.5: 31 samples from start to end.
  out.removeAll();
  EXPECT_EQ(road.M_GetVertexs(points({{0, 0, 0}, {10, 0, 0}}), doubles({1, 0}), 0.5, out), 1);
  ASSERT_EQ(out.length(), 32);
  EXPECT_TRUE(out.first().isEqualTo(AcGePoint3d(0, 0, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(out.last().isEqualTo(AcGePoint3d(10, 0, 0), AcGeTol(1e-9, 1e-9)));
  for (const AcGePoint3d& p : out) {
    EXPECT_NEAR(std::hypot(p.x - 5, p.y), 5, 1e-9);
    EXPECT_LE(p.y, 1e-9);  // to the right of the chord
  }

  // Unusable lines leave the output alone.
  out = points({{1, 2, 3}});
  EXPECT_EQ(road.M_GetVertexs(points({{0, 0, 0}}), zeros(1), 0.5, out), 0);
  EXPECT_EQ(road.M_GetVertexs(points({{0, 0, 0}, {1, 0, 0}}), zeros(1), 0.5, out), 0);
  EXPECT_EQ(road.M_GetPlinePts(points({{0, 0, 0}, {1, 0, 0}}), zeros(3), out), 0);
  EXPECT_EQ(out, points({{1, 2, 3}}));
}

TEST(RoadGeometry, LengthFollowsTheCentreLineAndAreaTheFillRegions) {
  TestRoad road;
  straightLines(road, 3, 40);
  road.setCenbugs(doubles({0, 1, 0}));  // the second half a half circle of diameter 20
  double length = 0, area = 0;
  road.M_GetArea(length, area);
  EXPECT_NEAR(length, 20 + 10 * M_PI, 1e-9);
  EXPECT_EQ(area, 0);  // no faces built

  // Two squares of 10 by 10, one in each region; a perimeter road counts half.
  D& d = road.fields();
  d.zxfillpts = points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  d.zxfillfaces.append(4), d.zxfillfaces.append(0), d.zxfillfaces.append(1);
  d.zxfillfaces.append(2), d.zxfillfaces.append(3);
  d.bxfillpts = d.zxfillpts;
  d.bxfillfaces = d.zxfillfaces;
  for (int outer : {0, 1}) {
    road.setOuterflg(outer);
    road.M_GetArea(length, area);
    EXPECT_NEAR(area, outer ? 100 : 200, 1e-9);
  }

  // A centre line that gives no polyline leaves the length as it was.
  road.setCenbugs(zeros(2));
  length = 7;
  road.M_GetRoadLength(length);
  EXPECT_EQ(length, 7);
}

TEST(RoadGeometry, FacesThatDoNotFitTheirPointsCountNothing) {
  AcdbPxaxgRoad road;
  const AcGePoint3dArray square = points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  struct Case {
    std::vector<int> faces;
    double area;
  };
  for (const Case& c : {Case{{4, 0, 1, 2, 3, 3, 0, 1, 2}, 150}, Case{{2, 0, 1, 3, 0, 1, 2}, 50},
                        Case{{4, 0, 1, 2, 9, 3, 0, 1, 2}, 50}, Case{{3, 0, 1, -2, 3, 0, 1, 2}, 50},
                        Case{{9, 0, 1, 2}, 0}, Case{{-1, 3, 0, 1, 2}, 0}}) {
    AcGeIntArray faces;
    for (int v : c.faces) faces.append(v);
    double area = 0;
    road.M_GetRoadArea(square, faces, area);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
}

}  // namespace
