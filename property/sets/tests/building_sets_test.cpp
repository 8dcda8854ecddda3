// The two building sets: one table run on both classes, their floors, numbers, colours,
// switches and material lists, and each set leaving the other class alone.
#include <cmath>
#include <gtest/gtest.h>

#include "host/ed/document.h"
#include "property/sets/tests/palette_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using plandb::BuildingEntity;

// The table's address is compared, not only its contents: both sets must hand out the same array,
// so a row changed for one building class changes for the other too.
TEST(BuildingSetTable, DescriptorsAsThePaletteShowsThem) {
  const auto table = PlanningBuildingSet::descriptors();
  ASSERT_EQ(table.size(), 40u);
  EXPECT_EQ(table.data(), SitePlanBuildingSet::descriptors().data());  // one table for both
  const auto categories = PlanningBuildingSet::categories();
  ASSERT_EQ(categories.size(), 3u);
  EXPECT_STREQ(categories[1], L"建筑材质");
  // Each entry pairs a table index with the descriptor expected there. Only eight of the 40 rows
  // are spelt out.
  expectDescriptors(table, {
                               {0, {0, L"建筑名称", L"修改建筑名称", VT_BSTR, kPlain}},
                               {4, {0, L"建筑备注", L"修改建筑建筑备注", VT_BSTR, kPlain}},
                               {12, {0, L"阴影颜色", L"修改阴影颜色", VT_BSTR, kDialog}},
                               {16, {0, L"车位数", L"修改地下停车位个数", VT_I4, kPlain}},
                               {17, {0, L"建筑造价", L"修改每平米造价(元)", VT_R8, kPlain}},
                               {30, {1, L"构件材质", L"设置屋顶构件材质", VT_I4, kEnumerated}},
                               {38, {2, L"显示窗框", L"修改是否显示窗户框", VT_BOOL, kPlain}},
                               {39, {2, L"单窗贴图", L"修改是否采用单窗贴图", VT_BOOL, kPlain}},
                           });
  // Sorting the indexes by kind covers the whole table, so a row that gains or loses its list or
  // its dialog fails here even when it is not spelt out above.
  std::vector<int> enumerated, dialogs;
  for (int i = 0; i < 40; ++i) {
    if (table[i].kind == kEnumerated) enumerated.push_back(i);
    if (table[i].kind == kDialog) dialogs.push_back(i);
  }
  EXPECT_EQ(enumerated, (std::vector<int>{1, 10, 25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(dialogs, (std::vector<int>{8, 9, 12}));
}

// A building of `floors` floors 3 high, with one window and one balcony on its top floor.
template <class E>
AcDbObjectId addBuilding(int floors, double x = 0) {
  // With no floors the heights, the window and the balcony are all skipped, since the top floor's
  // index, floors - 1, would be -1. With 5 floors both go on index 4. A different x moves the
  // 10-wide outline aside, so that two buildings in one drawing stay apart.
  auto* building = new E;
  building->addPline(landtest::rectangle(x, 0, x + 10, 8), landtest::zeros(4));
  if (floors > 0) {
    AcGeDoubleArray heights;
    for (int i = 0; i < floors; ++i) heights.append(3);
    building->setFloorhgts(heights);
    building->addHoleParm(0, 1, 4, floors - 1, 1, 2, 1.5, 0.8);
    building->addBalconyplines(0, floors - 1, 1.1, 0.2, 0.5,
                               landtest::rectangle(x + 2, -1, x + 4, 0), landtest::zeros(4));
  }
  return appendEntity(building);
}

// Runs each test body once per building set, on a fresh five-floor building of that set's entity
// class. put, integerAt and realAt go through the set's property objects, while field, heights and
// windowsAndBalconies open the entity itself, so a test can compare what the palette says with
// what is stored.
template <class Set>
class BuildingSetTest : public PaletteSetsTest {
 protected:
  using E = typename Set::Entity;
  AcDbObjectId building;
  void SetUp() override {
    PaletteSetsTest::SetUp();
    building = addBuilding<E>(5);
  }
  HRESULT put(int index, const VARIANT& value) { return write<Set>(index, building, value); }
  std::int32_t integerAt(int index) { return integerRead<Set>(index, building); }
  double realAt(int index) { return realRead<Set>(index, building); }
  // The getter is a member of the base BuildingEntity, so one pointer such as
  // &BuildingEntity::colorang serves both entity classes.
  template <class T>
  T field(Acad::ErrorStatus (BuildingEntity::*get)(T&) const) {
    return stored<E>(building, get);
  }
  std::vector<double> heights() {
    AcGeDoubleArray list;
    Opened<E> opened(building, AcDb::kForRead);
    opened->floorhgts(list);
    return std::vector<double>(list.begin(), list.end());
  }
  std::pair<int, int> windowsAndBalconies() {
    Opened<E> opened(building, AcDb::kForRead);
    int windows = 0, balconies = 0;
    opened->M_GetHoleCounts(windows);
    opened->M_GetBalconyCounts(balconies);
    return {windows, balconies};
  }
};

using BuildingSets = ::testing::Types<PlanningBuildingSet, SitePlanBuildingSet>;
TYPED_TEST_SUITE(BuildingSetTest, BuildingSets);

// Index 18 is the floor count and index 19 the floor height. Neither is checked as a number of its
// own: a write to either must show up in the entity's list of floor heights.
TYPED_TEST(BuildingSetTest, FloorCountAndHeightAreViewsOfTheFloorHeights) {
  EXPECT_EQ(this->integerAt(18), 5);
  EXPECT_EQ(this->windowsAndBalconies(), std::make_pair(1, 1));
  struct Case {
    std::int32_t count;
    int floors, windows, balconies;
  };
  // The cases run in order on one building. Going from 5 to 7 floors repeats the top floor's
  // window and balcony on both new floors, so 1 becomes 3. Counts of 0 and -2 succeed but change
  // nothing, and so does writing 7 again. Going down to 4 removes floor indexes 4 to 6, which held
  // all the windows and balconies, leaving 0 of each.
  for (const Case& c : {Case{7, 7, 3, 3}, Case{0, 7, 3, 3}, Case{-2, 7, 3, 3}, Case{7, 7, 3, 3},
                        Case{4, 4, 0, 0}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(this->put(18, intValue(c.count)), S_OK);
    EXPECT_EQ(this->integerAt(18), c.floors);
    EXPECT_EQ(this->windowsAndBalconies(), std::make_pair(c.windows, c.balconies));
  }
  // The last case left 4 floors, and one written height goes to each of them. A height of -3 is
  // stored as 0 and the write still succeeds.
  EXPECT_EQ(this->put(19, realValue(3.5)), S_OK);
  EXPECT_EQ(this->heights(), std::vector<double>(4, 3.5));
  EXPECT_EQ(this->realAt(19), 3.5);
  EXPECT_EQ(this->put(19, realValue(-3)), S_OK);
  EXPECT_EQ(this->heights(), std::vector<double>(4, 0.0));

  // On a building without floors, writing 3 to the count or the height reports success but leaves
  // both at 0. The count comes back in lVal and the height in dblVal, hence the choice of member
  // below.
  const AcDbObjectId bare = addBuilding<typename TestFixture::E>(0, 100);
  for (int index : {18, 19}) {
    EXPECT_EQ(this->template write<TypeParam>(index, bare, intValue(3)), S_OK);
    Value value;
    value.v = this->template readOf<TypeParam>(index, bare);
    EXPECT_EQ(index == 18 ? double(value.v.lVal) : value.v.dblVal, 0.0) << index;
  }
}

// Integers are cut to the width of the entity's field before any clamp. In 16 bits 65537 becomes
// 1, 70000 becomes 70000 - 65536 = 4464, and -1 becomes 65535. Index 10 keeps 8 bits and then
// clamps to its last choice: 200 fits and is clamped to 8, while 256 wraps to 0 first and stays 0.
TYPED_TEST(BuildingSetTest, NumbersKeepTheEntitysWidthsAndClamps) {
  struct Case {
    int index;
    VARIANT in;
    double shown;  // read back as the palette sees it
  };
  const double quarterTurn = std::acos(0.0);
  // A real written to the whole-number row 16 loses its fraction, 12.9 giving 12. Rows 5, 6, 7,
  // 14, 21 and 22 raise -1 to 0, but rows 17 and 20 keep -4. A switch turned on reads back as 255,
  // not 1.
  for (const Case& c : {
           Case{1, intValue(13), 13},       Case{1, intValue(65537), 1},
           Case{15, intValue(70000), 4464}, Case{15, intValue(-1), 65535},
           Case{16, realValue(12.9), 12},   Case{10, intValue(9), 8},
           Case{10, intValue(200), 8},      Case{10, intValue(256), 0},
           Case{11, realValue(90), 90},     Case{13, realValue(400), 400},
           Case{5, realValue(-1), 0},       Case{6, realValue(-1), 0},
           Case{7, realValue(-1), 0},       Case{14, realValue(-1), 0},
           Case{21, realValue(-1), 0},      Case{22, realValue(-1), 0},
           Case{20, realValue(-4), -4},     Case{17, realValue(-4), -4},
           Case{2, boolValue(true), 255},   Case{32, boolValue(false), 0},
           Case{39, boolValue(true), 255},  Case{23, intValue(2), 2},
       }) {
    SCOPED_TRACE(c.index);
    ASSERT_EQ(this->put(c.index, c.in), S_OK);
    // The descriptor's type picks the way to read back, because a real and an integer come back in
    // different members of the VARIANT.
    const VARTYPE type = TypeParam::descriptors()[c.index].type;
    if (type == VT_R8)
      EXPECT_NEAR(this->realAt(c.index), c.shown, 1e-9);
    else
      EXPECT_EQ(this->integerAt(c.index), c.shown);
  }
  // Angles are shown in degrees and stored in radians: the 90 written to row 11 is a quarter turn.
  // The 400 written to row 13 is stored whole, not reduced to 40.
  EXPECT_NEAR(this->field(&BuildingEntity::colorang), quarterTurn, 1e-15);
  EXPECT_NEAR(this->field(&BuildingEntity::shdwang), 400 * kRadiansPerDegree, 1e-12);
  // Position 13 is the last of 14 choices, so 14 is one past the end and has no name. Row 10 has 9
  // choices, which is why its numbers clamp to 8.
  EXPECT_EQ(this->template choiceName<TypeParam>(1, 13), L"其它");
  EXPECT_EQ(this->template countOf<TypeParam>(1), 14);
  EXPECT_EQ(this->template choiceName<TypeParam>(1, 14), L"<none>");
  EXPECT_EQ(this->template countOf<TypeParam>(10), 9);
  EXPECT_EQ(this->template choiceName<TypeParam>(10, 8), L"反转曲线形");
  EXPECT_EQ(this->put(0, intValue(3)), E_FAIL);  // a text property takes only a text
}

// Row 31 is the fill and row 33 the shadow. Turning the shadow on sets the fill to 1, even from
// 255; turning the fill on or off clears the shadow; turning the shadow off leaves the fill as it
// was. Each case starts from the state the one before it left, so their order matters.
TYPED_TEST(BuildingSetTest, FillAndShadowSwitchesAreCoupled) {
  struct Case {
    int index;
    bool on;
    int fill, shadow;
  };
  for (const Case& c : {Case{33, true, 1, 255}, Case{31, false, 0, 0}, Case{31, true, 255, 0},
                        Case{33, true, 1, 255}, Case{33, false, 1, 0}}) {
    SCOPED_TRACE(c.index);
    ASSERT_EQ(this->put(c.index, boolValue(c.on)), S_OK);
    EXPECT_EQ(this->integerAt(31), c.fill);
    EXPECT_EQ(this->integerAt(33), c.shadow);
  }
}

TYPED_TEST(BuildingSetTest, ColoursReadAsRedGreenBlueAndChangeOnlyInTheirDialog) {
  using E = typename TestFixture::E;
  {
    // A packed colour holds red in its lowest byte and blue in its third, so 255 is pure red and
    // 255 * 65536 pure blue.
    Opened<E> opened(this->building, AcDb::kForWrite);
    opened->setHatchColor1(255);
    opened->setShdwcolor(255u * 65536u);
  }
  EXPECT_EQ(this->template textRead<TypeParam>(8, this->building), L"255,0,0");
  EXPECT_EQ(this->template textRead<TypeParam>(12, this->building), L"0,0,255");
  // A write through the value path reports success and notifies the sink once, though the stored
  // colour stays 255.
  SpySink sink;
  this->template object<TypeParam>(8)->Connect(&sink);
  EXPECT_EQ(this->put(8, intValue(7)), S_OK);  // the value path changes no colour
  EXPECT_EQ(sink.changes, 1);
  EXPECT_EQ(this->field(&BuildingEntity::hatchColor1), 255u);
  this->template object<TypeParam>(8)->Disconnect();

  // The dialog starts from the first selected object's colour, black when that is no building.
  const AcDbObjectId line = addLine();
  // The script holds one colour for each of the two dialogs. In the first the line leads the
  // selection, so the dialog starts from black, yet 10,20,30 still reaches the building. In the
  // second the building leads, so the dialog starts from 10,20,30 and leaves 1,2,3 stored.
  ScriptedDialogs dialogs;
  dialogs.actions.lines = {L"color 10,20,30", L"color 1,2,3"};
  setPickfirst({line, this->building});
  EXPECT_TRUE(this->template dialogOf<TypeParam>(9)());
  setPickfirst({this->building, line});
  EXPECT_TRUE(this->template dialogOf<TypeParam>(9)());
  EXPECT_EQ(dialogs.colourStarts().at(0), L"0,0,0");
  EXPECT_EQ(dialogs.colourStarts().at(1), L"10,20,30");
  EXPECT_EQ(this->field(&BuildingEntity::hatchColor2), packedColour(1, 2, 3));
  EXPECT_FALSE(dialogs.runner.failed());
}

TYPED_TEST(BuildingSetTest, MaterialsAreChosenFromTheDrawingsMaterialDictionary) {
  // A drawing without materials: nothing to choose, every read -1, every write clears.
  for (int index = 25; index <= 30; ++index) {
    EXPECT_EQ(this->template countOf<TypeParam>(index), 0);
    EXPECT_EQ(this->integerAt(index), -1);
  }
  // The lists keep the order in which the materials were added: Brick is 0, Stone 1 and Glass 2.
  const AcDbObjectId brick = addMaterial(L"Brick");
  const AcDbObjectId stone = addMaterial(L"Stone");
  const AcDbObjectId glass = addMaterial(L"Glass");
  {
    Opened<typename TestFixture::E> opened(this->building, AcDb::kForWrite);
    opened->setWinMatId(glass);
    opened->setMaterialId(brick);
  }
  EXPECT_EQ(this->integerAt(26), -1);  // not matched before the list is built
  // Asking for the count is what builds a property's list, so it has to come before any read that
  // expects a position.
  EXPECT_EQ(this->template countOf<TypeParam>(26), 3);
  EXPECT_EQ(this->template choiceName<TypeParam>(26, 2), L"Glass");
  EXPECT_EQ(this->integerAt(26), 2);
  // Each material property has a list of its own: building the one for 26 did nothing for 25,
  // which needs its own count first.
  this->template countOf<TypeParam>(25);
  EXPECT_EQ(this->integerAt(25), 0);
  EXPECT_EQ(this->put(25, intValue(1)), S_OK);
  {
    Opened<typename TestFixture::E> opened(this->building, AcDb::kForRead);
    EXPECT_EQ(opened->materialId(), stone);
  }
  // A read looks up the material's present name among the names kept when the list was built.
  // After the rename it finds nothing until another count rebuilds the list, and then the material
  // is at position 2 again.
  renameMaterial(glass, L"Steel");
  EXPECT_EQ(this->integerAt(26), -1);  // the old list has no Steel
  this->template countOf<TypeParam>(26);
  EXPECT_EQ(this->integerAt(26), 2);
  // Both -1 and 3, one past the last position, clear the material. Position 0 is written before
  // each, so that the -1 read afterwards comes from this write and not from the previous round.
  for (int outside : {-1, 3}) {
    ASSERT_EQ(this->put(26, intValue(0)), S_OK);
    ASSERT_EQ(this->put(26, intValue(outside)), S_OK);
    EXPECT_EQ(this->integerAt(26), -1) << outside;
  }
  // The list for 27 is built while Brick still exists, so position 0 goes on naming it after the
  // erase. The write then finds no such material, stores a null id and still reports success.
  this->template countOf<TypeParam>(27);
  eraseObject(brick);
  ASSERT_EQ(this->put(27, intValue(0)), S_OK);  // a name gone since the list was built
  Opened<typename TestFixture::E> opened(this->building, AcDb::kForRead);
  EXPECT_TRUE(opened->balMatId().isNull());
}

// The planning building and the site-plan building each answer only their own set.
TEST_F(PaletteSetsTest, EachBuildingSetLeavesTheOtherClassAlone) {
  const AcDbObjectId planning = addBuilding<AcDbPxaBuild>(2);
  const AcDbObjectId site = addBuilding<AcdbPxaxgBuild>(2, 100);
  struct Case {
    IDynamicProperty* property;
    AcDbObjectId own, other;
  };
  // The two cases swap the roles of own and other, so the refusal is checked in both directions:
  // disabled and E_FAIL for the other class, enabled and S_OK for its own.
  for (const Case& c : {Case{object<PlanningBuildingSet>(0), planning, site},
                        Case{object<SitePlanBuildingSet>(0), site, planning}}) {
    BOOL enabled = FALSE;
    c.property->IsPropertyEnabled(c.own, &enabled);
    EXPECT_TRUE(enabled);
    c.property->IsPropertyEnabled(c.other, &enabled);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(c.property->SetCurrentValueData(c.other, textValue(L"x")), E_FAIL);
    EXPECT_EQ(c.property->SetCurrentValueData(c.own, textValue(L"own")), S_OK);
  }
  CString name;
  {
    Opened<AcdbPxaxgBuild> opened(site, AcDb::kForRead);
    opened->budName(name);
  }
  EXPECT_EQ(name, L"own");
  addMaterial(L"Brick");
  EXPECT_EQ(countOf<PlanningBuildingSet>(25), 1);
  EXPECT_TRUE(object<SitePlanBuildingSet>(25)->lists().materials.empty());  // lists built apart

  ScriptedDialogs dialogs;
  dialogs.actions.lines = {L"color 9,9,9"};
  // Both buildings are selected, the planning one first. It does not belong to the site-plan set,
  // so the dialog starts from black and the colour goes to the site-plan building alone.
  setPickfirst({planning, site});
  EXPECT_TRUE(dialogOf<SitePlanBuildingSet>(12)());
  EXPECT_EQ(dialogs.colourStarts().at(0), L"0,0,0");
  EXPECT_EQ(stored<AcdbPxaxgBuild>(site, &BuildingEntity::shdwcolor), packedColour(9, 9, 9));
  EXPECT_NE(stored<AcDbPxaBuild>(planning, &BuildingEntity::shdwcolor), packedColour(9, 9, 9));
}

// The buildings write under a plain lock of the current document, whatever its status; the
// other sets refuse a write when their entity's document will not lock.
TEST_F(PaletteSetsTest, BuildingsWriteWhereTheOtherSetsFindTheDocumentLocked) {
  const AcDbObjectId building = addBuilding<AcDbPxaBuild>(2);
  const AcDbObjectId leader = appendEntity(new AcdbPxaLeader);
  AcApDocument* document = acDocManager->curDocument();
  // The exclusive lock is held across both writes and released before the reads. The building
  // takes its new name under it, while the leader's write fails and its text stays empty.
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(write<PlanningBuildingSet>(0, building, textValue(L"锁")), S_OK);
  EXPECT_EQ(write<LeaderSet>(0, leader, textValue(L"锁")), E_FAIL);
  acDocManager->unlockDocument(document);
  EXPECT_EQ(textRead<PlanningBuildingSet>(0, building), L"锁");
  EXPECT_EQ(textRead<LeaderSet>(0, leader), L"");
}

}  // namespace
