// The path edited: grips and stretch points in plan and profile, with and without bends, drags,
// transformation, object snap, intersections and the listing's colour and cost rows.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/line.h"
#include "host/ge/plane.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/tests/path_fixture.h"

namespace {

using areas_test::points3d;
using areas_test::row;
using path_test::doubles;

// Builds short paths in memory, edits them through grip, stretch and transform calls, and compares
// vertices, trims and bend points with values worked out by hand. Several tests start from
// straight() and go through grips() or drag(), so their expected numbers depend on its sizes. With
// bends shown, grips 0-3 are trims, 4-11 bend points and 12 onwards vertices, while stretch points
// 0-7 are bend points and 8 onwards vertices. The closing tests read results instead: snaps,
// intersections and the printed listing.
class PathEditing : public ::testing::Test {
 protected:
  // The straight path of 20 by 4 with bends of radius 2.
  static AcdbPxaxgWay straight(int bends) {
    AcdbPxaxgWay way;
    way.setPline(points3d({{0, 0, 1}, {20, 0, 2}}), doubles({0, 0}));
    way.setWidth(4);
    way.setArcPts(2);
    way.setViewarcflg(bends);
    return way;
  }
  // The seed point shows how the list is treated: plan mode clears it, while profile mode appends
  // behind it, so profile callers must take it off first.
  static AcGePoint3dArray grips(const AcdbPxaxgWay& way) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(99, 99, 99));  // emptied in plan
    AcDbIntArray modes, ids;
    EXPECT_EQ(way.getGripPoints(points, modes, ids), Acad::eOk);
    return points;
  }
  // The same index means different points in the two modes: with bends, bend point 0 is grip 4 but
  // stretch point 0.
  static void drag(AcdbPxaxgWay& way, int index, const AcGeVector3d& offset, bool stretch = false) {
    AcDbIntArray indices;
    indices.append(index);
    if (stretch)
      way.moveStretchPointsAt(indices, offset);
    else
      way.moveGripPointsAt(indices, offset);
  }
  drafting_test::Drawing drawing;
};

TEST_F(PathEditing, GripsAndStretchPointsByMode) {
  struct Case {
    const char* what;
    int bends, profile;
    int grips, stretch;
    AcGePoint3d firstGrip;
  };
  // The first trim grip lies 2 along the line and half the width, 2, to its left. Its elevation is
  // interpolated: 1 + 2/20 = 1.1. In profile the stretch points stay those of the plan.
  const Case cases[] = {
      {"plan", 0, 0, 2, 2, {0, 0, 1}},
      {"plan with bends: trims, bends, vertices", 1, 0, 12 + 2, 8 + 2, {2, 2, 1.1}},
      {"profile: one grip a vertex at ten times its elevation", 1, 1, 2, 8 + 2, {0, 10, 0}},
  };
  for (const Case& c : cases) {
    AcdbPxaxgWay way = straight(c.bends);
    way.setViewsectflg(c.profile);
    AcGePoint3dArray g = grips(way);
    if (c.profile) g.removeFirst();
    ASSERT_EQ(g.length(), c.grips) << c.what;
    EXPECT_TRUE(g[0].distanceTo(c.firstGrip) < 0.01) << c.what;
    AcGePoint3dArray s;
    way.getStretchPoints(s);
    EXPECT_EQ(s.length(), c.stretch) << c.what;
    if (c.bends) EXPECT_TRUE(s[8].isEqualTo({0, 0, 1})) << "stretch point 8 is the first vertex";
  }
  // A path of one vertex with bends shown: the trim grips at the origin, then its vertex.
  AcdbPxaxgWay lone;
  lone.setViewarcflg(1);
  const AcGePoint3dArray g = grips(lone);
  ASSERT_EQ(g.length(), 12);
  EXPECT_EQ(g[0], AcGePoint3d::kOrigin);
}

