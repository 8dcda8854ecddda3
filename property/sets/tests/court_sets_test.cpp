// The five court sets over one table of courts: their rows, the dimensions each row reaches, the
// common rows, the rotation in degrees and the three material lists.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;

// One court set as a table row: what the palette must show and reach.
struct CourtCase {
  // Labels the failures of this court through SCOPED_TRACE, since one test loops over all five.
  const char* court;
  // The spans do not own their elements: they view the set's own tables, which must outlive the
  // case.
  std::span<const wchar_t* const> categories;
  std::span<const ProDesc> descriptors;
  // std::function hides the court's class, so courts of five unrelated template types fit in one
  // vector and run through one loop.
  std::function<AcDbObjectId()> add;
  // Reads and writes of a set's index on that court.
  std::function<IDynamicProperty*(int)> object;
  // names and parms run in parallel, one element for each dimension row in palette order. For
  // badminton, row 2 is 单打边线距离 and reaches entity index 4.
  std::vector<const wchar_t*> names;  // of the dimension rows
  std::vector<int> parms;             // the entity index of each dimension row
  const wchar_t* category0;
  const wchar_t* category1;
};

// Fills a case from the court's class alone; the names, indexes and categories are passed in by
// hand, so that they check the set's tables instead of repeating them.
template <class Court>
CourtCase courtCase(const char* name, std::vector<const wchar_t*> names, std::vector<int> parms,
                    const wchar_t* c0, const wchar_t* c1) {
  using Set = CourtSet<Court>;
  return {name,
          Set::categories(),
          Set::descriptors(),
          [] { return appendEntity(new Court); },
          [](int index) -> IDynamicProperty* {
            // Gives the object from the first registry entry that has one at this index, or null
            // when none has. at() throws for an index past the end of the entry, which makes the
            // plain subscript after it valid.
            for (const auto& slots : PropertySet<Set>::registry())
              if (slots.at(index)) return slots[index];
            return nullptr;
          },
          std::move(names),
          std::move(parms),
          c0,
          c1};
}

// A palette row is not an entity index. Basketball, tennis and volleyball start at index 1,
// badminton and the track at 0, and badminton also changes the order: its rows 2 to 4 reach 4 to 6
// and its rows 5 and 6 reach 2 and 3.
std::vector<CourtCase> courtCases() {
  return {
      courtCase<AcdbPxaxgBdBall>("badminton",
                                 {L"球场宽度", L"球场长度", L"单打边线距离", L"后发球线距离",
                                  L"前发球线距离", L"端线半距", L"边线半距"},
                                 {0, 1, 4, 5, 6, 2, 3}, L"羽毛球场属性", L"羽毛球场材质"),
      courtCase<AcdbPxaxgBkBall>(
          "basketball",
          {L"球场宽度", L"球场长度", L"3分篮区距离", L"3分篮区半径", L"3秒底线半距", L"罚球圈半径",
           L"罚球线距离", L"中圈半径", L"端线半距", L"边线半距"},
          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, L"篮球场属性", L"篮球场材质"),
      courtCase<AcdbPxaxgFtBall>(
          "track",
          {L"起点缓冲长", L"直线段长", L"终点缓冲长", L"跑道宽度", L"圆弧段半径", L"足球场长度",
           L"足球场宽度", L"罚球区长度", L"罚球区宽度", L"球门区长度", L"球门区宽度", L"中圈半径",
           L"罚球弧半径", L"罚球点距离"},
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, L"田径场属性", L"田径场材质"),
      courtCase<AcdbPxaxgTnBall>("tennis",
                                 {L"球场宽度", L"球场长度", L"单打边线距离", L"发球线距离",
                                  L"网柱间距", L"端线半距", L"边线半距"},
                                 {1, 2, 3, 4, 5, 6, 7}, L"网球场属性", L"网球场材质"),
      courtCase<AcdbPxaxgVlBall>(
          "volleyball", {L"球场宽度", L"球场长度", L"前场区宽度", L"端线半距", L"边线半距"},
          {1, 2, 3, 4, 5}, L"排球场属性", L"排球场材质"),
  };
}

