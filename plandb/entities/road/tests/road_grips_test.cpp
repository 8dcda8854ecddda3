// Editing the road: the grip list and its moves in plan and in the profile view, stretching,
// transformation, extents, object snap and intersections.
#include <cmath>

#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"
#include "plandb/entities/road/tests/road_drawing.h"

namespace {

using namespace roadtest;
using RoadGrips = RoadDrawing;

// Lines of 3, 3, 4, 3, 3 vertices; arcs 0 and 7 shown, every arc point its own.
std::unique_ptr<TestRoad> gripRoad() {
  auto road = std::make_unique<TestRoad>();
  straightLines(*road);
  D& d = road->fields();
  d.cenpts = row(4, 40, 0, 10);
  // row starts at x 0 while the side lines run from x 5 to 45; the shift lines the centre line up
  // with them and puts the profile's base at x 5.
  for (AcGePoint3d& p : d.cenpts) p.x += 5;
  d.cenbugs = zeros(4);
  d.podupt = {20, -3, 0};
  d.textpt = {30, 3, 0};
  // The x of an arc point is 100 plus its index, so a grip tells which stored point it came from:
  // x 121 is arcpts[21], the first point of arc 7.
  for (size_t i = 0; i < d.arcpts.size(); ++i) d.arcpts[i] = AcGePoint3d(100 + i, 0, 0);
  d.arcshow = 0x81;
  return road;
}

AcGePoint3dArray grips(const AcDbEntity& e) {
  AcGePoint3dArray out;
  AcDbIntArray modes, ids;
  EXPECT_EQ(e.getGripPoints(out, modes, ids), Acad::eOk);
  return out;
}

TEST_F(RoadGrips, PlanGripsAreTheLinesLabelsAndShownArcs) {
  auto road = gripRoad();
  const AcGePoint3dArray g = grips(*road);
  ASSERT_EQ(g.length(), 24);
  EXPECT_EQ(g[0], road->data().lhxpts[0]);
  EXPECT_EQ(g[6], road->data().cenpts[0]);
  EXPECT_EQ(g[15], road->data().rhxpts[2]);
  EXPECT_EQ(g[16], AcGePoint3d(20, -3, 0));
  EXPECT_EQ(g[17], AcGePoint3d(30, 3, 0));
  EXPECT_EQ(g[18], AcGePoint3d(100, 0, 0));  // arc 0 first
  EXPECT_EQ(g[21], AcGePoint3d(121, 0, 0));  // then arc 7
  AcGePoint3dArray stretch;
  road->getStretchPoints(stretch);
  EXPECT_EQ(stretch, g);
}

TEST_F(RoadGrips, MovingAGripMovesThatPointAlone) {
  for (bool stretch : {false, true}) {
    auto road = gripRoad();
    const D before = road->data();
    AcDbIntArray indices;
    // 7 is the second centre vertex, 17 is textpt and 23 the last point of arc 7. 24 is one past
    // the end and -1 lies before the start; both must be skipped without disturbing the valid
    // indexes.
    for (int i : {7, 17, 23, 24, -1}) indices.append(i);
    const AcGeVector3d offset(1, 2, 3);
    if (stretch)
      road->moveStretchPointsAt(indices, offset);
    else
      road->moveGripPointsAt(indices, offset);
    const D& after = road->data();
    EXPECT_EQ(after.cenpts[1], before.cenpts[1] + offset);
    EXPECT_EQ(after.cenpts[0], before.cenpts[0]);
    EXPECT_EQ(after.lbxpts, before.lbxpts);
    EXPECT_EQ(after.textpt, before.textpt + offset);
    EXPECT_EQ(after.arcpts[23], before.arcpts[23] + offset);
    EXPECT_EQ(after.zxfillpts, before.zxfillpts);
  }
}

// In the profile view a grip's x is the base x plus the station, and its y is ten times the
// elevation, so a drag changes the height by a tenth of its y part: moving vertex 1 up by 5 gives
// 10 + 5 / 10 = 10.5.
TEST_F(RoadGrips, ProfileGripsEditTheElevationsAndNothingElseMoves) {
  auto road = gripRoad();
  road->fields().viewsectflg = 1;
  const AcGePoint3dArray g = grips(*road);
  ASSERT_EQ(g.length(), 4);
  // Base (5, 0): stations 0 to 40 at elevation 10, drawn ten times up.
  EXPECT_EQ(g[1], AcGePoint3d(5 + 40.0 / 3, 100, 0));
  AcDbIntArray one;
  one.append(1);
  road->moveGripPointsAt(one, AcGeVector3d(0, 5, 0));
  EXPECT_NEAR(road->data().cenpts[1].z, 10.5, 1e-12);
  // Taken after the height edit, so that a drag without a y part, a stretch and two
  // transformations must each leave the fields exactly as the edit left them.
  const D before = road->data();
  road->moveGripPointsAt(one, AcGeVector3d(7, 0, 9));
  road->moveStretchPointsAt(one, AcGeVector3d(0, 5, 0));
  road->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 10, 0)));
  road->transformBy(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
  expectSameFields(road->data(), before);
  AcGePoint3dArray stretch;
  road->getStretchPoints(stretch);
  EXPECT_TRUE(stretch.isEmpty());
}

