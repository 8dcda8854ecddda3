// The site-plan road set: its table, read-only rows, names, colours, materials, text styles
// and layers.
#include <cmath>
#include <gtest/gtest.h>

#include "property/sets/tests/palette_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using Road = AcdbPxaxgRoad;

// Samples rows from all three categories and then checks the read-only flag of every row, so
// moving a row in the table shows up here.
TEST(SiteRoadSetTable, DescriptorsAsThePaletteShowsThem) {
  const auto table = SiteRoadSet::descriptors();
  ASSERT_EQ(table.size(), 39u);
  EXPECT_STREQ(SiteRoadSet::categories()[2], L"道路显示");
  expectDescriptors(table, {
                               {3, {0, L"道路参数", L"修改道路参数", VT_BSTR, kPlain}},
                               {7, {0, L"档边宽度", L"修改档边宽度", VT_R8, kPlain}},
                               {15, {0, L"图案名称", L"修改图案名称", VT_BSTR, kDialog}},
                               {18, {0, L"道路造价", L"修改每平米道路造价(元)", VT_R8, kPlain}},
                               {27, {1, L"标注字型", L"修改标注文字的字型", VT_I4, kEnumerated}},
                               {31, {2, L"显示断面", L"修改是否显示纵断面", VT_BOOL, kPlain}},
                               {37, {2, L"显示挡边", L"修改是否显示挡边", VT_BOOL, kPlain}},
                           });
  // Collecting the indexes and comparing whole lists catches both a missing read-only row and an
  // extra one.
  std::vector<int> readOnly;
  for (int i = 0; i < 39; ++i)
    if (SiteRoadSet::readOnly(i)) readOnly.push_back(i);
  EXPECT_EQ(readOnly, (std::vector<int>{3, 20, 21, 22}));
}

// Adds one site-plan road to the shared palette fixture. Tests set or read the road through its
// own methods on one side and through the palette rows on the other, so that a fault in either
// direction shows.
class SiteRoadSetTest : public PaletteSetsTest {
 protected:
  AcDbObjectId road;
  void SetUp() override {
    PaletteSetsTest::SetUp();
    road = appendEntity(new Road);
  }
  // Reads a field through a getter that fills a reference; T is deduced from the member pointer.
  // Ids are returned by value instead and go through idOf.
  template <class T>
  T field(Acad::ErrorStatus (Road::*get)(T&) const) {
    return stored<Road>(road, get);
  }
  AcDbObjectId idOf(AcDbHardPointerId (Road::*get)() const) {
    Opened<Road> opened(road, AcDb::kForRead);
    return (opened.get()->*get)();
  }
  std::int32_t at(int index) { return integerRead<SiteRoadSet>(index, road); }
};

TEST_F(SiteRoadSetTest, NamedCodesAnglesAndSwitches) {
  struct Named {
    int index, stored;
    const wchar_t* name;
  };
  // In these rows the position equals the stored code. Row 1 is written twice, and the 3 written
  // last is what roadtype is checked for below.
  for (const Named& n : {Named{1, 2, L"次干道"}, Named{1, 3, L"支路"}, Named{2, 1, L"东西向"},
                         Named{6, 3, L"双行加前缀"}}) {
    ASSERT_EQ(write<SiteRoadSet>(n.index, road, intValue(n.stored)), S_OK);
    EXPECT_EQ(choiceName<SiteRoadSet>(n.index, at(n.index)), n.name);
  }
  EXPECT_EQ(field(&Road::roadtype), 3);
  {
    Opened<Road> opened(road, AcDb::kForWrite);
    // acos(0) is π/2. The road keeps the pattern angle in radians while row 16 shows degrees, so
    // this reads as 90, and writing 45 stores π/4.
    opened->setPatang(std::acos(0.0));
    opened->setColorzx(packedColour(153, 102, 51));
  }
  EXPECT_NEAR(realRead<SiteRoadSet>(16, road), 90, 1e-12);
  ASSERT_EQ(write<SiteRoadSet>(16, road, realValue(45)), S_OK);
  EXPECT_NEAR(field(&Road::patang), std::acos(0.0) / 2, 1e-15);
  EXPECT_EQ(textRead<SiteRoadSet>(13, road), L"153,102,51");
  for (bool on : {true, false}) {
    ASSERT_EQ(write<SiteRoadSet>(19, road, boolValue(on)), S_OK);
    EXPECT_EQ(at(19), on ? 255 : 0);
  }
}

