// The road's data: defaults, the accessors with a rule of their own, and copies.
#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_fields.h"
#include "plandb/entities/road/tests/road_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace roadtest;

// Starts at -1 so that a getter which leaves the value alone is not mistaken for a width of 0.
double gnwidth(const AcdbPxaxgRoad& road) {
  double v = -1;
  EXPECT_EQ(road.gnwidth(v), Acad::eOk);
  return v;
}

TEST(RoadData, ANewRoadHasTheDefaults) {
  const AcdbPxaxgRoad road;
  const D& d = road.data();
  for (const auto& field : RoadFields::all) {
    // Each entry of the field table holds a typed pointer to member. The visit picks the default
    // text by that type, so a field added to the table is checked without a change here.
    std::wstring want = std::visit(
        [](auto member) -> std::wstring {
          using T = std::decay_t<decltype(D{}.*member)>;
          if constexpr (std::is_same_v<T, CString>) return L"";
          if constexpr (std::is_same_v<T, AcGePoint3d>) return L"0.000000,0.000000,0.000000";
          if constexpr (std::is_same_v<T, AcDbObjectId>) return L"null";
          if constexpr (std::is_same_v<T, double>) return std::to_wstring(0.0);
          // Reached by the types not named above, whose default is a plain 0.
          return L"0";
        },
        field.member);
    // The doubles whose default is not 0. They are found by comparing member pointers; get_if
    // gives null for a field of another type, so that field keeps its text.
    const std::pair<double D::*, double> others[] = {{&D::patscale, 1.0},  {&D::pillarDist, 20.0},
                                                     {&D::pillarWid, 0.5}, {&D::borderwid, 0.2},
                                                     {&D::borderhgt, 0.5}, {&D::sidehgt, 0.5}};
    for (const auto& [member, value] : others)
      if (auto* m = std::get_if<double D::*>(&field.member); m && *m == member)
        want = std::to_wstring(value);
    EXPECT_EQ(valueText(d, field), want);
  }
  for (const AcGePoint3dArray* list :
       {&d.lhxpts, &d.lbxpts, &d.cenpts, &d.rbxpts, &d.rhxpts, &d.zxpoints, &d.bxpoints,
        &d.hxpoints, &d.zxfillpts, &d.bxfillpts})
    EXPECT_TRUE(list->isEmpty());
  for (const AcGeDoubleArray* list : {&d.lhxbugs, &d.lbxbugs, &d.cenbugs, &d.rbxbugs, &d.rhxbugs})
    EXPECT_TRUE(list->isEmpty());
  for (const AcGeIntArray* list :
       {&d.zxfaces, &d.bxfaces, &d.hxfaces, &d.zxfillfaces, &d.bxfillfaces})
    EXPECT_TRUE(list->isEmpty());
  for (const AcGePoint3d& p : d.arcpts) EXPECT_EQ(p, AcGePoint3d::kOrigin);
  // No explode is under way on a new road, so there must be no list to collect into.
  EXPECT_EQ(d.explodeEnts, nullptr);
  EXPECT_EQ(d.savingflg, 0);
}

TEST(RoadData, TheCrossSectionTextIsKeptAsGivenAndItsWidthsAddUpToTheGreenLineWidth) {
  struct Case {
    const wchar_t* text;
    double sum;
  };
  // Both ; and + separate fields, and field 0 is left out of the sum: 3+4;5 has the fields 3, 4
  // and 5 and gives 4 + 5 = 9. A field counts by its leading number, and those after field 11 are
  // ignored.
  for (const Case& c : std::initializer_list<Case>{
           {L"2;3.5;7;3.5", 14.0},
           {L"3+4;5", 9.0},
           {L"0;3.0+5.0+14.0+5.0+3.0", 30.0},
           {L"", 0},
           {L"25.0", 0},                          // no separator: field 0 only
           {L"0;abc+2", 2},                       // letters count 0
           {L"0;1.5x+2", 3.5},                    // the numeric prefix counts
           {L"0; 4+;+6", 10},                     // blanks before a number, empty fields
           {L"9;1;1;1;1;1;1;1;1;1;1;1;1;1", 11},  // fields 1 to 11 only
           {L"0;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1", 11},
       }) {
    AcdbPxaxgRoad road;
    // A width no case expects, so a text that sums to 0 must be seen to overwrite it.
    road.setGnwidth(99);
    EXPECT_EQ(road.setRoadpm(c.text), Acad::eOk);
    CString stored;
    road.roadpm(stored);
    EXPECT_EQ(stored, c.text);
    EXPECT_DOUBLE_EQ(gnwidth(road), c.sum) << std::wstring(c.text);
  }
}

