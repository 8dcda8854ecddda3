// The building in 3D: wall levels, window spans, panes and frames, curved walls, the switch
// that shows windows, courtyard walls and the window points.
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/ge/plane.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace buildingtest;

const AcGiShellPrimitive& shellAt(const AcGiDisplayList& list, std::size_t i) {
  return acgiShapeAs<AcGiShellPrimitive>(list.primitives.at(i).shape);
}

class BuildingWalls : public BuildingTest {
 protected:
  // The walls and the windows of the 3D model (markers from 1000), without roofs, balconies
  // and pillars.
  AcGiDisplayList drawn3d(const plandb::BuildingEntity& b) {
    AcGiDisplayList all = BuildingTest::drawn3d(b), walls;
    walls.texts = all.texts;
    walls.traitsSet = all.traitsSet;  // the primitives point at its traits
    for (const AcGiPrimitive& p : all.primitives)
      if (p.traits->marker >= 1000) walls.primitives.push_back(p);
    return walls;
  }
};

TEST_F(BuildingWalls, WallsStandOnTheStiltAndRiseByTheParapetOverAFlatRoof) {
  for (const bool sloped : {false, true}) {
    AcDbPxaBuild b;
    shape(b, 10, 8, 2);
    b.setElev(10);
    b.setParkhgt(2.2);
    if (sloped)
      b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {10, 0, 0}, {5, 4, 2}}, AcGePoint2dArray{},
                      AcGeIntArray{3, 0, 1, 2});
    const std::string want = sloped ? "shell 4 from 12.2 to 18.2" : "shell 4 from 12.2 to 18.95";
    std::string walls;
    for (int k = 0; k < 4; ++k) walls += want + " | bylayer | " + std::to_string(1000 + k) + "\n";
    EXPECT_EQ(describe(drawn3d(b)), walls) << sloped;
  }
}

TEST_F(BuildingWalls, WindowSpanIsPushedBackInsideAndCutToTheWall) {
  struct Case {
    double start, width, a, b;
  };
  for (const Case& c : {Case{8, 3, 7, 10}, Case{-1, 2, 0, 2}, Case{0, 12, 0, 10}, Case{2, 3, 2, 5},
                        Case{-3, 14, 0, 10}}) {
    const plandb::building::Span span = plandb::building::windowSpan(c.start, c.width, 10);
    EXPECT_EQ(span.a, c.a) << c.start << " " << c.width;
    EXPECT_EQ(span.b, c.b) << c.start << " " << c.width;
  }
}

// A window on the south wall (running east): its hole in the wall, then its pane and frame.
TEST_F(BuildingWalls, WindowsCutHolesWithPanesAndFramesOnTheirFloors) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 2);
  AcDbHardPointerId wall, glass;
  M_AddNonMat(CString(L"墙"), 0xFFFFFF, wall);
  M_AddNonMat(CString(L"玻璃"), 0xFF0000, glass);
  b.setMaterialId(wall);
  b.setWinMatId(glass);
  b.addHoleParm(0, 0, 0, 1, 8, 3, 1.5, 0.9);  // floor 1, pushed back to 7..10
  b.addHoleParm(0, 0, 0, 2, 1, 1, 1.5, 0.9);  // floor 2 of two: not drawn
  const AcGiDisplayList list = drawn3d(b);
  ASSERT_EQ(list.primitives.size(), 6u);  // four walls, a pane and a frame
  const AcGiShellPrimitive& south = shellAt(list, 0);
  EXPECT_EQ(south.faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3, -4, 4, 5, 6, 7}));
  EXPECT_EQ(south.vertices[4], AcGePoint3d(7, 0, 3 + 0.9));
  EXPECT_EQ(south.vertices[6], AcGePoint3d(10, 0, 3 + 0.9 + 1.5));
  EXPECT_EQ(south.edgeVisibility, std::vector<std::uint8_t>(8, 0));
  EXPECT_EQ(list.primitives[0].traits->materialId, wall);
  // The pane sits 0.12 into the building, the frame joins it to the opening.
  const AcGiShellPrimitive& pane = shellAt(list, 1);
  EXPECT_EQ(pane.faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
  EXPECT_NEAR(pane.vertices[0].y, 0.12, 1e-12);
  EXPECT_EQ(pane.vertices[0].x, 7);
  EXPECT_EQ(list.primitives[1].traits->marker, 10000);
  EXPECT_EQ(list.primitives[1].traits->materialId, glass);
  // 3 wide: 2 tiles across, one high.
  ASSERT_EQ(pane.mappingCoords.size(), 4u);
  EXPECT_EQ(pane.mappingCoords[2], AcGePoint3d(2, 1, 0));
  const AcGiShellPrimitive& frame = shellAt(list, 2);
  EXPECT_EQ(frame.vertices.size(), 8u);
  EXPECT_EQ(frame.faceList, (std::vector<std::int32_t>{4, 4, 7, 3, 0, 4, 4, 5, 1, 0,
                                                       4, 5, 6, 2, 1, 4, 6, 7, 3, 2}));
  EXPECT_EQ(frame.vertices[4], south.vertices[4]);
  EXPECT_EQ(list.primitives[2].traits->marker, 10000);
  EXPECT_EQ(list.primitives[2].traits->materialId, wall);
  EXPECT_TRUE(frame.mappingCoords.empty());
}