TEST_F(SiteRoadSetTest, ReadOnlyRowsShowTheirValuesAndThePatternChangesOnlyInItsPicker) {
  {
    Opened<Road> opened(road, AcDb::kForWrite);
    opened->setRoadpm(L"3+7+3");
    opened->setHxwidth(24);
    opened->setCdwidth(7);
    opened->setPatnm(L"AR-CONC");
  }
  EXPECT_EQ(textRead<SiteRoadSet>(3, road), L"3+7+3");
  EXPECT_EQ(realRead<SiteRoadSet>(20, road), 24);
  EXPECT_EQ(realRead<SiteRoadSet>(21, road), 7);
  EXPECT_EQ(realRead<SiteRoadSet>(22, road), 10);  // fields 2 to 12 summed
  for (int index : {3, 20, 21, 22}) {
    BOOL readOnly = FALSE;
    object<SiteRoadSet>(index)->IsPropertyReadOnly(&readOnly);
    EXPECT_TRUE(readOnly) << index;
  }
  // The write reports S_OK but leaves AR-CONC in place: this is a dialog row, and typed text does
  // not change the pattern.
  EXPECT_EQ(write<SiteRoadSet>(15, road, textValue(L"NET")), S_OK);
  EXPECT_EQ(textRead<SiteRoadSet>(15, road), L"AR-CONC");
}

TEST_F(SiteRoadSetTest, LayersTextStylesAndMaterialsByPosition) {
  const AcDbObjectId a = addLayer(L"A"), b = addLayer(L"B"), c = addLayer(L"C");
  {
    Opened<Road> opened(road, AcDb::kForWrite);
    opened->setLayerzxId(b);
  }
  EXPECT_EQ(at(28), -1);  // before the first count
  // Lists the layers independently of the property object, to give the expected count.
  const NameList layers = recordNames(workingDrawing(), kLayers, true);
  EXPECT_EQ(countOf<SiteRoadSet>(28), int(layers.size()));
  // A, B and C were added last, so B is the second from the end. With one layer there before them
  // the list has four names and B is at position 2.
  const int positionB = int(layers.size()) - 2;
  EXPECT_EQ(choiceName<SiteRoadSet>(28, positionB - 1), L"A");
  EXPECT_EQ(at(28), positionB);
  ASSERT_EQ(write<SiteRoadSet>(28, road, intValue(positionB + 1)), S_OK);
  EXPECT_EQ(idOf(&Road::layerzxId), c);
  // The list is not counted again after the erase, so the -1 comes from reading the road against
  // an erased layer.
  eraseObject(c);
  EXPECT_EQ(at(28), -1);
  (void)a;

  EXPECT_EQ(at(24), -1);  // a null material
  EXPECT_EQ(countOf<SiteRoadSet>(24), 0);
  const AcDbObjectId asphalt = addMaterial(L"Asphalt");
  // Counting again picks up the material added since the empty list above.
  EXPECT_EQ(countOf<SiteRoadSet>(25), 1);
  ASSERT_EQ(write<SiteRoadSet>(25, road, intValue(0)), S_OK);
  EXPECT_EQ(idOf(&Road::roadbxId), asphalt);
  // Position 1 is one past the only material. Here that clears the road's material to a null id,
  // unlike the pipe-material row, which ignores such a position.
  ASSERT_EQ(write<SiteRoadSet>(25, road, intValue(1)), S_OK);
  EXPECT_TRUE(idOf(&Road::roadbxId).isNull());

  const AcDbObjectId style = addTextStyle(L"路名");
  const int styles = countOf<SiteRoadSet>(27);
  // The new style is the last in the list, so its position is the count less one.
  ASSERT_EQ(write<SiteRoadSet>(27, road, intValue(styles - 1)), S_OK);
  EXPECT_EQ(idOf(&Road::textstyle), style);
  EXPECT_EQ(at(27), styles - 1);
}

