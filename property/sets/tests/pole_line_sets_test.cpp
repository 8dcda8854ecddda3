// The power-line and telecom-line sets: their tables, clamps, 16-bit counts, the voltage list
// and the line-type list.
#include <gtest/gtest.h>

#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "property/framework/tests/property_fixture.h"
#include "property/sets/pole_line_sets.h"
#include "property/sets/tests/palette_queries.h"

namespace {

using namespace proptest;
using namespace property;

// Holds one power line and one telecom line in the drawing, with both sets registered, so that
// each test can send the same kind of value through either set and compare what is kept.
class PoleLineSetsTest : public PropertyTest {
 protected:
  AcDbObjectId power, telec;
  void SetUp() override {
    PropertyTest::SetUp();
    PropertySet<PowerSet>::add();
    PropertySet<TelecSet>::add();
    // The lines are appended after the base SetUp, which provides the drawing they go into. The
    // tests keep only their ids and open the lines when needed.
    power = appendEntity(new AcdbPxaxgPower);
    telec = appendEntity(new AcdbPxaxgTelec);
  }
  void TearDown() override {
    PropertySet<TelecSet>::remove();
    PropertySet<PowerSet>::remove();
    PropertyTest::TearDown();
  }
  template <class Set>
  static double readBack(int index, AcDbObjectId line, VARIANT in) {
    // The result is checked here, so every value passed through this helper also has to be
    // accepted with S_OK, including those that are then clamped or cut.
    EXPECT_EQ(object<Set>(index)->SetCurrentValueData(line, in), S_OK);
    return numberShown(object<Set>(index), line);
  }
  template <class Set>
  static std::vector<CString> names(int index) {
    std::vector<CString> out;
    // The count comes first because it refreshes the list that the names are taken from. It is
    // read once, so the loop runs over a fixed length.
    const std::int32_t count = valueCount(object<Set>(index));
    for (std::int32_t i = 0; i < count; ++i) out.push_back(valueNameAt(object<Set>(index), i));
    return out;
  }
};

TEST(PoleLineSetTables, DescriptorsAsThePaletteShowsThem) {
  ASSERT_EQ(PowerSet::descriptors().size(), 20u);
  ASSERT_EQ(TelecSet::descriptors().size(), 20u);
  EXPECT_STREQ(PowerSet::categories()[1], L"电力材质");
  EXPECT_STREQ(TelecSet::categories()[2], L"电讯显示");
  // The two tables have 20 rows each but order them differently: voltage is row 11 here and row 6
  // for telecom. An index taken from one set must not be used with the other.
  expectDescriptors(PowerSet::descriptors(), {
      {5, {0, L"走廊宽度", L"修改走廊宽度", VT_R8, kPlain}},
      {11, {0, L"电压等级", L"修改电压等级", VT_I4, kEnumerated}},
      {12, {0, L"电力线型", L"修改电力线型", VT_I4, kEnumerated}},
      {13, {1, L"线路材质", L"修改线路材质", VT_I4, kEnumerated}},
      {18, {2, L"显示走廊", L"修改是否显示电力走廊", VT_BOOL, kPlain}},
  });
  expectDescriptors(TelecSet::descriptors(), {
      {6, {0, L"电压等级", L"修改电讯管线的电压等级", VT_I4, kPlain}},
      {10, {0, L"造价参数", L"修改电讯管线没米造价（元）", VT_R8, kPlain}},
      {12, {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated}},
      {13, {1, L"电讯线型", L"修改管线线型", VT_I4, kEnumerated}},
      {18, {2, L"显示通道", L"修改是否显示微波通道", VT_BOOL, kPlain}},
  });
}

// Pairs each limit of the power set with the telecom row of the same kind, which stores the value
// as given. Counts and switches behave alike in both sets.
TEST_F(PoleLineSetsTest, ThePowerSetClampsWhereTheTelecomSetKeeps) {
  struct Case {
    bool isPower;
    int index;
    VARIANT in;
    double kept;
  };
  // Counts keep the low 16 bits without a sign: 70000 becomes 70000 - 65536 = 4464, and -1 becomes
  // 65535. The switches keep the low byte of VARIANT_TRUE, which is 255.
  for (const Case& c : {
           Case{true, 8, realValue(0), 0.001},      // 文字高度
           Case{true, 7, realValue(0), 0.001},      // 线型比例
           Case{true, 5, realValue(-3), 0},         // 走廊宽度
           Case{false, 7, realValue(0), 0},         // 文字高度
           Case{false, 9, realValue(0), 0},         // 线型比例
           Case{false, 11, realValue(-3), -3},      // 通道宽度
           Case{true, 10, intValue(70000), 4464},   // 线路回数
           Case{true, 10, intValue(-1), 65535},
           Case{false, 5, intValue(70000), 4464},   // 管孔数量
           Case{false, 5, intValue(-1), 65535},
           Case{true, 14, boolValue(true), 255},    // 是否电缆
           Case{false, 14, boolValue(true), 255},
       }) {
    const double kept = c.isPower ? readBack<PowerSet>(c.index, power, c.in)
                                  : readBack<TelecSet>(c.index, telec, c.in);
    EXPECT_DOUBLE_EQ(kept, c.kept) << (c.isPower ? "power " : "telecom ") << c.index;
  }
}

TEST_F(PoleLineSetsTest, VoltagesAreNamedOnPowerLinesAndNumbersOnTelecomLines) {
  EXPECT_EQ(names<PowerSet>(11),
            (std::vector<CString>{L"220/380V", L"3kV", L"6kV", L"10kV", L"20kV", L"35kV",
                                  L"66kV", L"110kV", L"220kV", L"330kV", L"500kV", L"750kV",
                                  L"800kV", L"1000kV", L"1100kV"}));
  // Positions start at 0, so 7 is the eighth name, 110kV. The entity's own text below confirms
  // that list and entity agree on the numbering.
  EXPECT_EQ(readBack<PowerSet>(11, power, intValue(7)), 7);
  Opened<AcdbPxaxgPower> line(power, AcDb::kForRead);
  EXPECT_EQ(line->M_GetVolText(), L"110kV");
  // The telecom row is plain, so this 7 is just a number and has no voltage name.
  EXPECT_EQ(readBack<TelecSet>(6, telec, intValue(7)), 7);
}

// Follows one line type from being listed and chosen to being erased while the power line still
// refers to it.
TEST_F(PoleLineSetsTest, LineTypesInTableOrderAndAnErasedOneReadsMinusOne) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId continuous;
  {
    Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForRead);
    table->getAt(L"Continuous", continuous);
  }
  const std::vector<CString> three{L"ByBlock", L"ByLayer", L"Continuous"};
  // Besides checking the names, these two calls fill the lists that the writes by position below
  // depend on.
  EXPECT_EQ(names<PowerSet>(12), three);
  EXPECT_EQ(names<TelecSet>(13), three);
  EXPECT_EQ(readBack<PowerSet>(12, power, intValue(2)), 2);
  EXPECT_EQ(readBack<TelecSet>(13, telec, intValue(2)), 2);
  {
    Opened<AcdbPxaxgPower> line(power, AcDb::kForRead);
    EXPECT_EQ(line->lntype(), continuous);
  }
  AcDbObjectId dotted;
  {
    Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForWrite);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(L"DOT");
    table->add(dotted, record);
    record->close();
  }
  // The argument is evaluated before the write, so names() has already refreshed the list with
  // DOT. It then holds four names, and 4 - 1 = 3 selects the new one.
  EXPECT_EQ(readBack<PowerSet>(12, power, intValue(names<PowerSet>(12).size() - 1)), 3);
  {
    // The record is erased without counting the list again, so the read below meets a line whose
    // line type is gone.
    Opened<AcDbObject> record(dotted, AcDb::kForWrite);
    record->erase();
  }
  Value value;
  // The value is read straight from the property, to check the -1 in the integer member of the
  // VARIANT.
  object<PowerSet>(12)->GetCurrentValueData(power, &value.v);
  EXPECT_EQ(value.v.lVal, -1);
}

}  // namespace
