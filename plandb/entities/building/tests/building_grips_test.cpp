// Grips in the ordinary and the window-line mode, stretching, transformation, extents, snaps and
// intersections.
#include "host/db/line.h"
#include "plandb/entities/building/tests/building_fixture.h"

namespace {

using namespace buildingtest;
using BuildingGrips = BuildingTest;

// The array starts with a stray point, so a getGripPoints that appended instead of replacing the
// contents would fail the exact comparisons made on the result.
AcGePoint3dArray grips(const AcDbEntity& e) {
  AcGePoint3dArray points{{99, 99, 99}};
  AcDbIntArray modes, ids;
  EXPECT_EQ(e.getGripPoints(points, modes, ids), Acad::eOk);
  return points;
}

// Reads the vertices back from the building and drops the bulges, so each call shows the state
// after the latest move.
AcGePoint2dArray outline(const plandb::BuildingEntity& b, int index) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  b.getPline(index, points, bulges);
  return points;
}

// The two values of a window that its grips can change, both measured along the wall.
struct Hole {
  double start, width;
};

// Height and sill are read because the getter hands out all four values, and are then dropped.
Hole hole(const plandb::BuildingEntity& b, int index) {
  Hole h{};
  double height = 0, sill = 0;
  b.M_GetHoleParm(index, h.start, h.width, height, sill);
  return h;
}

// The window-line switch is not set here, so the test relies on it being off. The guards in the
// other tests restore it on leaving.
TEST_F(BuildingGrips, OrdinaryGripsAreTheLabelThenEachOutlinesVertices) {
  AcDbPxaBuild b;
  shape(b, 10, 8);
  b.setTxtpt(AcGePoint3d(3, 4, 0));
  EXPECT_EQ(grips(b), (AcGePoint3dArray{{3, 4, 0}, {0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}));
  // Grip 0 moves the label alone (once however often it is given), grip 1 the first vertex.
  b.moveGripPointsAt(AcDbIntArray{0, 0}, AcGeVector3d(1, 1, 0));
  // The label goes from (3, 4) to (4, 5). Applying the repeated index twice would give (5, 6).
  EXPECT_EQ(grips(b)[0], AcGePoint3d(4, 5, 0));
  EXPECT_EQ(outline(b, 0)[0], AcGePoint2d(0, 0));
  b.moveGripPointsAt(AcDbIntArray{1}, AcGeVector3d(-1, -2, 0));
  EXPECT_EQ(outline(b, 0)[0], AcGePoint2d(-1, -2));
  EXPECT_EQ(grips(b)[0], AcGePoint3d(4, 5, 0));
  // With a courtyard of three vertices behind the four, grip 6 is its second vertex.
  b.addPline(points({{2, 2}, {4, 2}, {3, 4}}), zeros(3));
  // The label and the four outer vertices take grips 0 to 4, so the courtyard has grips 5 to 7.
  // The length is asserted first because all[6] is read next.
  const AcGePoint3dArray all = grips(b);
  ASSERT_EQ(all.length(), 8);
  // The expected point is read back from the building, so the check holds whichever way round
  // addPline stores the courtyard's vertices.
  const AcGePoint2d second = outline(b, 1)[1];
  EXPECT_EQ(all[6], AcGePoint3d(second.x, second.y, 0));
  // Index 42 is past the eight grips and must be passed over without stopping the move of grip 6.
  b.moveGripPointsAt(AcDbIntArray{6, 42}, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(outline(b, 1)[1], second + AcGeVector2d(0, 1));
  // Nothing follows the outline: windows and the label stay.
  EXPECT_EQ(grips(b)[0], AcGePoint3d(4, 5, 0));
}

// Floors without an outline enclose nothing, so the box stays empty although the call succeeds.
// Slope faces alone are enough to fill it.
TEST_F(BuildingGrips, WithoutOutlinesTheLabelIsTheOnlyGripAndExtentsAreEmpty) {
  AcDbPxaBuild b;
  b.setFloorhgts(floors(2, 3));
  EXPECT_EQ(grips(b), (AcGePoint3dArray{AcGePoint3d::kOrigin}));
  AcDbExtents box;
  ASSERT_EQ(b.getGeomExtents(box), Acad::eOk);
  EXPECT_TRUE(box.isEmpty());
  b.setElev(1);
  // The face list gives a vertex count and then that many indices: 3, then vertices 0, 1 and 2.
  // The faces stand on top of the floors: base 1 plus 2 x 3 gives 7, and the highest vertex at 2
  // gives 9. The default parapet of 0.75 is not added, and the base at 1 does not count without an
  // outline.
  b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}, {2, 3, 2}}, AcGePoint2dArray{},
                  AcGeIntArray{3, 0, 1, 2});
  ASSERT_EQ(b.getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 7));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(4, 3, 9));
}

