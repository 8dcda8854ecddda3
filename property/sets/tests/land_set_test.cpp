// The land-parcel set: its table, its themes, its lists and the edge cases of its reads and
// writes.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/hostappservices.h"
#include "host/db/layoutmanager.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using L = AcdbPxaLand;

// The sizes of both tables are checked before anything is indexed. Sampled rows are then compared
// in full, and a pass over all 79 rows counts the kinds and categories.
TEST(LandSetTable, DescriptorsAsThePaletteShowsThem) {
  const auto table = LandSet::descriptors();
  ASSERT_EQ(table.size(), 79u);
  const auto categories = LandSet::categories();
  ASSERT_EQ(categories.size(), 5u);
  EXPECT_STREQ(categories[0], L"地块指标");
  EXPECT_STREQ(categories[4], L"数据查询");
  expectDescriptors(table, {
           {0, {0, L"地块编号", L"修改地块编号", VT_BSTR, kPlain}},
           {1, {0, L"用地代码", L"修改用地性质代码", VT_I4, kEnumerated}},
           {6, {0, L"容 积 率", L"修改容积率", VT_R8, kPlain}},
           {8, {0, L"绿 地 率", L"修改绿地率(%)", VT_R8, kPlain}},
           {19, {0, L"是否现状", L"修改是否为现状用地", VT_BOOL, kPlain}},
           {26, {0, L"道路面积", L"修改道路面积(m²)", VT_R8, kPlain}},
           {35, {1, L"用水指标", L"修改用水指标(万m³/km².d)", VT_R8, kPlain}},
           {46, {2, L"图案名称", L"修改用地图案名称", VT_BSTR, kDialog}},
           {55, {3, L"图纸显示", L"修改图纸显示显示", VT_I4, kEnumerated}},
           {60, {3, L"用地代码", L"修改是否显示用地代码", VT_BOOL, kPlain}},
           {65, {3, L"指标连线", L"修改是否显示指标快的连线", VT_BOOL, kPlain}},
           {66, {4, L"总 面 积", L"总面积(m²)", VT_R8, kPlain}},
           {69, {4, L"自行车位", L"自行车位个数(个)", VT_BSTR, kDialog}},
           {71, {4, L"总 户 数", L"总户数(户)", VT_R8, kPlain}},
           {76, {4, L"用 气 量", L"用气容量万(m³/a)", VT_R8, kPlain}},
           {78, {4, L"总 地 价", L"总地价(万元)", VT_R8, kPlain}},
                            });
  // One pass collects the indexes of the two special kinds and counts the rows of each category.
  // The counts 35, 11, 9, 11 and 13 add up to 79 and agree with the rows sampled above, where
  // categories 1 to 4 appear at 35, 46, 55 and 66. A category outside 0 to 4 makes at() throw.
  std::vector<int> enumerated, dialogs, perCategory(5);
  for (int i = 0; i < 79; ++i) {
    if (table[i].kind == kEnumerated) enumerated.push_back(i);
    if (table[i].kind == kDialog) dialogs.push_back(i);
    ++perCategory.at(table[i].category);
  }
  EXPECT_EQ(enumerated, (std::vector<int>{1, 2, 16, 53, 54, 55}));
  EXPECT_EQ(dialogs, (std::vector<int>{46, 69}));
  EXPECT_EQ(perCategory, (std::vector<int>{35, 11, 9, 11, 13}));
}