TEST_F(RoadGrips, ScalingMovesEveryPointAndKeepsSizes) {
  auto road = sample(road_sample::junctionLayout());
  const D before = road->data();
  road->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
  const D& after = road->data();
  for (int i = 0; i < before.cenpts.length(); ++i)
    EXPECT_EQ(after.cenpts[i],
              AcGePoint3d(2 * before.cenpts[i].x, 2 * before.cenpts[i].y, 2 * before.cenpts[i].z));
  EXPECT_EQ(after.zxfillpts[3].x, 2 * before.zxfillpts[3].x);
  EXPECT_EQ(after.hxpoints[5].y, 2 * before.hxpoints[5].y);
  EXPECT_EQ(after.arcpts[22].x, 2 * before.arcpts[22].x);
  EXPECT_EQ(after.textpt.x, 2 * before.textpt.x);
  // A bulge is the tangent of a quarter of the swept angle, a ratio that uniform scaling does not
  // change; doubling it as well would bend the arcs.
  EXPECT_EQ(after.lhxbugs, before.lhxbugs);
  EXPECT_EQ(after.sidehgt, before.sidehgt);
  EXPECT_EQ(after.texthgt, before.texthgt);
  EXPECT_EQ(after.hxwidth, before.hxwidth);
}

TEST_F(RoadGrips, ExtentsAreTheLeftRedLinesAlone) {
  auto road = gripRoad();
  AcDbExtents box;
  ASSERT_EQ(road->getGeomExtents(box), Acad::eOk);
  // The labels at y 3 and -3 and the arc points from x 100 on lie outside this box and must not
  // widen it.
  EXPECT_EQ(box.minPoint(), AcGePoint3d(5, 10, 0));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(45, 10, 0));
  // Points and bulges are cut together so that they still pair and the single vertex is what makes
  // the line unusable. The box still holds the first call's bounds, so finding it empty also shows
  // that the call resets it.
  road->fields().lhxpts.setLogicalLength(1);
  road->fields().lhxbugs.setLogicalLength(1);
  EXPECT_EQ(road->getGeomExtents(box), Acad::eOk);
  EXPECT_TRUE(box.isEmpty());
}