TEST_F(BuildingWalls, FramelessPanesAreFlushAndUntexturedWhenAsked) {
  struct Case {
    double width;
    int frames, texture;
    std::size_t shells;
    double tiles;  // 0: no texture coordinates
  };
  for (const Case& c : {Case{4.5, 0, 1, 5, 3}, Case{1.9, 1, 1, 6, 1}, Case{4.5, 1, 0, 6, 0}}) {
    AcDbPxaBuild b;
    shape(b, 10, 8, 1);
    b.setWinFrameFlg(c.frames);
    b.setWinTextureFlg(c.texture);
    b.addHoleParm(0, 0, 0, 0, 1, c.width, 1.5, 0.9);
    const AcGiDisplayList list = drawn3d(b);
    ASSERT_EQ(list.primitives.size(), c.shells) << c.width;
    const AcGiShellPrimitive& pane = shellAt(list, 1);
    EXPECT_NEAR(pane.vertices[0].y, c.frames ? 0.12 : 0, 1e-12);
    if (c.tiles == 0) {
      EXPECT_TRUE(pane.mappingCoords.empty());
      continue;
    }
    ASSERT_EQ(pane.mappingCoords.size(), 4u);
    EXPECT_EQ(pane.mappingCoords[1].x, c.tiles) << c.width;
  }
}

