// The four pipe sets: their tables, the pipe-material choice with its four writes, the shape,
// line-type and texture lists, and the values the runs keep.
#include <gtest/gtest.h>

#include <tuple>

#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/pipe_materials/tests/catalogue_fixture.h"
#include "property/framework/tests/property_fixture.h"
#include "property/sets/pipe_sets.h"
#include "property/sets/tests/palette_queries.h"

namespace {

using namespace proptest;
using namespace property;

using PipeSets = std::tuple<DrainSet, SewageSet, RainSet, SupwtSet>;

// Calls f with a default value of each of the four sets, in table order.
template <class F>
void forEachPipeSet(F f) {
  // The fold over the comma operator calls f once for each tuple element from left to right, so
  // DrainSet comes first and SupwtSet last. The sets are distinct types, so f has to be generic;
  // callers recover the type with decltype(set).
  std::apply([&](auto... set) { (f(set), ...); }, PipeSets());
}

// Registers all four pipe sets over a small pipe catalogue and gives the tests typed access to one
// property row by its table index. The property objects keep their lists between calls: a test has
// to ask for a row's count before positions in the material, line-type or texture rows mean
// anything.
class PipeSetsTest : public PropertyTest {
 protected:
  // As a fixture member the folder exists before SetUp writes the catalogue into it and outlives
  // the body of TearDown. The leading 3 in the catalogue has to match the number of materials that
  // follow.
  pipemattest::CatalogueFolder folder;
  void SetUp() override {
    PropertyTest::SetUp();
    // Clears pipe materials held from an earlier test, so that this test's lists come from the
    // catalogue written below.
    FreePipeMaterials();
    forEachPipeSet([](auto set) { PropertySet<decltype(set)>::add(); });
    // A: rows 300 and 400, Hazen-Williams 130, Colebrook 0.25, Manning 0.013.
    folder.write(pipemattest::CatalogueBytes().int32(3)
                     .material(L"A", L"DN", 130, 0.25, 0.013, {{300, 320, 10}, {400, 424, 12}})
                     .material(L"B", L"d", 120, 0.3, 0.014, {})
                     .material(L"PVC", L"De", 150, 0.01, 0.009, {{110, 110, 5}}));
  }
  void TearDown() override {
    // The sets go before the base class tears down what they were registered on, the reverse of
    // the order in SetUp.
    forEachPipeSet([](auto set) { PropertySet<decltype(set)>::remove(); });
    FreePipeMaterials();
    PropertyTest::TearDown();
  }

