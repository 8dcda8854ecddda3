// The building's members: defaults, the accessors' rules and the two registered classes.
#include <functional>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace buildingtest;
using B = plandb::BuildingEntity;

// Takes the getter as a member pointer so that tables of members can be run through one loop. The
// start value -99 shows up in the comparison if a getter reports success without writing its
// result.
double real(const B& b, Acad::ErrorStatus (B::*get)(double&) const) {
  double v = -99;
  EXPECT_EQ((b.*get)(v), Acad::eOk);
  return v;
}

// The same for the switches and other int members, whose getters have a different signature and so
// need their own helper.
int flag(const B& b, Acad::ErrorStatus (B::*get)(int&) const) {
  int v = -99;
  EXPECT_EQ((b.*get)(v), Acad::eOk);
  return v;
}

// Outputs start at values that differ from the expected defaults, so a getter that leaves its
// argument alone is noticed.
TEST_F(BuildingTest, NewBuildingHasTheDefaults) {
  AcDbPxaBuild b;
  struct Real {
    Acad::ErrorStatus (B::*get)(double&) const;
    double want;
  };
  // The shadow angle is held in radians: 3 * pi / 4 is 135 degrees.
  for (const Real& c : std::initializer_list<Real>{{&B::shdwang, 3 * M_PI / 4},
                                                   {&B::shdwdist, 0.2},
                                                   {&B::topwallhgt, 0.75},
                                                   {&B::offdist, 1.6},
                                                   {&B::txthgt, 2.0},
                                                   {&B::linewidth, 0.8},
                                                   {&B::elev, 0},
                                                   {&B::parkhgt, 0},
                                                   {&B::colorang, 0},
                                                   {&B::cost, 0}})
    EXPECT_DOUBLE_EQ(real(b, c.get), c.want);
  struct Flag {
    Acad::ErrorStatus (B::*get)(int&) const;
    int want;
  };
  for (const Flag& c : std::initializer_list<Flag>{{&B::showSoildFlg, 1},
                                                   {&B::showFloorFlg, 1},
                                                   {&B::showShadowFlg, 1},
                                                   {&B::showInnerFlg, 1},
                                                   {&B::showBalconyFlg, 1},
                                                   {&B::showPillarFlg, 1},
                                                   {&B::winTextureFlg, 1},
                                                   {&B::winFrameFlg, 1},
                                                   {&B::showXtlineFlg, 0},
                                                   {&B::showHideLnFlg, 0},
                                                   {&B::isOldBuildFlg, 0},
                                                   {&B::gradientnm, 0}})
    EXPECT_EQ(flag(b, c.get), c.want);
  // No material or text style is assigned at the start, so code that uses these ids has to expect
  // null.
  for (AcDbHardPointerId (B::*id)() const :
       {&B::materialId, &B::roofMatId, &B::slopeMatId, &B::eaveMatId, &B::winMatId, &B::balMatId,
        &B::txtstyId})
    EXPECT_TRUE((b.*id)().isNull());
  AcGePoint3d label(1, 1, 1);
  b.txtpt(label);
  EXPECT_EQ(label, AcGePoint3d::kOrigin);
  int outlines = -1;
  b.M_GetPlineCounts(outlines);
  EXPECT_EQ(outlines, 0);
  // One height is put in first: floorhgts must empty the array for a building without floors, not
  // leave it as it was.
  AcGeDoubleArray heights{9};
  b.floorhgts(heights);
  EXPECT_TRUE(heights.isEmpty());
}

// The rule kept is that a shadow needs a fill. Switching the fill off takes the shadow with it,
// and switching the shadow on brings the fill back. The other two directions have no side effect:
// filling does not add a shadow, and removing the shadow leaves the fill as it is.
TEST_F(BuildingTest, FillAndShadowSwitchesFollowEachOtherInBothOrders) {
  struct Case {
    std::function<void(B&)> set;
    int fill, shadow;
  };
  for (const Case& c : std::initializer_list<Case>{
           {[](B& b) { b.setShowShadowFlg(1), b.setShowSoildFlg(0); }, 0, 0},
           {[](B& b) { b.setShowSoildFlg(0), b.setShowShadowFlg(1); }, 1, 1},
           {[](B& b) { b.setShowShadowFlg(0), b.setShowSoildFlg(1); }, 1, 0},
           {[](B& b) { b.setShowSoildFlg(0), b.setShowShadowFlg(0); }, 0, 0},
       }) {
    // Both switches start at 1, so each case shows the effect of its two calls in the order
    // written.
    AcDbPxaBuild b;
    c.set(b);
    EXPECT_EQ(flag(b, &B::showSoildFlg), c.fill);
    EXPECT_EQ(flag(b, &B::showShadowFlg), c.shadow);
  }
}

// The order of the two steps matters: the value is cut to eight bits first and limited to 8
// afterwards. 260 becomes 4 and stays 4, where limiting first would give 8. -1 becomes 255 and
// then 8, and 256 becomes 0.
TEST_F(BuildingTest, GradientKeepsTheLowEightBitsAtMostEight) {
  // The first element names the pair type, which lets the rest be plain braces.
  for (auto [given, stored] : {std::pair{3, 3}, {9, 8}, {264, 8}, {260, 4}, {256, 0}, {-1, 8}}) {
    AcDbPxaBuild b;
    b.setGradientnm(given);
    EXPECT_EQ(flag(b, &B::gradientnm), stored) << given;
  }
}