TEST_F(BuildingWalls, WithTheWindowSwitchOffTheWallsAreWhole) {
  Switch windows(M_GetViewBudWinFlg, 0);
  AcDbPxaBuild b;
  shape(b, 10, 8, 2);
  b.setDefaultHoles();
  const AcGiDisplayList list = drawn3d(b);
  ASSERT_EQ(list.primitives.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(shellAt(list, i).faceList.size(), 5u);
}

// An arc of length 30 is cut into 49 chords; a window over three of them gives three holes and
// three flush panes with the window's marker.
TEST_F(BuildingWalls, CurvedWallsAreCutIntoChordsAndWindowsIntoTheirParts) {
  const double chord = 60 / M_PI;  // the half circle over it is 30 long
  AcDbPxaBuild b;
  b.addPline(points({{0, 0}, {chord, 0}, {chord, 10}, {0, 10}}), reals({1, 0, 0, 0}));
  b.setFloorhgts(floors(1, 3));
  b.addHoleParm(0, 1, 0, 0, 1, 2, 1.5, 0.9);  // on the straight east wall
  b.addHoleParm(0, 0, 0, 0, 10, 1.5, 1.5, 0.9);
  const AcGiDisplayList list = drawn3d(b);
  ASSERT_GE(list.primitives.size(), 4u);
  const AcGiShellPrimitive& curved = shellAt(list, 0);
  EXPECT_EQ(list.primitives[0].traits->marker, 1000);
  int walls = 0, holes = 0;
  for (std::size_t i = 0; i < curved.faceList.size();) {
    const int n = std::abs(curved.faceList[i]);
    (curved.faceList[i] > 0 ? walls : holes) += 1;
    i += n + 1;
  }
  EXPECT_EQ(walls, 49);
  EXPECT_EQ(holes, 3);
  for (std::size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(list.primitives[i].traits->marker, 10001) << i;
    EXPECT_EQ(shellAt(list, i).vertices[0].z, 0.9) << i;
  }
  EXPECT_EQ(list.primitives[4].traits->marker, 1001);  // the east wall, then its pane and frame
  EXPECT_EQ(list.primitives.size(), 4u + 3u + 2u);
}

// A courtyard stored counter-clockwise (here by a mirror, which turns every outline over) gets
// its loops reversed, so that its walls face into the courtyard as a clockwise one's do.
TEST_F(BuildingWalls, CourtyardWallsFaceIntoTheCourtyardWhicheverWayTheyRun) {
  AcDbPxaBuild b;
  shape(b, 40, 20, 1);
  b.addPline(rectangle(15, 6, 25, 14), zeros(4));
  const AcGiDisplayList stored = drawn3d(b);
  EXPECT_EQ(stored.primitives[4].traits->marker, 1500);
  EXPECT_EQ(shellAt(stored, 0).faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
  EXPECT_EQ(shellAt(stored, 4).faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
  ASSERT_EQ(b.transformBy(
                AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(20, 0, 0), AcGeVector3d::kXAxis))),
            Acad::eOk);
  const AcGiDisplayList mirrored = drawn3d(b);
  EXPECT_EQ(shellAt(mirrored, 0).faceList, (std::vector<std::int32_t>{4, 1, 0, 3, 2}));
  EXPECT_EQ(shellAt(mirrored, 4).faceList, (std::vector<std::int32_t>{4, 1, 0, 3, 2}));
}

TEST_F(BuildingWalls, WindowPointsAreTheWindowLineGrips) {
  AcDbPxaBuild b;
  b.addPline(points({{0, 0}, {20, 0}, {20, 10}, {0, 10}}), reals({0, 0, 0.4, 0}));
  b.setFloorhgts(floors(2, 3));
  b.setDefaultHoles();
  b.addHoleParm(0, 1, 0, 1, 8, 4, 1.5, 0.9);  // pushed back to 6..10 on the east wall
  AcGePoint3dArray starts, ends;
  AcGeIntArray records;
  b.M_GetWinPts(starts, ends, records);
  ASSERT_EQ(records.length(), 9);
  EXPECT_EQ(records[4], 8);  // in wall order, each wall's records in list order
  EXPECT_EQ(starts[4], AcGePoint3d(20, 6, 0));
  EXPECT_EQ(ends[4], AcGePoint3d(20, 10, 0));
  Switch windowLines(M_GetViewBudLineWinFlg, 1);
  AcGePoint3dArray grips, want = starts;
  want.append(ends);
  AcDbIntArray modes, ids;
  b.getGripPoints(grips, modes, ids);
  EXPECT_EQ(grips, want);
  // On the arc (segment 2) the window runs from a quarter of its length to three quarters.
  EXPECT_EQ(records[5], 4);
  EXPECT_NEAR(starts[5].distanceTo(AcGePoint3d(20, 10, 0)),
              ends[5].distanceTo(AcGePoint3d(0, 10, 0)), 1e-9);
  EXPECT_GT(starts[5].y, 10);
}

TEST_F(BuildingWalls, WithoutADrawContextTheShellsBecomeMeshesInTheDrawing) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 1);
  b.addHoleParm(0, 0, 0, 0, 1, 2, 1.5, 0.9);
  b.M_ViewportDraw(nullptr);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  int meshes = 0;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    if (AcDbPolyFaceMesh::cast(e.get())) ++meshes;
  }
  EXPECT_EQ(meshes, 8);  // four walls, a pane and its frame, the roof and the parapet
}

}  // namespace