class LandSetTest : public PropertyTest {
 protected:
  AcDbObjectId parcel;
  void SetUp() override {
    PropertyTest::SetUp();
    parcel = addParcel();
  }
  // Hands back the property's own answer, so a test can expect a refusal as well as a success.
  HRESULT write(int index, const VARIANT& value) {
    return land(index)->SetCurrentValueData(parcel, value);
  }
  // The value read as the palette sees it.
  std::int32_t readInteger(int index) {
    // The variant's type is checked along with its number, because lVal means nothing in a variant
    // of another type.
    Value value;
    land(index)->GetCurrentValueData(parcel, &value.v);
    EXPECT_EQ(value.v.vt, VT_I4) << index;
    return value.v.lVal;
  }
  // Reads a field through any getter of the parcel that fills one argument, past the property
  // layer. The value starts as zero or empty, so a getter that leaves it alone gives a defined
  // result.
  template <class T>
  T stored(Acad::ErrorStatus (L::*get)(T&) const) {
    Opened<L> land(parcel, AcDb::kForRead);
    T value{};
    (land.get()->*get)(value);
    return value;
  }
  // The result starts at -1, which is neither of the stored states 0 and 255, so a getter that
  // sets nothing is noticed.
  int storedThemeFlag(int theme) {
    Opened<L> land(parcel, AcDb::kForRead);
    int value = -1;
    land->viewoutlineflg(theme, value);
    return value;
  }
};

TEST_F(LandSetTest, PerThemeSwitchesFollowTheActiveLayout) {
  struct Case {
    const wchar_t* layout;  // null: model space
    int theme;
  };
  // Theme 5 is not among the cases below. Its flag is noted first and compared at the end, which
  // shows that the writes reach the active theme only.
  const int otherTheme = storedThemeFlag(5);
  // The theme follows from the layout's name. Layout1 names no theme and falls back to theme 0,
  // the one also used in model space.
  for (const Case& c : std::initializer_list<Case>{
           {nullptr, 0}, {L"用地", 2}, {L"三维", 22}, {L"Layout1", 0}}) {
    // Tilemode switched on makes model space current, so the case without a layout name needs no
    // layout at all.
    if (c.layout) landtest::setLayout(c.layout);
    else acdbHostApplicationServices()->workingDatabase()->setTilemode(true);
    SCOPED_TRACE(c.theme);
    EXPECT_EQ(currentLandTheme(acdbHostApplicationServices()->workingDatabase()), c.theme);
    // The switch is written off and then on, so for each layout at least one of the writes changes
    // the flag. On is kept and read as 255.
    ASSERT_EQ(write(56, intValue(0)), S_OK);
    EXPECT_EQ(storedThemeFlag(c.theme), 0);
    EXPECT_EQ(readInteger(56), 0);
    ASSERT_EQ(write(56, boolValue(true)), S_OK);
    EXPECT_EQ(storedThemeFlag(c.theme), 255);
    EXPECT_EQ(readInteger(56), 255);
  }
  EXPECT_EQ(storedThemeFlag(5), otherTheme);
}

TEST_F(LandSetTest, NumbersAreCutToTheirStoredWidths) {
  // The height field holds 16 bits: 70000 - 65536 leaves 4464. The write still answers S_OK, and
  // the palette reads the cut number.
  EXPECT_EQ(write(9, intValue(70000)), S_OK);
  EXPECT_EQ(stored(&L::maxHeight), 4464);
  EXPECT_EQ(readInteger(9), 4464);
  EXPECT_EQ(write(19, boolValue(true)), S_OK);
  EXPECT_EQ(stored(&L::oldflg), 255);
  EXPECT_EQ(readInteger(19), 255);
  EXPECT_EQ(write(6, realValue(-3)), S_OK);  // the parcel clamps
  EXPECT_EQ(stored(&L::caseRate), 0);
  EXPECT_EQ(write(48, realValue(90)), S_OK);  // pattern angles are not converted
  EXPECT_EQ(stored(&L::patAngle), 90);
}

TEST_F(LandSetTest, AreaWritesSucceedAndNotifyButTheParcelKeepsItsAreas) {
  // The areas are noted before the writes, since the test needs only that they stay the same,
  // whatever they are.
  const double road = stored(&L::roadArea), green = stored(&L::greenArea);
  SpySink sink;
  // One sink listens to both properties, so its count is the sum of their notifications. Both are
  // disconnected while the sink still exists.
  land(26)->Connect(&sink);
  land(27)->Connect(&sink);
  EXPECT_EQ(write(26, realValue(500)), S_OK);
  EXPECT_EQ(write(27, realValue(600)), S_OK);
  EXPECT_EQ(sink.changes, 2);
  EXPECT_EQ(stored(&L::roadArea), road);
  EXPECT_EQ(stored(&L::greenArea), green);
  land(26)->Disconnect();
  land(27)->Disconnect();
}