  template <class Set>
  static AcDbObjectId addPipe() {
    return appendEntity(new typename Set::Entity);
  }
  template <class Set>
  static std::int32_t count(int index) {
    return valueCount(object<Set>(index));
  }
  template <class Set>
  static CString valueName(int index, std::int32_t position) {
    return valueNameAt(object<Set>(index), position);
  }
  template <class Set>
  static std::int32_t position(int index, AcDbObjectId pipe) {
    // List rows give a zero-based position here, or -1 when the run's value is not in the list.
    // Plain rows give the stored number itself, as the switch and supply-type tests use it.
    return std::int32_t(numberShown(object<Set>(index), pipe));
  }
  template <class Set>
  static double real(int index, AcDbObjectId pipe) {
    return numberShown(object<Set>(index), pipe);
  }
  template <class Set>
  static HRESULT write(int index, AcDbObjectId pipe, VARIANT value) {
    // S_OK does not prove that the value was taken: a material position outside the list also
    // returns it. Tests therefore read the value back.
    return object<Set>(index)->SetCurrentValueData(pipe, value);
  }
};

// Reads only the static tables, so it needs neither the fixture nor a registered set.
TEST(PipeSetTables, TheFourSetsDifferOnlyInTheirNamesCategoriesAndPipeType) {
  struct Row {
    std::span<const wchar_t* const> categories;
    std::span<const ProDesc> table;
    const wchar_t* category0;
    const wchar_t* name0;
    const wchar_t* description0;
    int typeKind;
  };
  for (const Row& r : {
           Row{DrainSet::categories(), DrainSet::descriptors(), L"合流管属性", L"合流管名",
               L"修改雨污合流管名称", kEnumerated},
           Row{SewageSet::categories(), SewageSet::descriptors(), L"污水管属性", L"污水管名",
               L"修改污水管名称", kEnumerated},
           Row{RainSet::categories(), RainSet::descriptors(), L"雨水管属性", L"雨水管名",
               L"修改雨水管名称", kEnumerated},
           Row{SupwtSet::categories(), SupwtSet::descriptors(), L"给水管属性", L"给水管名",
               L"修改给水管名称", kPlain},
       }) {
    // These two stop the test on a wrong size, because the lines below index the spans directly.
    ASSERT_EQ(r.table.size(), 18u);
    ASSERT_EQ(r.categories.size(), 3u);
    EXPECT_STREQ(r.categories[0], r.category0);
    EXPECT_STREQ(r.table[0].name, r.name0);
    EXPECT_STREQ(r.table[0].description, r.description0);
    EXPECT_EQ(r.table[10].kind, r.typeKind) << r.name0;
    // In each entry the first number is the row in the table and the number inside the inner
    // braces is the category, 0 to 2. Row 10 is left out because its kind differs between the
    // sets; it is checked above.
    expectDescriptors(r.table, {
        {1, {0, L"管线编号", L"修改管线编号", VT_BSTR, kPlain}},
        {9, {0, L"线路造价", L"修改每米造价(元)", VT_R8, kPlain}},
        {11, {0, L"管线线型", L"修改管线线型", VT_I4, kEnumerated}},
        {12, {0, L"管线材料", L"修改管线材料", VT_I4, kEnumerated}},
        {13, {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated}},
        {14, {2, L"是否现状", L"修改是否为现状", VT_BOOL, kPlain}},
        {17, {2, L"显示纵断", L"修改是否显示纵断面", VT_BOOL, kPlain}},
    });
  }
  EXPECT_STREQ(DrainSet::categories()[1], L"合流管材质");
  EXPECT_STREQ(SupwtSet::categories()[2], L"给水管显示");
}

// One write to row 12 has to change four fields of the run, which are read from the entity itself
// and not through the palette. Material B has no diameter rows, so it covers the empty list.
TEST_F(PipeSetsTest, ChoosingAMaterialWritesItsNameRowsTextAndTheSetsRoughness) {
  struct Case {
    int position;
    double roughness;  // Manning, Hazen-Williams on supply
    double supplyRoughness;
    std::vector<double> nominals;
    const wchar_t* dimension;
  };
  for (const Case& c : {Case{0, 0.013, 130, {300, 400}, L"DN"}, Case{1, 0.014, 120, {}, L"d"}}) {
    forEachPipeSet([&](auto set) {
      using Set = decltype(set);
      using Pipe = typename Set::Entity;
      const AcDbObjectId pipe = addPipe<Set>();
      // In the second case the list was already counted for this set, so -1 there rests on the new
      // pipe's name matching no material.
      EXPECT_EQ(position<Set>(12, pipe), -1);  // before the list is asked for
      // Asking for the count fills the list. Without this call the write below would find no
      // material and change nothing.
      EXPECT_EQ(count<Set>(12), 3);
      EXPECT_EQ(valueName<Set>(12, 2), L"PVC");
      EXPECT_EQ(write<Set>(12, pipe, intValue(c.position)), S_OK);
      EXPECT_EQ(position<Set>(12, pipe), c.position);
      Opened<Pipe> run(pipe, AcDb::kForRead);
      CString name, dimension;
      double roughness = 0;
      AcGePoint3dArray rows;
      run->pipemat(name);
      run->dimtxt(dimension);
      run->roughness(roughness);
      run->dialist(rows);
      EXPECT_EQ(name, c.position == 0 ? L"A" : L"B");
      EXPECT_EQ(dimension, c.dimension);
      // The set decides which of the catalogue's coefficients is stored: for material A supply
      // runs keep 130 and the other three keep 0.013.
      const bool supply = std::is_same_v<Pipe, AcdbPxaxgSupwt>;
      EXPECT_DOUBLE_EQ(roughness, supply ? c.supplyRoughness : c.roughness) << name.GetString();
      // A failed ASSERT leaves only this lambda call, so the remaining sets are still checked.
      ASSERT_EQ(rows.length(), int(c.nominals.size()));
      // The x of each stored point is the nominal diameter: the catalogue row {300, 320, 10} reads
      // back as 300.
      for (int i = 0; i < rows.length(); ++i) EXPECT_EQ(rows[i].x, c.nominals[i]);
    });
  }
}

TEST_F(PipeSetsTest, MaterialPositionsOutsideTheListChangeNothingAndNamesMatchIgnoringCase) {
  const AcDbObjectId pipe = addPipe<RainSet>();
  {
    // The inner block closes the run before the palette opens it for its own write.
    Opened<AcdbPxaxgRain> run(pipe, AcDb::kForWrite);
    run->setPipemat(L"pvc");
    run->setRoughness(0.5);
  }
  // With a filled list, position 0 would have stored A. The later position 2 and roughness 0.5
  // show that nothing was written.
  EXPECT_EQ(write<RainSet>(12, pipe, intValue(0)), S_OK);  // the list is still empty
  EXPECT_EQ(count<RainSet>(12), 3);
  EXPECT_EQ(position<RainSet>(12, pipe), 2);
  // The valid positions are 0 to 2, so 3 is the first one past the end. Roughness is checked too,
  // because choosing PVC again would replace 0.5 with 0.009.
  for (std::int32_t outside : {-1, 3, 1000}) {
    EXPECT_EQ(write<RainSet>(12, pipe, intValue(outside)), S_OK);
    EXPECT_EQ(position<RainSet>(12, pipe), 2);
    EXPECT_EQ(real<RainSet>(5, pipe), 0.5);
  }
  EXPECT_EQ(valueName<RainSet>(12, 3), L"(none)");
}

TEST_F(PipeSetsTest, PipeTypeIsAShapeListExceptOnSupplyPipes) {
  const AcDbObjectId drain = addPipe<DrainSet>();
  {
    Opened<AcdbPxaxgDrain> run(drain, AcDb::kForWrite);
    run->setType(1);
  }
  EXPECT_EQ(count<DrainSet>(10), 3);
  EXPECT_EQ(valueName<DrainSet>(10, position<DrainSet>(10, drain)), L"方形");
  EXPECT_EQ(write<DrainSet>(10, drain, intValue(2)), S_OK);
  EXPECT_EQ(valueName<DrainSet>(10, position<DrainSet>(10, drain)), L"圆形和方形");
  // Position 3 is one past the last shape. The write does not leave the old shape in place, as the
  // material row would; the name shown becomes "(none)".
  EXPECT_EQ(write<DrainSet>(10, drain, intValue(3)), S_OK);
  EXPECT_EQ(valueName<DrainSet>(10, position<DrainSet>(10, drain)), L"(none)");

  void* found = nullptr;
  // The supply row is plain, so its object refuses the enumeration interface. No interface is
  // handed out, and so there is nothing to release.
  EXPECT_EQ(object<SupwtSet>(10)->QueryInterface(IID_IDynamicEnumProperty, &found), E_NOINTERFACE);
  const AcDbObjectId supply = addPipe<SupwtSet>();
  // The type is kept in 16 bits: 70000 - 65536 = 4464. No list bounds it, so 3 stays 3.
  for (auto [in, kept] : {std::pair{3, 3}, std::pair{70000, 4464}}) {
    EXPECT_EQ(write<SupwtSet>(10, supply, intValue(in)), S_OK);
    EXPECT_EQ(position<SupwtSet>(10, supply), kept);
  }
}

TEST_F(PipeSetsTest, LineTypesInTableOrderAndTexturesFromTheMaterialDictionary) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId dashed, continuous;
  {
    AcDbLinetypeTable* table = nullptr;
    db->getLinetypeTable(table, AcDb::kForWrite);
    Opened<AcDbLinetypeTable> opened(table);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(L"DASHED");
    table->add(dashed, record);
    // Adding a record leaves it open, so it has to be closed here before other code can open it.
    record->close();
    table->getAt(L"Continuous", continuous);
  }
  forEachPipeSet([&](auto set) {
    using Set = decltype(set);
    using Pipe = typename Set::Entity;
    const AcDbObjectId pipe = addPipe<Set>();
    {
      Opened<Pipe> run(pipe, AcDb::kForWrite);
      run->setLntype(dashed);
    }
    // The run already has DASHED, yet no position can be found until the count below fills the
    // list.
    EXPECT_EQ(position<Set>(11, pipe), -1);  // before the list is asked for
    EXPECT_EQ(position<Set>(13, pipe), -1);
    ASSERT_EQ(count<Set>(11), 4);
    const std::vector<CString> names{valueName<Set>(11, 0), valueName<Set>(11, 1),
                                     valueName<Set>(11, 2), valueName<Set>(11, 3)};
    EXPECT_EQ(names, (std::vector<CString>{L"ByBlock", L"ByLayer", L"Continuous", L"DASHED"}));
    EXPECT_EQ(position<Set>(11, pipe), 3);
    EXPECT_EQ(write<Set>(11, pipe, intValue(2)), S_OK);
    {
      Opened<Pipe> run(pipe, AcDb::kForRead);
      EXPECT_EQ(AcDbObjectId(run->lntype()), continuous);
    }
    // The count is asked for only to fill the list, so that the -1 below means a run without a
    // texture and not an unread list.
    count<Set>(13);
    EXPECT_EQ(position<Set>(13, pipe), -1);  // no texture
  });
}

