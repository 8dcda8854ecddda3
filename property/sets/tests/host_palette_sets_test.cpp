// The building and road sets on the host's own palette: the rows a planner sees.
#include <gtest/gtest.h>

#include "host/win/property_palette_model.h"
#include "property/all_properties.h"
#include "property/sets/tests/palette_sets_fixture.h"

namespace {

using namespace proptest;

TEST(HostPaletteSets, ABuildingShowsSixMaterialRowsAndARoadItsWidthsReadOnly) {
  landtest::registerLand();
  // The new drawing is put in place before the materials and entities are added, so the palette
  // lists just the two materials below.
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  addMaterial(L"Brick");
  const AcDbObjectId stone = addMaterial(L"Stone");
  auto* planning = new AcDbPxaBuild;
  planning->addPline(landtest::rectangle(0, 0, 30, 12), landtest::zeros(4));
  // Only the flat roof gets a material, which is why Stone is checked as a value in that row
  // alone.
  planning->setRoofMatId(stone);
  const AcDbObjectId building = appendEntity(planning);
  auto* siteRoad = new AcdbPxaxgRoad;
  siteRoad->setRoadpm(L"1;3;14;3");
  const AcDbObjectId road = appendEntity(siteRoad);
  // The properties are registered before the model shows anything and removed again at the end of
  // the test.
  property::AddAllProperties();

  PxaPaletteModel model;
  model.show({building});
  const std::vector<std::wstring> materials{L"Brick", L"Stone"};
  for (const wchar_t* name :
       {L"墙面材质", L"窗户材质", L"阳台材质", L"平屋顶材质", L"坡屋顶材质", L"构件材质"}) {
    const PxaPaletteRow* row = model.row(L"建筑材质", name);
    // This check is fatal because the row is dereferenced next.
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->editor, PxaEditorKind::choice);
    EXPECT_EQ(row->choices, materials);
  }
  EXPECT_EQ(model.row(L"建筑材质", L"平屋顶材质")->value, L"Stone");

  model.show({road});
  for (const wchar_t* name : {L"道路参数", L"红线宽度", L"车道宽度", L"绿线宽度"}) {
    const PxaPaletteRow* row = model.row(L"道路属性", name);
    ASSERT_NE(row, nullptr) << name;
    // A row without an editor is a read-only one. Its value is still shown, the width with four
    // decimals.
    EXPECT_EQ(row->editor, PxaEditorKind::none) << name;
  }
  EXPECT_EQ(model.row(L"道路属性", L"道路参数")->value, L"1;3;14;3");
  EXPECT_EQ(model.row(L"道路属性", L"绿线宽度")->value, L"20.0000");
  property::RemoveAllProperties();
}

}  // namespace