TEST_F(LandSetTest, ReadOnlyIndexesAndTheTotalsTypes) {
  for (int i = 0; i < 79; ++i) {
    // The start value 2 is neither TRUE nor FALSE, so a call that leaves the variable untouched
    // fails the comparison.
    BOOL readOnly = 2;
    land(i)->IsPropertyReadOnly(&readOnly);
    // Three single properties and all of the last category, from 66 on, are read-only. Index 55 is
    // among them although it is an enumerated property with a full list of names.
    const bool expected = i == 4 || i == 31 || i == 55 || i >= 66;
    EXPECT_EQ(readOnly, expected ? TRUE : FALSE) << i;
  }
  // These four totals deliver integers while declaring another type: VT_BSTR for 69 and VT_R8 for
  // 70 to 72. A caller has to look at the variant it receives and not rely on the declaration.
  for (int i = 69; i <= 72; ++i) {
    Value value;
    land(i)->GetCurrentValueData(parcel, &value.v);
    EXPECT_EQ(value.v.vt, VT_I4) << i;
    VARTYPE declared = 0;
    land(i)->GetCurrentValueType(&declared);
    EXPECT_EQ(declared, i == 69 ? VT_BSTR : VT_R8) << i;
  }
  Value area;
  land(67)->GetCurrentValueData(parcel, &area.v);
  EXPECT_EQ(area.v.vt, VT_R8);
  EXPECT_DOUBLE_EQ(area.v.dblVal, 10000);
}

TEST_F(LandSetTest, ClampedWritesNotifyAndReadBackTheStoredValue) {
  struct Case {
    int index;
    double written, stored;
  };
  SpySink sink;
  int expectedChanges = 0;
  // The limits belong to the single properties: index 7 is held between 0 and 100, so 150 becomes
  // 100 and -5 becomes 0. Index 3 is held between 0 and 1, and index 49 never falls below 0.01.
  for (const Case& c : std::initializer_list<Case>{{6, -3, 0},     {7, 150, 100},   {7, -5, 0},
                                                   {8, 120, 100},  {3, 1.5, 1},     {3, -0.2, 0},
                                                   {49, 0, 0.01},  {47, -2, 0},     {50, -1, 0},
                                                   {41, -1, 0},    {35, -4, 0},     {45, -10, 0}}) {
    SCOPED_TRACE(c.index);
    // The sink is connected to one property at a time and its count runs on over all rows, so each
    // write has to add exactly one, even when its number was clamped.
    land(c.index)->Connect(&sink);
    EXPECT_EQ(write(c.index, realValue(c.written)), S_OK);
    EXPECT_EQ(sink.changes, ++expectedChanges);
    Value shown;
    land(c.index)->GetCurrentValueData(parcel, &shown.v);
    ASSERT_EQ(shown.v.vt, VT_R8);
    EXPECT_DOUBLE_EQ(shown.v.dblVal, c.stored);
    land(c.index)->Disconnect();
  }
}

// The palette refuses numbers outside what the parcel keeps as typed: each clamped number, and a
// whole number its field cannot hold, tells its range; the others take any number.
TEST_F(LandSetTest, ClampedNumbersTellTheirRange) {
  struct Case {
    int index;
    HRESULT answer;
    double least, greatest;
  };
  // HUGE_VAL stands for no upper limit. Index 9 ends at 0xFFFF, the most its 16-bit field can
  // hold. S_FALSE means that the property has no range, and the zeros in those rows are not
  // compared.
  for (const Case& c : std::initializer_list<Case>{{6, S_OK, 0, HUGE_VAL},
                                                   {7, S_OK, 0, 100},
                                                   {8, S_OK, 0, 100},
                                                   {3, S_OK, 0, 1},
                                                   {49, S_OK, 0.01, HUGE_VAL},
                                                   {44, S_OK, 0, HUGE_VAL},
                                                   {9, S_OK, 0, 0xFFFF},
                                                   {18, S_FALSE, 0, 0},
                                                   {48, S_FALSE, 0, 0},
                                                   {26, S_FALSE, 0, 0}}) {
    SCOPED_TRACE(c.index);
    // QueryInterface hands out a counted reference. It is released right after the one call that
    // needs it, before any row is skipped.
    IDynamicPropertyRange* range = nullptr;
    ASSERT_EQ(land(c.index)->QueryInterface(IID_IDynamicPropertyRange,
                                            reinterpret_cast<void**>(&range)),
              S_OK);
    double least = 0, greatest = 0;
    EXPECT_EQ(range->GetValueRange(&least, &greatest), c.answer);
    range->Release();
    if (c.answer != S_OK) continue;
    EXPECT_EQ(least, c.least);
    EXPECT_EQ(greatest, c.greatest);
  }
}