// In this mode the windows' ends replace the label and vertices as grips. Only the part of a drag
// that runs along the wall has an effect: the start grip slides the window at constant width,
// while the end grip keeps the start and changes the width.
TEST_F(BuildingGrips, WindowLineModeSlidesAndWidensTheWindowsAlongTheirWalls) {
  // The guard has to live to the end of the test. It puts the former value back even when an
  // ASSERT returns early, so later tests do not inherit this mode.
  Switch windowLines(M_GetViewBudLineWinFlg, 1);
  struct Case {
    const char* what;
    AcDbIntArray indices;
    AcGeVector3d offset;
    double start, width;
  };
  // One window on the east wall (segment 1, running north), start 2 and width 3.
  for (const Case& c :
       std::initializer_list<Case>{{"start grip along the wall", {0}, {0, 2, 0}, 4, 3},
                                   {"end grip away from the start", {1}, {0, 2, 0}, 2, 5},
                                   {"end grip towards the start", {1}, {0, -1, 0}, 2, 2},
                                   {"a drag across the wall", {0, 1}, {5, 0, 0}, 2, 3},
                                   {"both grips along", {0, 1}, {0, 1, 0}, 3, 4},
                                   {"grips beyond the windows", {2, -1}, {0, 1, 0}, 2, 3}}) {
    // A new building for each case keeps one drag from adding to the next.
    AcDbPxaBuild b;
    shape(b, 10, 8, 2);
    b.addHoleParm(0, 1, 0, 1, 2, 3, 1.5, 0.8);
    b.addHoleParm(0, 1, 0, 5, 2, 3, 1.5, 0.8);  // on a floor the building lacks: no grips
    // The wall starts at (10, 0) and runs north, so start 2 gives the grip (10, 2) and start plus
    // width, 2 + 3, gives (10, 5).
    const AcGePoint3dArray points = grips(b);
    ASSERT_EQ(points, (AcGePoint3dArray{{10, 2, 0}, {10, 5, 0}})) << c.what;
    // With both grips dragged by 1 the two effects add up: the start goes from 2 to 3 and the
    // width from 3 to 4, so the far end goes from 5 to 7. Index 2 would be the second window's
    // start if that window had grips.
    b.moveGripPointsAt(c.indices, c.offset);
    EXPECT_DOUBLE_EQ(hole(b, 0).start, c.start) << c.what;
    EXPECT_DOUBLE_EQ(hole(b, 0).width, c.width) << c.what;
    EXPECT_DOUBLE_EQ(hole(b, 1).start, 2) << c.what;
  }
}

// Window-line mode is on to show that stretching ignores it: the points are still the label and
// the four vertices, five in all, and the stray point put in beforehand is gone.
TEST_F(BuildingGrips, StretchMovesTheLabelAndTheVerticesWhateverTheMode) {
  Switch windowLines(M_GetViewBudLineWinFlg, 1);
  AcDbPxaBuild b;
  shape(b, 10, 8);
  AcGePoint3dArray points{{5, 5, 5}};
  ASSERT_EQ(b.getStretchPoints(points), Acad::eOk);
  EXPECT_EQ(points.length(), 5);
  // Index 0 is the label and index n is vertex n - 1, so 2 and 3 are the two east corners. The
  // west side stays, and the building becomes 11 wide.
  b.moveStretchPointsAt(AcDbIntArray{0, 2, 3}, AcGeVector3d(1, 0, 0));
  AcGePoint3d label;
  b.txtpt(label);
  EXPECT_EQ(label, AcGePoint3d(1, 0, 0));
  EXPECT_EQ(outline(b, 0)[1], AcGePoint2d(11, 0));
  EXPECT_EQ(outline(b, 0)[2], AcGePoint2d(11, 8));
  EXPECT_EQ(outline(b, 0)[0], AcGePoint2d(0, 0));
}