TEST_F(PathEditing, DraggingGrips) {
  struct Case {
    const char* what;
    int bends, profile, grip;
    AcGeVector3d offset;
    AcGePoint3d firstVertex;
    double leftStartTrim;
  };
  // A trim takes the part of the drag that runs along the line: (3, 4) gives 2 + 3 = 5, and -50
  // would give -48, so it stops at 0. Profile heights are drawn tenfold, so 5 up adds 0.5. With 14
  // grips, index 14 is the first one out of range.
  const Case cases[] = {
      {"grip 0 is the first vertex", 0, 0, 0, {1, 1, 0}, {1, 1, 1}, 2},
      {"grip 0 is the left start trim", 1, 0, 0, {3, 4, 0}, {0, 0, 1}, 5},
      {"a trim never goes below 0", 1, 0, 0, {-50, 0, 0}, {0, 0, 1}, 0},
      {"grip 12 is the first vertex", 1, 0, 12, {1, 1, 0}, {1, 1, 1}, 2},
      {"profile grip up by 5 raises 0.5", 0, 1, 0, {0, 5, 0}, {0, 0, 1.5}, 2},
      {"profile grip sideways does nothing", 0, 1, 0, {5, 0, 0}, {0, 0, 1}, 2},
      {"an index past the grips", 1, 0, 14, {1, 1, 1}, {0, 0, 1}, 2},
  };
  for (const Case& c : cases) {
    AcdbPxaxgWay way = straight(c.bends);
    way.setViewsectflg(c.profile);
    drag(way, c.grip, c.offset);
    EXPECT_TRUE(way.data().vertices[0].distanceTo(c.firstVertex) < 1e-12) << c.what;
    EXPECT_NEAR(way.data().trims[0], c.leftStartTrim, 1e-12) << c.what;
  }
  // A bend grip moves its bend point; stretch point 0 with bends moves bend point 0.
  AcdbPxaxgWay way = straight(1);
  // Bend point 0 starts at (0, 4, 1), half the width plus the radius from the line, so this drag
  // gives (1, 4, 1).
  drag(way, 4, {1, 0, 0});
  AcGePoint3d p;
  way.getArcPoints(0, p);
  EXPECT_TRUE(p.distanceTo(AcGePoint3d(1, 4, 1)) < 1e-9);
  drag(way, 0, {0, 1, 0}, true);
  way.getArcPoints(0, p);
  EXPECT_TRUE(p.distanceTo(AcGePoint3d(1, 5, 1)) < 1e-9);
  // Stretch index 9 is vertex 1, after the eight bend points.
  drag(way, 9, {0, 1, 0}, true);
  EXPECT_TRUE(way.data().vertices[1].isEqualTo({20, 1, 2}));
}

TEST_F(PathEditing, ScalingByTwoDoublesTheLineAndTrimsButNotTheWidth) {
  AcdbPxaxgWay way = straight(1);
  // About x = 10, x = 0 goes to 10 + 2 * (0 - 10) = -10.
  way.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(way.data().vertices[0].isEqualTo({-10, 0, 2}));
  EXPECT_TRUE(way.data().vertices[1].isEqualTo({30, 0, 4}));
  for (double t : way.data().trims) EXPECT_NEAR(t, 4, 1e-12);
  double width = 0;
  way.width(width);
  EXPECT_EQ(width, 4);
  AcGePoint3d p;
  way.getArcPoints(0, p);
  // The bend point is scaled as a point, from y 4 to 8. Deriving it again from the unchanged half
  // width 2 and the new trim 4 would give 6.
  EXPECT_TRUE(p.distanceTo(AcGePoint3d(-10, 8, 2)) < 1e-9);
}

TEST_F(PathEditing, SnapsInPlanAndProfileAndNoIntersections) {
  struct Case {
    const char* what;
    int profile;
    AcDb::OsnapMode mode;
    bool bulged;
    int count;  // -1: at least one
  };
  // The profile count is one foot for each of the three vertices plus six ticks, at elevations 0
  // to 5.
  const Case cases[] = {
      {"plan end points", 0, AcDb::kOsModeEnd, true, -1},
      {"plan end points of a spline path", 0, AcDb::kOsModeEnd, false, -1},
      {"profile end", 1, AcDb::kOsModeEnd, true, 3 + 6},
      {"profile node", 1, AcDb::kOsModeNode, true, 3 + 6},
      {"profile insertion", 1, AcDb::kOsModeIns, true, 3 + 6},
      {"profile middle", 1, AcDb::kOsModeMid, true, 0},
  };
  for (const Case& c : cases) {
    AcdbPxaxgWay way;
    way.setPline(points3d({{0, 0, 1}, {10, 0, 2}, {20, 10, 3}}),
                 c.bulged ? doubles({0, 0.4, 0}) : doubles({}));
    way.setViewsectflg(c.profile);
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    way.getOsnapPoints(c.mode, 0, AcGePoint3d(10.1, 0.1, 0), AcGePoint3d::kOrigin, AcGeMatrix3d(),
                       snaps, ids);
    if (c.count < 0)
      EXPECT_TRUE(snaps.contains(AcGePoint3d(10, 0, 0))) << c.what;
    else
      EXPECT_EQ(snaps.length(), c.count) << c.what;
  }
  AcdbPxaxgWay way = straight(0);
  // This line does cross the path in plan, yet both overloads return eOk and add no points.
  AcDbLine across(AcGePoint3d(5, -10, 0), AcGePoint3d(5, 10, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(way.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(way.intersectWith(&across, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points),
            Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(PathEditing, TheListingShowsTheFillColourAndTheCosts) {
  AcdbPxaxgWay way = straight(0);
  // Blue sits in bits 16-23, green in 8-15 and red in the lowest byte.
  way.setHatchColor(255u << 16 | 128u << 8);
  // The area is 20 * 4 = 80, so the total is 80 * 150 = 12000, listed in units of ten thousand as
  // 1.20.
  way.setCost(150);
  CapturedOutput out;
  way.list();
  EXPECT_NE(out.text().find(row(L"挡边高度", L"0.50", L"填充颜色", L"R:0 G:128 B:255")),
            std::wstring::npos);
  EXPECT_NE(out.text().find(row(L"每平米造价(元)", L"150.00", L"总造价(万元)", L"1.20")),
            std::wstring::npos);
  EXPECT_NE(out.text().find(row(L"面积", L"80.00", L"备注", L"\"\"")), std::wstring::npos);
}

}  // namespace