TEST(RoadData, AGreenLineWidthSetByHandHoldsUntilTheNextCrossSectionText) {
  AcdbPxaxgRoad road;
  road.setRoadpm(L"0;3+5+14+5+3");
  road.setGnwidth(42);
  EXPECT_DOUBLE_EQ(gnwidth(road), 42);
  // Setters of other fields must not work the width out again from the text, which would bring
  // back 30.
  road.setRemark(L"备注");
  road.setHxwidth(24);
  EXPECT_DOUBLE_EQ(gnwidth(road), 42);
  // The same text as before still resets the width: the sum is taken on each call, not only when
  // the text changes.
  road.setRoadpm(L"0;3+5+14+5+3");
  EXPECT_DOUBLE_EQ(gnwidth(road), 30);
}

TEST(RoadData, JunctionArcPointsTakeAListOfExactlyTwentyFourAndAlwaysGiveTwentyFour) {
  AcdbPxaxgRoad road;
  EXPECT_EQ(road.setArcpts(pointList(24, 1)), Acad::eOk);
  // A list of the wrong length is ignored, yet the result is eOk. These lists start at 100, so any
  // point taken from them would show in the check at the end.
  for (int count : {23, 25, 0}) EXPECT_EQ(road.setArcpts(pointList(count, 100)), Acad::eOk);
  AcGePoint3dArray points = pointList(5, -7);  // emptied first
  EXPECT_EQ(road.arcpts(points), Acad::eOk);
  ASSERT_EQ(points.length(), 24);
  // The values are those of the first list, the only one of the right length.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(points[i], AcGePoint3d(1 + i, 2 * i, 3)) << i;
}

TEST(RoadData, IdSettersStoreNullForAnErasedObject) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  const AcDbObjectId live = colouredLayer(drawing.db, L"DL-ZX");
  const AcDbObjectId erased = colouredLayer(drawing.db, L"DL-OLD");
  ASSERT_EQ(Opened<AcDbLayerTableRecord>(erased, AcDb::kForWrite)->erase(), Acad::eOk);
  using Get = AcDbHardPointerId (AcdbPxaxgRoad::*)() const;
  using Set = Acad::ErrorStatus (AcdbPxaxgRoad::*)(AcDbHardPointerId);
  // Getter and setter pairs, so that all seven ids are held to the same rule.
  const std::pair<Get, Set> accessors[] = {
      {&AcdbPxaxgRoad::roadzxId, &AcdbPxaxgRoad::setRoadzxId},
      {&AcdbPxaxgRoad::roadbxId, &AcdbPxaxgRoad::setRoadbxId},
      {&AcdbPxaxgRoad::roadhxId, &AcdbPxaxgRoad::setRoadhxId},
      {&AcdbPxaxgRoad::textstyle, &AcdbPxaxgRoad::setTextstyle},
      {&AcdbPxaxgRoad::layerzxId, &AcdbPxaxgRoad::setLayerzxId},
      {&AcdbPxaxgRoad::layerbxId, &AcdbPxaxgRoad::setLayerbxId},
      {&AcdbPxaxgRoad::layerhxId, &AcdbPxaxgRoad::setLayerhxId}};
  for (const auto& [get, set] : accessors) {
    AcdbPxaxgRoad road;
    // The live id goes in first, so the null seen afterwards must come from the second call and
    // not from the default.
    EXPECT_EQ((road.*set)(live), Acad::eOk);
    EXPECT_EQ((road.*get)(), live);
    EXPECT_EQ((road.*set)(erased), Acad::eOk);
    EXPECT_TRUE((road.*get)().isNull());
  }
}

TEST(RoadData, CopiesTakeEveryFieldTheTransientOnesIncluded) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  AcDbVoidPtrArray slot;
  TestRoad road;
  fillEveryField(road, colouredLayer(drawing.db, L"DL-ZX"), &slot);
  // Copy construction and assignment are separate paths, and each is compared field by field with
  // the source.
  const AcdbPxaxgRoad copied(road);
  expectSameFields(copied.data(), road.data());
  AcdbPxaxgRoad assigned;
  assigned = road;
  expectSameFields(assigned.data(), road.data());
  // The copies are the road's own: changing one leaves the other.
  assigned.setName(L"另一条路");
  CString name;
  // Reads the copy made by the constructor, which must not share its name with the road changed
  // above.
  copied.name(name);
  EXPECT_NE(name, L"另一条路");
}

}  // namespace