TEST_F(LandSetTest, PublicFacilitiesShowTheirNamesAndCannotBeEdited) {
  {
    // The facilities are stored as block ids. The palette shows the blocks' names in the order of
    // the array, joined by semicolons.
    Opened<L> opened(parcel, AcDb::kForWrite);
    opened->setShareIds(AcDbObjectIdArray{addBlock(L"幼儿园"), addBlock(L"菜场")});
  }
  Value shown;
  land(31)->GetCurrentValueData(parcel, &shown.v);
  ASSERT_EQ(shown.v.vt, VT_BSTR);
  EXPECT_STREQ(shown.v.bstrVal, L"幼儿园;菜场");
  BOOL readOnly = FALSE;
  land(31)->IsPropertyReadOnly(&readOnly);
  EXPECT_EQ(readOnly, TRUE);
  // The pointer starts as a made-up non-null value, so the null seen afterwards must have been
  // written by the call. Index 69 is of the dialog kind but offers no procedure, while index 46
  // does.
  OPMDIALOGPROC procedure = reinterpret_cast<OPMDIALOGPROC>(1);
  static_cast<ProDlg<LandSet>*>(land(69))->GetCustomDialogProc(&procedure);
  EXPECT_EQ(procedure, nullptr);
  static_cast<ProDlg<LandSet>*>(land(46))->GetCustomDialogProc(&procedure);
  EXPECT_NE(procedure, nullptr);
}

// Takes the place of the pattern dialog: it ignores the name it is given and answers with the same
// pattern each time.
std::optional<CString> pickGrass(const CString&) { return CString(L"GRASS"); }

TEST_F(LandSetTest, ThePatternDialogOnTwoParcelsAndABuildingChangesTheParcels) {
  const AcDbObjectId other = addParcel(200);
  auto* building = new AcDbPxaBuild;
  building->addPline(landtest::rectangle(400, 0, 420, 10), landtest::zeros(4));
  const AcDbObjectId notAParcel = appendEntity(building);
  // The picker is installed before the procedure runs, so no real dialog is opened.
  setPatternPicker(&pickGrass);
  OPMDIALOGPROC procedure = nullptr;
  static_cast<ProDlg<LandSet>*>(land(46))->GetCustomDialogProc(&procedure);
  // The building stands between the two parcels, so the procedure has to go on past an entity of
  // another class to reach the second one.
  setPickfirst({parcel, notAParcel, other});
  EXPECT_TRUE(procedure());
  for (AcDbObjectId id : {parcel, other}) {
    Opened<L> land(id, AcDb::kForRead);
    CString name;
    land->htchPatnm(name);
    EXPECT_EQ(name, L"GRASS");
  }
  // Opening the building for reading would fail if the procedure had left it open for writing.
  EXPECT_TRUE(Opened<AcDbPxaBuild>(notAParcel, AcDb::kForRead));
}