class CourtSets : public SiteSetTest {
 protected:
  static VARIANT read(IDynamicProperty* p, AcDbObjectId court) {
    VARIANT value;
    // Makes the VARIANT empty before the property fills it.
    VariantInit(&value);
    EXPECT_EQ(p->GetCurrentValueData(court, &value), S_OK);
    return value;
  }
  // The court of the id, opened for read or write: any of the five classes.
  struct OpenedCourt {
    Opened<AcDbEntity> entity;
    OpenedCourt(AcDbObjectId id, AcDb::OpenMode mode) : entity(id, mode) {}
    // The entity is opened as a plain AcDbEntity, so the cast finds its Court part at run time. It
    // gives null for an entity that is no court, so only court ids may be passed.
    plandb::Court* operator->() { return dynamic_cast<plandb::Court*>(entity.get()); }
  };
  static double parmOf(AcDbObjectId court, int parm) {
    // The value starts at -1, so a getter that fills nothing cannot pass for one of the dimensions
    // written by the tests, which start at 100.
    double value = -1;
    OpenedCourt(court, AcDb::kForRead)->getParm(parm, value);
    return value;
  }
  static double angleOf(AcDbObjectId court) {
    double value = -1;
    OpenedCourt(court, AcDb::kForRead)->ang(value);
    return value;
  }
};

TEST_F(CourtSets, EachTableIsItsDimensionsThenTheSixCommonRows) {
  const ProDesc common[] = {
      {0, L"球场造价", L"修改球场总造价(元)", VT_R8, kPlain},
      {0, L"旋转角度", L"修改旋转角度", VT_R8, kPlain},
      {0, L"标高", L"修改标高", VT_R8, kPlain},
      {1, L"界外材质", L"修改界外材质", VT_I4, kEnumerated},
      {1, L"球场材质", L"修改球场材质", VT_I4, kEnumerated},
      {1, L"白线材质", L"修改白线材质", VT_I4, kEnumerated},
  };
  for (const CourtCase& c : courtCases()) {
    SCOPED_TRACE(c.court);
    // The number of dimensions, n, places the common rows, which follow directly. Volleyball has 5
    // dimensions and so 11 rows, the common ones at 5 to 10; the track has 14 and so 20 rows.
    const std::size_t n = c.parms.size();
    ASSERT_EQ(c.descriptors.size(), n + 6);
    ASSERT_EQ(c.categories.size(), 2u);
    EXPECT_STREQ(c.categories[0], c.category0);
    EXPECT_STREQ(c.categories[1], c.category1);
    // A dimension's description is "修改" and its name, but for the track's "修改直段长".
    for (std::size_t i = 0; i < n; ++i) {
      const std::wstring name = c.names[i];
      const std::wstring description = name == L"直线段长" ? L"修改直段长" : L"修改" + name;
      expectDescriptors(c.descriptors,
                        {{int(i), {0, name.c_str(), description.c_str(), VT_R8, kPlain}}});
    }
    for (std::size_t i = 0; i < 6; ++i) expectDescriptors(c.descriptors, {{int(n + i), common[i]}});
  }
  EXPECT_STREQ(TrackSet::descriptors()[1].description, L"修改直段长");
}

TEST_F(CourtSets, EveryDimensionRowReachesItsOwnEntityIndex) {
  for (const CourtCase& c : courtCases()) {
    SCOPED_TRACE(c.court);
    const AcDbObjectId court = c.add();
    const double angle = angleOf(court);
    for (std::size_t row = 0; row < c.parms.size(); ++row) {
      // Each row writes a different number: 100 for row 0, 101 for row 1 and so on. The second
      // loop reads them all again after the last write, so two rows sharing an entity index would
      // show up there, the later having overwritten the earlier.
      const double value = 100 + double(row);
      ASSERT_EQ(c.object(int(row))->SetCurrentValueData(court, realValue(value)), S_OK);
      EXPECT_EQ(parmOf(court, c.parms[row]), value) << "row " << row;
      VARIANT shown = read(c.object(int(row)), court);
      EXPECT_EQ(shown.vt, VT_R8);
      EXPECT_EQ(shown.dblVal, value) << "row " << row;
    }
    // Each row reached a different index, and none of them the rotation.
    for (std::size_t row = 0; row < c.parms.size(); ++row)
      EXPECT_EQ(parmOf(court, c.parms[row]), 100 + double(row));
    EXPECT_EQ(angleOf(court), angle);
  }
}

TEST_F(CourtSets, ANegativeDimensionIsIgnoredYetTheWriteSucceedsAndMarksTheCourt) {
  for (const CourtCase& c : courtCases()) {
    SCOPED_TRACE(c.court);
    const AcDbObjectId court = c.add();
    IDynamicProperty* width = c.object(0);
    SpySink sink;
    width->Connect(&sink);
    const double before = read(width, court).dblVal;
    EXPECT_EQ(width->SetCurrentValueData(court, realValue(-2)), S_OK);
    EXPECT_EQ(read(width, court).dblVal, before);
    // Counted before the next write, so the one notification belongs to the ignored -2. The limit
    // lies below zero: the 0 that follows is stored.
    EXPECT_EQ(sink.changes, 1);
    EXPECT_EQ(width->SetCurrentValueData(court, realValue(0)), S_OK);
    EXPECT_EQ(read(width, court).dblVal, 0);
    width->Disconnect();
  }
}