// Only the left kerb line and the centre line vary in vertex count. With 11 vertices each, the
// kerb drops out and the centre line stays, giving 4 points; a kerb of 10 vertices still counts,
// giving 5.
TEST_F(RoadGrips, IntersectionsSkipSideLinesOfMoreThanTenVertices) {
  struct Case {
    int kerbVertices, centreVertices;
    int points;
  };
  // A cross line from y -20 to 20 at x 20 meets each of the five lines once.
  for (const Case& c : {Case{3, 3, 5}, Case{11, 11, 4}, Case{10, 11, 5}}) {
    TestRoad road;
    straightLines(road);
    D& d = road.fields();
    d.lbxpts = row(c.kerbVertices, 40, 7);
    d.lbxbugs = zeros(c.kerbVertices);
    d.cenpts = row(c.centreVertices, 40, 0);
    d.cenbugs = zeros(c.centreVertices);
    // Rows of 3 or 11 vertices over a length of 40 have one at x 20, where two segments meet and a
    // hit could be counted twice; 20.5 falls inside a segment of every line.
    const AcDbLine cross(AcGePoint3d(20.5, -20, 0), AcGePoint3d(20.5, 20, 0));
    AcGePoint3dArray plain, projected;
    EXPECT_EQ(road.intersectWith(&cross, AcDb::kOnBothOperands, plain), Acad::eOk);
    road.intersectWith(&cross, AcDb::kOnBothOperands, AcGePlane::kXYPlane, projected);
    EXPECT_EQ(plain.length(), c.points) << c.kerbVertices;
    EXPECT_EQ(projected, plain);
  }
  TestRoad road;
  straightLines(road);
  AcGePoint3dArray none;
  EXPECT_EQ(road.intersectWith(nullptr, AcDb::kOnBothOperands, none), Acad::eNullEntityPointer);
  // This cross line would meet the lines in plan, so the empty result comes from the profile view,
  // which reports success without points.
  road.fields().viewsectflg = 1;
  const AcDbLine cross(AcGePoint3d(20, -20, 0), AcGePoint3d(20, 20, 0));
  EXPECT_EQ(road.intersectWith(&cross, AcDb::kOnBothOperands, none), Acad::eOk);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(RoadGrips, ArcSegmentsOfSideLinesIntersectOnTheirOwnSide) {
  TestRoad road;
  straightLines(road);
  D& d = road.fields();
  // The right red line a clockwise half circle from x 5 to 45, over its north side.
  d.rhxpts = points({{5, -10, 0}, {45, -10, 0}});
  // The chord of 40 gives a radius of 20 about (25, -10). The arc's top is therefore at y 10; the
  // opposite bulge would put the crossing at y -30. The cross line spans both heights, so a single
  // hit shows that the rest of the circle is ignored.
  d.rhxbugs = doubles({-1, 0});
  // The other four lines are emptied so that the arc alone can give a point.
  d.lhxpts.setLogicalLength(0), d.lbxpts.setLogicalLength(0), d.rbxpts.setLogicalLength(0);
  d.cenpts.setLogicalLength(0);
  const AcDbLine cross(AcGePoint3d(25, -50, 0), AcGePoint3d(25, 50, 0));
  AcGePoint3dArray found;
  road.intersectWith(&cross, AcDb::kOnBothOperands, found);
  ASSERT_EQ(found.length(), 1);
  EXPECT_NEAR(found[0].y, 10, 1e-9);
}

TEST_F(RoadGrips, ProfileSnapsOnlyForEndNodeAndInsertion) {
  auto road = gripRoad();
  road->fields().viewsectflg = 1;
  AcGePoint3dArray expected;
  road->M_getInterPoints(expected);
  for (AcDb::OsnapMode mode :
       {AcDb::kOsModeEnd, AcDb::kOsModeNode, AcDb::kOsModeIns, AcDb::kOsModeMid}) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    road->getOsnapPoints(mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
    EXPECT_EQ(snaps, mode == AcDb::kOsModeMid ? AcGePoint3dArray() : expected);
  }
  // In plan, the five lines' end points.
  road->fields().viewsectflg = 0;
  AcGePoint3dArray ends;
  AcDbIntArray ids;
  road->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), ends,
                       ids);
  // Five lines with two ends each give at least 10 points; more are allowed.
  EXPECT_GE(ends.length(), 10);
  // The centre line is stored at elevation 10, so this also shows that plan snaps drop the
  // heights.
  for (const AcGePoint3d& p : ends) EXPECT_EQ(p.z, 0);
}

}  // namespace