TEST_F(LandSetTest, CodesAreChosenFromTheCodeTable) {
  TestDist dist;
  // The tree has R with its child R2, and then B1. The choices list a parent before its children,
  // behind an empty first entry, so R2 is position 2 and B1 is position 3.
  std::vector<plandb::LandCodeNode> top(2);
  top[0].columns = {L"R", L"居住用地"};
  top[0].hasChildren = true;
  top[0].children.resize(1);
  top[0].children[0].columns = {L"R2", L"二类居住用地"};
  top[1].columns = {L"B1", L"商业用地"};
  CString why;
  // The folder is made first, since the code table is written into it. The choices are read from
  // that table afterwards.
  makeFolders(joinPath(dist.path(), L"data/Code2011"));
  ASSERT_TRUE(plandb::writeLandCodes(joinPath(dist.path(), L"data/Code2011/LandCode.dat"), top,
                                     plandb::kLandCodeColumns, why))
      << why;
  EXPECT_EQ(landCodeChoices(), (NameList{L"", L"R", L"R2", L"B1"}));
  IDynamicEnumProperty* codes = enumOf(land(1));
  EXPECT_EQ(readInteger(1), 0);  // before the list is asked for
  std::int32_t count = -1;
  ASSERT_EQ(codes->GetNumPropertyValues(&count), S_OK);
  EXPECT_EQ(count, 4);
  // The caller owns each name it receives and frees it. The pointer is set back to null before
  // position 4 is asked for, so that the null found there shows a position past the end yields no
  // name.
  BSTR name = nullptr;
  codes->GetPropValueName(2, &name);
  EXPECT_STREQ(name, L"R2");
  SysFreeString(name);
  name = nullptr;
  codes->GetPropValueName(4, &name);
  EXPECT_EQ(name, nullptr);
  ASSERT_EQ(write(1, intValue(2)), S_OK);
  EXPECT_EQ(stored(&L::landCode), L"R2");
  EXPECT_EQ(readInteger(1), 2);
  ASSERT_EQ(write(1, intValue(0)), S_OK);  // the empty entry writes no code
  EXPECT_EQ(stored(&L::landCode), L"R2");
  EXPECT_EQ(write(2, intValue(3)), S_OK);  // each property holds its own list: none asked for yet
  EXPECT_EQ(stored(&L::secondCode), L"");
  enumOf(land(2))->GetNumPropertyValues(&count);
  ASSERT_EQ(write(2, intValue(3)), S_OK);
  // The ratio is given a value here so that the clearing write further down has something to
  // reset. Both the second code and its ratio must be gone afterwards.
  write(3, realValue(0.4));
  EXPECT_EQ(stored(&L::secondCode), L"B1");
  EXPECT_EQ(readInteger(2), 3);
  ASSERT_EQ(write(2, intValue(0)), S_OK);  // the empty entry clears the mixed code and its ratio
  EXPECT_EQ(stored(&L::secondCode), L"");
  EXPECT_EQ(stored(&L::landScale), 0);
  // An enumerated property takes a position and refuses the code's own text.
  EXPECT_EQ(write(1, textValue(L"R")), E_FAIL);
}

TEST_F(LandSetTest, RegionTypesAndThemesExchangeTheirStoredNumbers) {
  IDynamicEnumProperty* regions = enumOf(land(16));
  std::int32_t count = 0;
  regions->GetNumPropertyValues(&count);
  EXPECT_EQ(count, 3);
  BSTR name = nullptr;
  regions->GetPropValueName(2, &name);
  EXPECT_STREQ(name, L"发展预留区");
  SysFreeString(name);
  ASSERT_EQ(write(16, intValue(2)), S_OK);
  EXPECT_EQ(readInteger(16), 2);
  // The theme property is read-only but still lists its names. There are 23, so 22 is the last
  // position, the same number the layout of that name selects in the switch test.
  IDynamicEnumProperty* themes = enumOf(land(55));
  themes->GetNumPropertyValues(&count);
  EXPECT_EQ(count, 23);
  name = nullptr;
  themes->GetPropValueName(22, &name);
  EXPECT_STREQ(name, L"三维");
  SysFreeString(name);
  Value position;
  // The value behind a position is the position itself, so the stored theme number can be used as
  // an index into the list.
  themes->GetPropValueData(7, &position.v);
  EXPECT_EQ(position.v.vt, VT_I4);
  EXPECT_EQ(position.v.lVal, 7);
}

}  // namespace