// Of the three rows tested, only the rotation is converted, from degrees to radians. It is not
// reduced to one turn: 450 is stored as 7.85 radians and reads back as 450.
TEST_F(CourtSets, CostRotationAndElevationAreStoredUnchecked) {
  struct Case {
    // Added to n to get the row: 0 is the cost, 1 the rotation and 2 the elevation.
    int offset;  // after the dimensions
    double written;
    double read;
    double radians;  // stored, for the rotation
  };
  // Going to radians and back rounds, so 30 reads as 29.999999999999996. The comparisons are
  // exact, so a change in the order of the arithmetic can fail them.
  const Case cases[] = {
      {0, -1500, -1500, 0},
      {2, -3.5, -3.5, 0},
      {1, 90, 90, 1.5707963267948966},
      {1, 450, 450, 7.853981633974483},
      {1, -30, -29.999999999999996, -0.5235987755982988},
      {1, 30, 29.999999999999996, 0.5235987755982988},
  };
  for (const CourtCase& c : courtCases()) {
    SCOPED_TRACE(c.court);
    const AcDbObjectId court = c.add();
    const int n = int(c.parms.size());
    for (const Case& k : cases) {
      IDynamicProperty* p = c.object(n + k.offset);
      ASSERT_EQ(p->SetCurrentValueData(court, realValue(k.written)), S_OK);
      EXPECT_EQ(read(p, court).dblVal, k.read) << k.written;
      if (k.offset == 1) { EXPECT_EQ(angleOf(court), k.radians) << k.written; }
    }
    // Sets the angle on the entity itself, in radians, to check the read alone: 0.5 * 180 / pi is
    // about 28.648 degrees.
    OpenedCourt(court, AcDb::kForWrite)->setAng(0.5);
    EXPECT_EQ(read(c.object(n + 1), court).dblVal, 28.64788975654116);
  }
}

TEST_F(CourtSets, TheThreeMaterialListsFollowTheDrawingsMaterials) {
  for (const CourtCase& c : courtCases()) {
    SCOPED_TRACE(c.court);
    // A new drawing for each court, or the materials added for the one before would still be in
    // its lists.
    pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
    const AcDbObjectId court = c.add();
    const int n = int(c.parms.size());
    // The material rows are the last three of the six common ones: 8, 9 and 10 for volleyball,
    // which has 5 dimensions. With no materials the count is 0 and the read -1, and writing
    // position 0 still succeeds.
    for (int m = n + 3; m < n + 6; ++m) {
      IDynamicEnumProperty* list = enumOf(c.object(m));
      std::int32_t count = -1;
      list->GetNumPropertyValues(&count);
      EXPECT_EQ(count, 0) << "an empty dictionary";
      EXPECT_EQ(read(c.object(m), court).lVal, -1);
      EXPECT_EQ(c.object(m)->SetCurrentValueData(court, intValue(0)), S_OK);
    }
    const AcDbObjectId grass = addMaterial(L"Grass");
    addMaterial(L"草");
    const AcDbObjectId paint = addMaterial(L"白漆");
    {
      Opened<AcDbMaterial> material(grass, AcDb::kForWrite);
      material->setName(L"GRASS");  // listed as "Grass"
      OpenedCourt opened(court, AcDb::kForWrite);
      opened->setGrassId(grass);
      opened->setWhiteLineId(paint);
    }
    IDynamicProperty* outside = c.object(n + 3);
    IDynamicProperty* surface = c.object(n + 4);
    IDynamicProperty* lines = c.object(n + 5);
    EXPECT_EQ(read(surface, court).lVal, -1) << "before the first count";
    std::int32_t count = 0;
    // Asking for the count builds the list; until then the surface row reads -1 although its
    // material is already set. The match ignores case, so GRASS is found at position 0.
    enumOf(surface)->GetNumPropertyValues(&count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(read(surface, court).lVal, 0) << "a name differing in case";
    EXPECT_EQ(read(outside, court).lVal, -1) << "a null outside material";
    // The line material row has its own list and needs its own count. 白漆 was added third, so it
    // reads as 2.
    enumOf(lines)->GetNumPropertyValues(&count);
    EXPECT_EQ(read(lines, court).lVal, 2);
    // A position outside the list clears the material.
    EXPECT_EQ(lines->SetCurrentValueData(court, intValue(3)), S_OK);
    // Position 3 is one past the last of three materials. Only the white lines lose theirs; the
    // surface keeps its grass.
    OpenedCourt opened(court, AcDb::kForRead);
    EXPECT_TRUE(opened->whiteLineId().isNull());
    EXPECT_EQ(opened->grassId(), grass);
  }
}

}  // namespace