// Each setter is given -5. Heights, distances and the line width turn it into 0, while the
// elevation, the angles and the cost keep it, so readers of those four must cope with negative
// values.
TEST_F(BuildingTest, SizesAreNeverNegativeWhileOtherRealsAreStoredAsGiven) {
  struct Case {
    Acad::ErrorStatus (B::*set)(double);
    Acad::ErrorStatus (B::*get)(double&) const;
    double stored;
  };
  for (const Case& c : std::initializer_list<Case>{{&B::setParkhgt, &B::parkhgt, 0},
                                                   {&B::setShdwdist, &B::shdwdist, 0},
                                                   {&B::setTopwallhgt, &B::topwallhgt, 0},
                                                   {&B::setOffdist, &B::offdist, 0},
                                                   {&B::setTxthgt, &B::txthgt, 0},
                                                   {&B::setLinewidth, &B::linewidth, 0},
                                                   {&B::setElev, &B::elev, -5},
                                                   {&B::setColorang, &B::colorang, -5},
                                                   {&B::setShdwang, &B::shdwang, -5},
                                                   {&B::setCost, &B::cost, -5}}) {
    AcDbPxaBuild b;
    (b.*c.set)(-5);
    EXPECT_EQ(real(b, c.get), c.stored);
  }
  AcDbPxaBuild b;
  // An unlisted type is not corrected on storing. The number 20 comes back unchanged, and just its
  // text falls back to the one for others.
  b.setBudtype(20);
  Adesk::UInt16 type = 0;
  b.budtype(type);
  EXPECT_EQ(type, 20);
  EXPECT_EQ(b.M_GetBudTypeStr(type), CString(L"其它"));
}

// A negative height becomes 0 in its place and is not dropped, so there are still three floors and
// the later ones keep their index. The window and the balcony on floor index 2 must survive the
// change of heights.
TEST_F(BuildingTest, FloorHeightsClampNegativesAndLeaveWindowsAndBalconies) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 3);
  b.addHoleParm(0, 0, 0, 2, 1, 2, 1.5, 0.8);
  b.addBalconyplines(0, 2, 1, 0, 0.5, rectangle(0, -1, 2, 0), zeros(4));
  b.setFloorhgts(reals({3, -1, 2.8}));
  AcGeDoubleArray heights;
  b.floorhgts(heights);
  EXPECT_EQ(heights, reals({3, 0, 2.8}));
  int holes = 0, balconies = 0;
  b.M_GetHoleCounts(holes);
  b.M_GetBalconyCounts(balconies);
  EXPECT_EQ(holes, 1);
  EXPECT_EQ(balconies, 1);
}

// The setters check the object behind the id, not just whether the id is null: the erased
// material's id was valid when it was handed out. The live material shows that other ids pass
// unchanged.
TEST_F(BuildingTest, IdsOfErasedObjectsAreStoredNull) {
  AcDbHardPointerId kept, gone;
  ASSERT_EQ(M_AddNonMat(CString(L"保留"), 0xFF, kept), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"删除"), 0xFF00, gone), 1);
  {
    // The block ends the guard's life before the id is given to the building.
    Opened<AcDbObject> material(gone, AcDb::kForWrite);
    material->erase();
  }
  AcDbPxaBuild b;
  b.setRoofMatId(gone);
  b.setMaterialId(kept);
  b.setTxtstyId(gone);
  EXPECT_TRUE(b.roofMatId().isNull());
  EXPECT_TRUE(b.txtstyId().isNull());
  EXPECT_EQ(b.materialId(), kept);
}

// The descriptors exist because the fixture's constructor registers the classes before the test
// body runs.
TEST_F(BuildingTest, BothClassesAreRegisteredFromTheirRowsAndAnswerIsAWithThemselves) {
  struct Case {
    AcRxClass* cls;
    const wchar_t* name;
    const wchar_t* dxfName;
    const wchar_t* appName;
    std::size_t place;  // in the registration order, from 1
    std::function<AcDbEntity*()> make;
  };
  for (const Case& c :
       std::initializer_list<Case>{{AcDbPxaBuild::desc(), L"AcDbPxaBuild", L"PXA_BUILDING",
                                    L"PLANDB", 34, [] { return new AcDbPxaBuild; }},
                                   {AcdbPxaxgBuild::desc(), L"AcdbPxaxgBuild", L"PXAXGBUILD",
                                    L"PXAXGOBJ", 4, [] { return new AcdbPxaxgBuild; }}}) {
    // Asserted, not just expected, because the lines after it use the pointer.
    ASSERT_NE(c.cls, nullptr);
    EXPECT_STREQ(c.cls->name(), c.name);
    EXPECT_STREQ(c.cls->dxfName(), c.dxfName);
    EXPECT_STREQ(c.cls->appName(), c.appName);
    EXPECT_STREQ(c.cls->parentName(), L"AcDbEntity");
    EXPECT_EQ(c.cls->proxyFlags(), 3071);
    int version = 0, maintenance = 0;
    c.cls->getClassVersion(version, maintenance);
    EXPECT_EQ(version, 29);
    EXPECT_EQ(maintenance, 63);
    // Places count from 1 and the table from 0, so place 34 is row 33. Inserting or moving a row
    // ahead of either class breaks this check.
    const plandb::ClassRow& row = plandb::classTable()[c.place - 1];
    EXPECT_STREQ(row.name, c.name);
    EXPECT_EQ(*row.desc, c.cls);
    // The objects are never added to a drawing, so the test owns them and deletes them itself.
    std::unique_ptr<AcDbEntity> made(c.make());
    EXPECT_EQ(made->isA(), c.cls);
    // Creation through the class descriptor must give the same class as calling new directly.
    std::unique_ptr<AcRxObject> created(c.cls->create());
    EXPECT_EQ(created->isA(), c.cls);
  }
  // The two classes are siblings under AcDbEntity, so a cast from one to the other gives null.
  // Code that handles both has to go through their shared C++ base.
  AcDbPxaBuild planning;
  EXPECT_EQ(AcdbPxaxgBuild::cast(&planning), nullptr);
}

}  // namespace
