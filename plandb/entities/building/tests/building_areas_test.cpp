// A building's height and areas by the planning rules, its names, the polyline sampler and the
// plan inside test.
#include <functional>

#include "plandb/entities/building/building_parts.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/text_styles.h"

namespace {

using namespace buildingtest;
using BuildingAreas = BuildingTest;
using B = plandb::BuildingEntity;

struct Areas {
  double total, balcony, roof, slope, plan;
};

Areas areasOf(const B& b) {
  Areas a{};
  b.getBuildArea(a.total, a.balcony, a.roof, a.slope);
  a.plan = b.getPlanArea();
  return a;
}

// A footprint of 100 and the rules for storeys, stilts, podiums and the uncounted type.
TEST_F(BuildingAreas, FloorAreasFollowTheStoreyAndStiltThresholds) {
  struct Case {
    const char* what;
    std::function<void(B&)> set;
    double total, plan;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"no floors", [](B&) {}, 0, 100},
           {"storey of 2.1 counts half", [](B& b) { b.setFloorhgts(reals({2.1})); }, 50, 100},
           {"storey of 2.11 counts whole", [](B& b) { b.setFloorhgts(reals({2.11})); }, 100, 100},
           {"stilt of 0.5 adds nothing", [](B& b) { b.setParkhgt(0.5); }, 0, 100},
           {"stilt of 0.6 adds half", [](B& b) { b.setParkhgt(0.6); }, 50, 100},
           {"stilt of 2.1 adds half", [](B& b) { b.setParkhgt(2.1); }, 50, 100},
           {"stilt of 2.2 adds whole", [](B& b) { b.setParkhgt(2.2); }, 100, 100},
           {"underground floors count whole", [](B& b) { b.setUnderfloors(2); }, 200, 100},
           {"podium floors take the plan area",
            [](B& b) {
              b.setFloorhgts(reals({3, 3})), b.setBlankfloors(2);
            },
            200, 0},
           {"type 12 counts no floors",
            [](B& b) {
              b.setFloorhgts(reals({3, 3})), b.setBudtype(12);
            },
            0, 0},
       }) {
    AcDbPxaBuild b;
    shape(b, 10, 10);
    c.set(b);
    const Areas a = areasOf(b);
    EXPECT_DOUBLE_EQ(a.total, c.total) << c.what;
    EXPECT_DOUBLE_EQ(a.plan, c.plan) << c.what;
  }
}

TEST_F(BuildingAreas, BalconyRoofAndSlopePartsAddUpAlsoForTheUncountedType) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 2);
  b.setBudtype(12);
  b.addBalconyplines(0, 1, 1, 0, 0.5, rectangle(0, -2, 4, 0), zeros(4));  // 8 at half
  b.addRoofPline(rectangle(1, 1, 3, 3), zeros(4), 2.2);                   // 4 whole
  b.addRoofPline(rectangle(5, 1, 9, 3), zeros(4), 2.1);                   // 8 at half
  // One face above the level, one below, one given open crossing it.
  // clang-format off
  const AcGePoint3dArray roof{{0, 0, 3}, {2, 0, 3}, {2, 2, 3},
                              {0, 0, 1}, {2, 0, 1}, {2, 2, 1},
                              {0, 0, 0}, {4, 0, 0}, {4, 4, 4.4}, {0, 4, 4.4}};
  // clang-format on
  b.addSlopeFaces(roof, AcGePoint2dArray{}, AcGeIntArray{3, 0, 1, 2, 3, 3, 4, 5, 4, 6, 7, 8, 9});
  const Areas a = areasOf(b);
  EXPECT_DOUBLE_EQ(a.balcony, 4);
  EXPECT_DOUBLE_EQ(a.roof, 8);
  EXPECT_NEAR(a.slope, 2 + 8, 1e-9);  // the whole upper triangle, the upper half of the square
  EXPECT_NEAR(a.total, 4 + 8 + 10, 1e-9);
  EXPECT_EQ(a.plan, 0);
}

TEST_F(BuildingAreas, ALargerCourtyardMakesTheFootprintNegative) {
  AcDbPxaBuild b;
  shape(b, 10, 10, 1);
  b.addPline(rectangle(-5, -5, 15, 15), zeros(4));
  EXPECT_DOUBLE_EQ(b.getFloorArea(), 100 - 400);
  EXPECT_DOUBLE_EQ(areasOf(b).total, -300);
}

TEST_F(BuildingAreas, SlopedFaceListsCutShortOrWithHolesAreWalkedSafely) {
  AcDbPxaBuild b;
  shape(b, 10, 10);
  // A hole loop after the first face, a face naming a vertex that is not there, and a last
  // face announcing more indices than the list holds.
  b.addSlopeFaces(AcGePoint3dArray{{0, 0, 3}, {2, 0, 3}, {2, 2, 3}}, AcGePoint2dArray{},
                  AcGeIntArray{3, 0, 1, 2, -3, 0, 1, 2, 3, 0, 9, 2, 40, 0, 1});
  EXPECT_NEAR(b.getSlopeBuildArea(), 2, 1e-9);
}

