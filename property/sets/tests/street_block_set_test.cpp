// The street-block set: its table, its colour text and dialog, its block list and its widths.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/win/tests/runner_fixture.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using M = AcdbPxaMLand;

// Checks the street-block set's tables, then works on one street block whose values are reached in
// two ways: through the palette's property objects, got with street(index), and directly on the
// opened entity. Most tests change the value on one side and look at it on the other, so an error
// in the palette's conversion cannot cancel itself out. The block-list test depends on its order
// of calls, because the list is filled when it is first asked for.
TEST(StreetBlockSetTable, DescriptorsAsThePaletteShowsThem) {
  const auto table = StreetBlockSet::descriptors();
  ASSERT_EQ(table.size(), 24u);
  const auto categories = StreetBlockSet::categories();
  ASSERT_EQ(categories.size(), 3u);
  EXPECT_STREQ(categories[2], L"地块显示");
  expectDescriptors(table, {
           {0, {0, L"地块编号", L"修改街区地块编号", VT_BSTR, kPlain}},
           {2, {0, L"地块颜色", L"修改街区地块颜色", VT_BSTR, kDialog}},
           {11, {0, L"最小总建面", L"修改街区地块的最小总建筑面积(万㎡)", VT_R8, kPlain}},
           {15, {1, L"指标块名", L"修改街区地块指标块名称", VT_I4, kEnumerated}},
           {17, {1, L"图案名称", L"修改街区地块图案名称", VT_BSTR, kDialog}},
           {18, {1, L"图案角度", L"修改街区地块图案角度(°)", VT_R8, kPlain}},
           {23, {2, L"显示指标块", L"修改街区地块是否显示指标块", VT_BOOL, kPlain}},
                            });
}

class StreetBlockSetTest : public PropertyTest {
 protected:
  AcDbObjectId block;
  void SetUp() override {
    PropertyTest::SetUp();
    block = addStreetBlock();
  }
  // Sets the colour on the entity itself, past the palette, so that colourShown tests the reading
  // alone.
  void setColour(Adesk::UInt32 value) {
    Opened<M> opened(block, AcDb::kForWrite);
    opened->setLandColor(value);
  }
  Adesk::UInt32 colour() {
    Opened<M> opened(block, AcDb::kForRead);
    Adesk::UInt32 value = 0;
    opened->landColor(value);
    return value;
  }
  // The type is checked before bstrVal is touched, as the VARIANT is a union. EXPECT does not stop
  // the test, so another type gives an empty string instead of a misread pointer.
  CString colourShown() {
    Value value;
    street(2)->GetCurrentValueData(block, &value.v);
    EXPECT_EQ(value.v.vt, VT_BSTR);
    return value.v.vt == VT_BSTR ? CString(value.v.bstrVal) : CString();
  }
};

TEST_F(StreetBlockSetTest, TheColourReadsAsHexadecimal) {
  // The last value has its high byte set and must show all eight digits, 0XC2FF8000. Zero and 255
  // show that small values are not padded.
  for (Adesk::UInt32 value : {255u, 0u, 0xC2FF8000u}) {
    setColour(value);
    CString expected;
    expected.Format(L"0X%X", value);
    EXPECT_EQ(colourShown(), expected);
  }
  setColour(255);
  EXPECT_EQ(colourShown(), L"0XFF");
  setColour(0);
  EXPECT_EQ(colourShown(), L"0X0");
}

TEST_F(StreetBlockSetTest, TheColourDialogKeepsTheHostsPackedValueForStreetBlocksOnly) {
  const AcDbObjectId parcel = addParcel(200);
  OPMDIALOGPROC procedure = nullptr;
  static_cast<ProDlg<StreetBlockSet>*>(street(2))->GetCustomDialogProc(&procedure);
  ASSERT_NE(procedure, nullptr);
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  // Each call of the procedure below uses the next line, so the two calls pick index 3 and then
  // 10,20,30.
  actions.lines = {L"color 3", L"color 10,20,30"};
  // The parcel comes first in the selection, so the procedure has to get past an object of another
  // class to reach the street block.
  setPickfirst({parcel, block});
  EXPECT_TRUE(procedure());
  AcCmColor green;
  green.setColorIndex(3);
  // The expected number is packed by AcCmColor itself, which keeps an index colour distinct from
  // an RGB one.
  EXPECT_EQ(colour(), green.color());
  EXPECT_TRUE(procedure());
  EXPECT_EQ(colour(), AcCmColor(10, 20, 30).color());
  EXPECT_EQ(colourShown(), hexColourText(AcCmColor(10, 20, 30).color()));
  EXPECT_FALSE(runner.failed());
}

TEST_F(StreetBlockSetTest, TheBlockListIsTheDrawingsBlocksAsFirstAskedFor) {
  std::vector<AcDbObjectId> blocks;
  for (const wchar_t* name : {L"甲", L"乙", L"丙"}) blocks.push_back(addBlock(name));
  {
    Opened<M> opened(block, AcDb::kForWrite);
    opened->setRgixBlockId(blocks[2]);
  }
  auto position = [&] {
    Value value;
    street(15)->GetCurrentValueData(block, &value.v);
    return value.v.lVal;
  };
  // The entity already holds the third block, yet the position is 0 because there is no list to
  // find it in. After GetNumPropertyValues has filled the list the same read gives 2, so these
  // calls cannot change places.
  EXPECT_EQ(position(), 0);  // before the list is asked for
  IDynamicEnumProperty* list = enumOf(street(15));
  std::int32_t count = 0;
  list->GetNumPropertyValues(&count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(position(), 2);
  // Position 1 is the second block added, which the entity's own id confirms below.
  EXPECT_EQ(street(15)->SetCurrentValueData(block, intValue(1)), S_OK);
  EXPECT_EQ(position(), 1);
  {
    Opened<M> opened(block, AcDb::kForRead);
    EXPECT_EQ(opened->rgixBlockId(), blocks[1]);
  }
  addBlock(L"丁");
  list->GetNumPropertyValues(&count);
  EXPECT_EQ(count, 3);  // a block added later is not offered
}

TEST_F(StreetBlockSetTest, HeightsKeepTheirLow16Bits) {
  // 70000 - 65536 = 4464. The result is read from the entity as a 16-bit value, not through the
  // palette.
  EXPECT_EQ(street(10)->SetCurrentValueData(block, intValue(70000)), S_OK);
  Opened<M> opened(block, AcDb::kForRead);
  Adesk::UInt16 height = 0;
  opened->maxBudHeight(height);
  EXPECT_EQ(height, 4464);
}

}  // namespace