// The same write of 0 to row 8 reads back as 0.0001 on a rain run and stays 0 on a combined run,
// so the two setters cannot be swapped for one another.
TEST_F(PipeSetsTest, TheRainRunsTextHeightHasAFloorTheCombinedRunsHasNot) {
  const AcDbObjectId rain = addPipe<RainSet>();
  const AcDbObjectId drain = addPipe<DrainSet>();
  EXPECT_EQ(write<RainSet>(8, rain, realValue(0)), S_OK);
  EXPECT_EQ(write<DrainSet>(8, drain, realValue(0)), S_OK);
  EXPECT_DOUBLE_EQ(real<RainSet>(8, rain), 0.0001);
  EXPECT_DOUBLE_EQ(real<DrainSet>(8, drain), 0);
}

TEST_F(PipeSetsTest, SwitchesKeepTheLowByteOfTheValue) {
  const AcDbObjectId pipe = addPipe<SewageSet>();
  // VARIANT_TRUE is -1, all bits set, so its low byte is 255. The integer 257 is 0x101, whose low
  // byte is 1.
  for (auto [value, kept] : {std::pair{boolValue(true), 255}, std::pair{boolValue(false), 0},
                             std::pair{intValue(257), 1}}) {
    EXPECT_EQ(write<SewageSet>(14, pipe, value), S_OK);
    EXPECT_EQ(position<SewageSet>(14, pipe), kept);
  }
}

}  // namespace
