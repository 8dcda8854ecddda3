// The extruded-component and mesh-model sets: values stored as written, tilts in radians, texts
// and their material lists.
#include <gtest/gtest.h>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;

// Every test gets a new component and a new mesh model. A property is addressed by its set and
// index, and the entity by its id.
class FormAndMeshSets : public SiteSetTest {
 protected:
  AcDbObjectId form, mesh;
  void SetUp() override {
    SiteSetTest::SetUp();
    form = add<AcdbPxaxgForm>();
    mesh = add<AcdbPxaxgMesh>();
  }
};

TEST_F(FormAndMeshSets, TheComponentsValuesAreStoredAsWrittenAndItsTiltsInRadians) {
  // Each row gives an index and the number twice, as written and as expected back. Negative values
  // pass unclamped.
  expectReals<FormSet>(form, {{0, -4, -4}, {1, -2.5, -2.5}, {1, 0, 0}, {2, 0.5, 0.5}, {3, -7, -7}});
  // The 0.5 written at index 2 is returned by the entity as 0.5, so no conversion from degrees
  // takes place.
  Opened<AcdbPxaxgForm> opened(form, AcDb::kForRead);
  double tilt = 0;
  opened->angx(tilt);
  EXPECT_EQ(tilt, 0.5);
}

TEST_F(FormAndMeshSets, TheModelsNameAndRemarkMayBeEmpty) {
  for (int index : {0, 1}) {
    EXPECT_EQ(write<MeshSet>(index, mesh, textValue(L"凉亭")), S_OK);
    EXPECT_EQ(textRead<MeshSet>(index, mesh), L"凉亭");
    EXPECT_EQ(write<MeshSet>(index, mesh, textValue(L"")), S_OK);
    EXPECT_EQ(textRead<MeshSet>(index, mesh), L"");
  }
  // A number offered to a text property is refused and not turned into text.
  EXPECT_EQ(write<MeshSet>(0, mesh, realValue(3)), E_FAIL);
}

TEST_F(FormAndMeshSets, TheComponentsMaterialComesFromTheWorkingDrawingsList) {
  expectMaterialChoices<FormSet>(form, {4});
}

TEST_F(FormAndMeshSets, TheModelsMaterialComesFromTheWorkingDrawingsList) {
  expectMaterialChoices<MeshSet>(mesh, {2});
}

}  // namespace