TEST_F(BuildingAreas, HeightIsTheHighestTopAboveFloorsStiltAndBase) {
  struct Case {
    const char* what;
    std::function<void(B&)> set;
    double height;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"parapet alone", [](B& b) { b.setElev(5); }, 0.75 + 5},
           {"floors, stilt and base",
            [](B& b) {
              b.setFloorhgts(reals({3, 3})), b.setParkhgt(2), b.setElev(1);
            },
            0.75 + 6 + 2 + 1},
           {"a roof part with the parapet",
            [](B& b) { b.addRoofPline(rectangle(1, 1, 2, 2), zeros(4), 3); }, 3.75},
           {"a ridge above the parapet",
            [](B& b) {
              b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}, {2, 2, 4}}, AcGePoint2dArray{},
                              AcGeIntArray{3, 0, 1, 2});
            },
            4}}) {
    AcDbPxaBuild b;
    shape(b, 10, 10);
    c.set(b);
    EXPECT_DOUBLE_EQ(b.getBudHeight(), c.height) << c.what;
  }
}

TEST_F(BuildingAreas, TypeNamesAndQuotedNames) {
  AcDbPxaBuild b;
  for (auto [code, name] :
       {std::pair{0, L"住宅"}, {7, L"工业"}, {12, L"不算面积"}, {13, L"其它"}, {300, L"其它"}})
    EXPECT_EQ(b.M_GetBudTypeStr(static_cast<Adesk::UInt16>(code)), CString(name)) << code;
  AcDbHardPointerId glass;
  ASSERT_EQ(M_AddNonMat(CString(L"玻璃"), 0xFF0000, glass), 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  EXPECT_EQ(b.M_GetMatName(glass), CString(L"\"玻璃\""));
  EXPECT_EQ(b.M_GetMatName(AcDbHardPointerId()), CString(L"\"\""));
  EXPECT_EQ(b.M_GetMatName(style), CString(L"\"\""));  // no material
  EXPECT_EQ(b.M_GetStyleName(style), CString(L"\"DIMST\""));
  EXPECT_EQ(b.M_GetStyleName(AcDbHardPointerId()), CString(L"\"\""));
}

TEST_F(BuildingAreas, SamplerCutsArcsByTheStepWithinTenAndFifty) {
  struct Case {
    const char* what;
    double bulge, step;
    int pieces;  // of the arc
  };
  // The arc of bulge 1 over a chord of 10 is a half circle of length 5 pi.
  for (const Case& c :
       {Case{"step times ten beyond the arc", 1, 2.0, 10}, Case{"an even step", 1, 1.0, 15},
        Case{"a step below 0.2 is raised", 1, 0.05, 50},
        Case{"many pieces are held at 50", 1, 0.2, 50}}) {
    AcDbPolyline arc;
    arc.addVertexAt(0, AcGePoint2d(0, 0), c.bulge);
    arc.addVertexAt(1, AcGePoint2d(10, 0));
    AcGePoint3dArray samples;
    AcDbPxaBuild b;
    ASSERT_EQ(b.GetArcPlineVertex(&arc, c.step, samples), 1) << c.what;
    EXPECT_EQ(samples.length(), 1 + c.pieces) << c.what;
    EXPECT_TRUE(samples.last().isEqualTo(AcGePoint3d(10, 0, 0))) << c.what;
    EXPECT_NEAR(samples[c.pieces / 2].distanceTo(AcGePoint3d(5, 0, 0)), 5, 1e-9) << c.what;
  }
  // Straight segments add their ends; a closed polyline ends at its start again.
  AcDbPolyline square;
  for (const AcGePoint2d& p : rectangle(0, 0, 4, 4)) square.addVertexAt(square.numVerts(), p);
  square.setClosed(true);
  AcGePoint3dArray samples{{9, 9, 9}};
  AcDbPxaBuild b;
  ASSERT_EQ(b.GetArcPlineVertex(&square, 1, samples), 1);
  EXPECT_EQ(samples.length(), 5);
  EXPECT_EQ(samples.last(), AcGePoint3d(0, 0, 0));
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(1, 1));
  EXPECT_EQ(b.GetArcPlineVertex(&single, 1, samples), 0);
  EXPECT_EQ(samples.length(), 5);  // left as it was
}

// The plan inside test answers 0 on a vertex or an edge (the enabler's 3D-ring form).
TEST_F(BuildingAreas, PointOnTheRingAnswersZero) {
  const AcGePoint3dArray ring{{0, 0, 7}, {10, 0, 7}, {10, 10, 7}, {0, 10, 7}, {0, 0, 7}};
  AcDbPxaBuild b;
  for (auto [p, where] : {std::pair{AcGePoint2d(5, 5), 1},
                          {AcGePoint2d(10, 10), 0},
                          {AcGePoint2d(10, 4), 0},
                          {AcGePoint2d(5, 0.00005), 0},
                          {AcGePoint2d(15, 5), -1},
                          {AcGePoint2d(-0.01, 5), -1}}) {
    EXPECT_EQ(M_PtInPolygon(p, ring), where) << p.x << "," << p.y;
    EXPECT_EQ(b.M_PtInPolygon(p, ring), where) << p.x << "," << p.y;
  }
  AcDbPolyline inner, outer;
  for (const AcGePoint2d& p : rectangle(2, 2, 4, 4)) inner.addVertexAt(inner.numVerts(), p);
  for (const AcGePoint2d& p : rectangle(0, 0, 10, 10)) outer.addVertexAt(outer.numVerts(), p);
  outer.setClosed(true);
  int where = 9;
  ASSERT_EQ(b.M_IsInPolyon(&inner, &outer, 1, where), 1);
  EXPECT_EQ(where, 1);
  ASSERT_EQ(b.M_IsInPolyon(&outer, &inner, 1, where), 1);
  EXPECT_EQ(where, -1);
  EXPECT_EQ(b.M_IsInPolyon(nullptr, &outer, 1, where), 0);
}

}  // namespace