// Lengths in plan follow the scale, while the floor heights are kept as entered. Doubling is exact
// in floating point, so the results can be compared with plain equality.
TEST_F(BuildingGrips, ScalingDoublesOutlinesAndWindowsButNotFloors) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 2);
  b.addHoleParm(0, 0, 0, 0, 2, 3, 1.5, 0.8);
  b.addRoofPline(rectangle(1, 1, 2, 2), zeros(4), 3);
  b.addBalconyplines(0, 1, 1, 0, 0.5, rectangle(1, -1, 3, 0), zeros(4));
  b.setTxtpt(AcGePoint3d(4, 4, 0));
  ASSERT_EQ(b.transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  EXPECT_EQ(outline(b, 0)[2], AcGePoint2d(20, 16));
  EXPECT_EQ(hole(b, 0).start, 4);
  EXPECT_EQ(hole(b, 0).width, 6);
  AcGeDoubleArray heights;
  b.floorhgts(heights);
  EXPECT_EQ(heights, floors(2, 3));
  double roofHeight = 0;
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  b.getRoofPline(0, roofHeight, pts, bulges);
  EXPECT_EQ(pts[2], AcGePoint2d(4, 4));
  int g = 0, f = 0;
  double h = 0, o = 0, a = 0;
  // The same array is used again, so the check would also fail if the getter appended: element 2
  // would still be the roof corner (4, 4).
  b.getBalconyplines(0, g, f, h, o, a, pts, bulges);
  EXPECT_EQ(pts[2], AcGePoint2d(6, 0));
  AcGePoint3d label;
  b.txtpt(label);
  EXPECT_EQ(label, AcGePoint3d(8, 8, 0));
}

// Both classes take the move in plan, but the z part of 3 is added to the elevation of
// AcdbPxaxgBuild alone: 2 becomes 5 there and stays 2 in AcDbPxaBuild.
TEST_F(BuildingGrips, OnlyTheSitePlanBuildingMovesItsElevationWithZ) {
  const AcGeMatrix3d up = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 3));
  AcDbPxaBuild planning;
  AcdbPxaxgBuild site;
  // The casts give both list elements one type, without which the list in the loop would not
  // compile.
  for (plandb::BuildingEntity* b : {static_cast<plandb::BuildingEntity*>(&planning),
                                    static_cast<plandb::BuildingEntity*>(&site)}) {
    shape(*b, 10, 8, 1);
    b->setElev(2);
    ASSERT_EQ(b->transformBy(up), Acad::eOk);
    EXPECT_EQ(outline(*b, 0)[0], AcGePoint2d(1, 0));
  }
  double elev = 0;
  planning.elev(elev);
  EXPECT_EQ(elev, 2);
  site.elev(elev);
  EXPECT_EQ(elev, 5);
}

// The top is base 5, floors 2 x 3, the default parapet 0.75 and stilt height 2, together 13.75.
// The bottom stays at the base, so the open stilt storey lies inside the box.
TEST_F(BuildingGrips, ExtentsRiseFromTheBaseThroughFloorsStiltAndParapet) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 2);
  b.setElev(5);
  b.setParkhgt(2);
  b.addRoofPline(rectangle(20, 20, 30, 30), zeros(4), 9);  // roof parts are not counted
  AcDbExtents box;
  ASSERT_EQ(b.getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 5));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(10, 8, 5 + 6 + 0.75 + 2));
  b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {10, 0, 0}, {5, 4, 3}}, AcGePoint2dArray{},
                  AcGeIntArray{3, 0, 1, 2});
  // The slope faces stand on the floors without the parapet: 5 + 2 + 6 + 3 gives 16, which is
  // above the parapet's 13.75 and so decides the top.
  ASSERT_EQ(b.getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.maxPoint().z, 5 + 2 + 6 + 3);
}

TEST_F(BuildingGrips, SnapsAndIntersectionsComeFromTheOutlines) {
  AcDbPxaBuild b;
  shape(b, 10, 8);
  b.addPline(rectangle(2, 2, 4, 4), zeros(4));
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(b.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(),
                             snaps, ids),
            Acad::eOk);
  // Four corners from each of the two outlines.
  EXPECT_EQ(snaps.length(), 8);
  // The line at x = 3 cuts the outer outline at y = 0 and 8 and the inner one at y = 2 and 4,
  // hence four crossings.
  AcDbLine line(AcGePoint3d(3, -5, 0), AcGePoint3d(3, 20, 0));
  AcGePoint3dArray crossings;
  ASSERT_EQ(b.intersectWith(&line, AcDb::kOnBothOperands, crossings), Acad::eOk);
  ASSERT_EQ(crossings.length(), 4);
  // The outer outline's crossings come first, but which of its two leads is left open.
  EXPECT_TRUE(crossings[0].isEqualTo(AcGePoint3d(3, 0, 0)) ||
              crossings[0].isEqualTo(AcGePoint3d(3, 8, 0)));
}

}  // namespace