TEST_F(SiteRoadSetTest, WithoutAWorkingDrawingEveryListCountsNothing) {
  countOf<SiteRoadSet>(28);
  // This check can end the test, so it stands before the working drawing is taken away. The checks
  // after that are all EXPECTs, so the line that restores the drawing is reached even when one
  // fails.
  ASSERT_FALSE(object<SiteRoadSet>(28)->lists().layers.empty());
  AcDbDatabase* kept = workingDrawing();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  for (int index : {24, 27, 28}) EXPECT_EQ(countOf<SiteRoadSet>(index), 0) << index;
  EXPECT_FALSE(object<SiteRoadSet>(28)->lists().layers.empty());  // kept, but not offered
  EXPECT_EQ(choiceName<SiteRoadSet>(28, 0), L"<none>");
  // Row 1 offers fixed names and not records of a drawing, so its four choices remain.
  EXPECT_EQ(countOf<SiteRoadSet>(1), 4);
  acdbHostApplicationServices()->setWorkingDatabase(kept);
}

// The dialog takes its starting colour from the first selected object and applies the answer to
// the selected roads, with a building put in the selection at two different places.
TEST_F(SiteRoadSetTest, TheSidewalkColourDialogStartsOnTheFirstRoadAndSkipsBuildings) {
  const AcDbObjectId second = appendEntity(new Road);
  auto* planning = new AcDbPxaBuild;
  planning->addPline(landtest::rectangle(0, 0, 10, 8), landtest::zeros(4));
  const AcDbObjectId building = appendEntity(planning);
  {
    Opened<Road> opened(road, AcDb::kForWrite);
    opened->setColorbx(packedColour(1, 2, 3));
  }
  ScriptedDialogs dialogs;
  // Each dialog call uses up one answer, in this order.
  dialogs.actions.lines = {L"color 0,0,255", L"color 5,5,5"};
  setPickfirst({road, building, second});
  EXPECT_TRUE(dialogOf<SiteRoadSet>(14)());
  EXPECT_EQ(dialogs.colourStarts().at(0), L"1,2,3");
  // The packed colour has red in the low byte, so 0,0,255 is stored as 0xFF0000.
  EXPECT_EQ(stored<Road>(second, &Road::colorbx), 0xFF0000u);  // blue in bits 16-23
  EXPECT_EQ(field(&Road::colorbx), 0xFF0000u);
  // With the building first the dialog starts at 0,0,0, although the road behind it is blue by
  // now.
  setPickfirst({building, road});
  EXPECT_TRUE(dialogOf<SiteRoadSet>(14)());
  EXPECT_EQ(dialogs.colourStarts().at(1), L"0,0,0");
  EXPECT_FALSE(dialogs.runner.failed());
}

TEST_F(SiteRoadSetTest, ThePatternPickerChangesRoadsOnly) {
  // The replacement picker answers at once with GRAVEL, so no dialog has to be shown.
  setPatternPicker([](const CString&) { return std::optional<CString>(L"GRAVEL"); });
  // The plain line comes first in the selection and must not keep the road behind it from getting
  // the pattern.
  setPickfirst({addLine(), road});
  EXPECT_TRUE(dialogOf<SiteRoadSet>(15)());
  EXPECT_EQ(textRead<SiteRoadSet>(15, road), L"GRAVEL");
}

}  // namespace
