// The building's balconies and stilt pillars in 3D, and the view lines.
#include "host/db/extents.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

using namespace buildingtest;

class BuildingBalconiesPillars : public BuildingTest {
 protected:
  // The shells drawn with the marker, in order.
  std::vector<AcGiShellPrimitive> shellsWith(const plandb::BuildingEntity& b,
                                             std::intptr_t marker) {
    std::vector<AcGiShellPrimitive> shells;
    const AcGiDisplayList list = drawn3d(b);
    for (const AcGiPrimitive& p : list.primitives)
      if (p.traits->marker == marker) shells.push_back(acgiShapeAs<AcGiShellPrimitive>(p.shape));
    return shells;
  }
};

AcDbExtents extentOf(const AcGiShellPrimitive& shell) {
  AcDbExtents e;
  for (const AcGePoint3d& p : shell.vertices) e.addPoint(p);
  return e;
}

// A balcony south of the building, 4 by 2, counter-clockwise or clockwise.
AcGePoint2dArray southBalcony(bool clockwise) {
  return clockwise ? points({{2, -2}, {2, 0}, {6, 0}, {6, -2}})
                   : points({{2, -2}, {6, -2}, {6, 0}, {2, 0}});
}

TEST_F(BuildingBalconiesPillars, ABalconyStandsOnItsFloorAndGrowsOutwardEitherWay) {
  struct Case {
    int floors;
    bool clockwise;
    std::size_t shells;
  };
  for (const Case& c : {Case{3, false, 2}, Case{3, true, 2}, Case{2, false, 0}}) {
    AcDbPxaBuild b;
    shape(b, 10, 8, c.floors);
    b.addBalconyplines(0, 2, 1.0, 0, 0.5, southBalcony(c.clockwise), zeros(4));
    const std::vector<AcGiShellPrimitive> shells = shellsWith(b, 100);
    ASSERT_EQ(shells.size(), c.shells) << c.floors;
    if (shells.empty()) continue;
    const AcDbExtents slab = extentOf(shells[0]), railing = extentOf(shells[1]);
    EXPECT_TRUE(slab.minPoint().isEqualTo({1.85, -2.15, 6}, AcGeTol(1e-9, 1e-9))) << c.clockwise;
    EXPECT_TRUE(slab.maxPoint().isEqualTo({6.15, 0.15, 6}, AcGeTol(1e-9, 1e-9))) << c.clockwise;
    EXPECT_NEAR(railing.minPoint().z, 6, 1e-12);
    EXPECT_NEAR(railing.maxPoint().z, 7.2, 1e-12);
    // The slab looks up and the railing out, so its first quad runs along the outline.
    AcGePoint3dArray ring;
    for (int j = 1; j <= shells[0].faceList[0]; ++j)
      ring.append(shells[0].vertices[shells[0].faceList[j]]);
    EXPECT_EQ(M_PolyIsClockWise(ring), 0) << c.clockwise;
    EXPECT_EQ(shells[1].mappingCoords.size(), shells[1].vertices.size());
    EXPECT_EQ(shells[1].mappingCoords[2], AcGePoint3d(1, 1, 0));
  }
}

TEST_F(BuildingBalconiesPillars, PillarsStandAtTheCornersAndDivideLongWalls) {
  struct Case {
    double width;
    std::vector<AcGePoint2d> corners;  // the outline runs counter-clockwise from the origin
  };
  const Case cases[] = {
      {10, {{0, 0}, {5, 0}, {10, 0}, {10, 4}, {5, 4}, {0, 4}}},
      {13.5, {{0, 0}, {4.5, 0}, {9, 0}, {13.5, 0}, {13.5, 4}, {9, 4}, {4.5, 4}, {0, 4}}},
      {4, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
  };
  for (const Case& c : cases) {
    AcDbPxaBuild b;
    shape(b, c.width, 4, 2);
    b.setElev(1);
    b.setParkhgt(2.2);
    const std::vector<AcGiShellPrimitive> pillars = shellsWith(b, 23);
    ASSERT_EQ(pillars.size(), c.corners.size()) << c.width;
    for (std::size_t i = 0; i < pillars.size(); ++i) {
      const AcGiShellPrimitive& pillar = pillars[i];
      EXPECT_TRUE(
          pillar.vertices[0].isEqualTo({c.corners[i].x, c.corners[i].y, 1}, AcGeTol(1e-9, 1e-9)))
          << c.width << " " << i;
      EXPECT_EQ(pillar.vertices[4].z, 3.2);
      EXPECT_EQ(pillar.faceList.size(), 20u);
      // Inside the building: 0.5 along the wall and 0.5 into the body.
      const AcDbExtents box = extentOf(pillar);
      EXPECT_GE(box.minPoint().x, -1e-9);
      EXPECT_LE(box.maxPoint().y, 4 + 1e-9);
      EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 0.5, 1e-9);
    }
  }
}

TEST_F(BuildingBalconiesPillars, PillarsFollowArcsAtTheirSamplePoints) {
  const double chord = 60 / M_PI;  // the half circle over it is 30 long
  AcDbPxaBuild b;
  b.addPline(points({{0, 0}, {chord, 0}, {chord, 10}, {0, 10}}), reals({1, 0, 0, 0}));
  b.setFloorhgts(floors(1, 3));
  b.setParkhgt(3);
  const std::vector<AcGiShellPrimitive> pillars = shellsWith(b, 23);
  // The arc: its start and the six samples after it; then 2, 4 and 2 on the straight walls.
  ASSERT_EQ(pillars.size(), 1u + 5u + 2u + 4u + 2u);
  const AcGePoint3d centre(chord / 2, 0, 0);
  for (std::size_t i = 0; i <= 5; ++i)
    EXPECT_NEAR(AcGePoint2d(pillars[i].vertices[0].x, pillars[i].vertices[0].y)
                    .distanceTo(AcGePoint2d(centre.x, centre.y)),
                chord / 2, 1e-9)
        << i;
  EXPECT_TRUE(pillars[5].vertices[0].isEqualTo({chord, 0, 0}, AcGeTol(1e-9, 1e-9)));
}

TEST_F(BuildingBalconiesPillars, NoPillarsWithoutAStiltFloorOrWithTheSwitchOff) {
  for (const auto& [stilt, on] : {std::pair{0.0, 1}, std::pair{2.2, 0}}) {
    AcDbPxaBuild b;
    shape(b, 10, 8, 2);
    b.setParkhgt(stilt);
    b.setShowPillarFlg(on);
    EXPECT_TRUE(shellsWith(b, 23).empty()) << stilt;
  }
}

// Three balconies of one group (one a floor) show one outline; the roof outline and the
// outlines come with their markers, the outlines in the thick line width.
TEST_F(BuildingBalconiesPillars, ViewLinesShowOutlinesOneBalconyAGroupAndRoofOutlines) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 4);
  b.setColorIndex(2);
  b.addMulBalconyplines(southBalcony(false), zeros(4));
  b.addRoofPline(rectangle(2, 2, 6, 6), zeros(4), 3);
  M_LoadOrSaveBlockView(1, 1);
  const AcGiDisplayList list = drawn(b, kAcGiHideOrShadeCommand);
  M_LoadOrSaveBlockView(1, 0);
  EXPECT_EQ(describe(list),
            "pline 4 closed width 0.8 | aci 2 | 0\n"
            "pline 4 closed width 0 | aci 2 | 6\n"
            "pline 4 closed width 0 | aci 2 | 5\n");
}

}  // namespace
