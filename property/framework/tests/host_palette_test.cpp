// The sets on the host's own property manager: what the palette finds for a selected entity while
// the module is loaded, and nothing of it once the module has unloaded.
#include <gtest/gtest.h>

#include "property/all_properties.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;

std::vector<CString> namesOf(const std::vector<IDynamicProperty*>& properties) {
  std::vector<CString> names;
  for (IDynamicProperty* p : properties) {
    BSTR name = nullptr;
    p->GetDisplayName(&name);
    names.push_back(name);
    SysFreeString(name);
  }
  return names;
}

TEST(HostPalette, TheModulesPropertiesComeAndGoWithIt) {
  landtest::registerLand();
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  const AcDbObjectId parcel = addParcel();
  const AcDbObjectId block = addStreetBlock(200);
  const AcDbObjectId line = addLine();
  property::AddAllProperties();
  const auto found = pxaDynamicPropertiesOf(parcel);
  ASSERT_EQ(found.size(), 79u);
  const auto names = namesOf(found);
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(names[i], property::LandSet::descriptors()[i].name) << i;
  EXPECT_EQ(pxaDynamicPropertiesOf(block).size(), 24u);
  EXPECT_TRUE(pxaDynamicPropertiesOf(line).empty());
  IDynamicProperty* ratio = found[6];
  EXPECT_EQ(names[6], L"容 积 率");
  ASSERT_EQ(ratio->SetCurrentValueData(parcel, realValue(2.5)), S_OK);
  Value shown;
  ratio->GetCurrentValueData(parcel, &shown.v);
  EXPECT_EQ(shown.v.vt, VT_R8);
  EXPECT_EQ(shown.v.dblVal, 2.5);
  property::RemoveAllProperties();
  EXPECT_TRUE(pxaDynamicPropertiesOf(parcel).empty());
  EXPECT_TRUE(pxaDynamicPropertiesOf(block).empty());
  property::AddAllProperties();  // a second load finds them again
  EXPECT_EQ(pxaDynamicPropertiesOf(parcel).size(), 79u);
  property::RemoveAllProperties();
}

}  // namespace
