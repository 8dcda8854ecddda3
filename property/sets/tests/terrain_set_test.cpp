// The terrain-surface set: the vertical scale as drawn, a new surface's values, its switches and
// its material list.
#include <gtest/gtest.h>

#include "host/db/xrecord.h"
#include "plandb/entities/landscape/tests/terrain/terrain_fixture.h"
#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using Terrain = AcdbPxaxgDixin;

// Tests the terrain set on a small flat surface, comparing palette reads with the entity's own
// state and with what it draws. All four corners stand at 2, so every drawn height is simply 2
// times the vertical scale. The material tests start from a drawing without materials and add
// their own.
class TerrainSetTest : public SiteSetTest {
 protected:
  AcDbObjectId terrain;
  void SetUp() override {
    SiteSetTest::SetUp();
    // A square of 10 whose corners stand at 2.
    auto* surface = new Terrain;
    surface->setData(terrain_test::points3d({{0, 0, 2}, {10, 0, 2}, {0, 10, 2}, {10, 10, 2}}));
    terrain = appendEntity(surface);
  }
};

TEST_F(TerrainSetTest, ANewSurfaceReadsItsDefaults) {
  EXPECT_EQ(realRead<TerrainSet>(0, terrain), 5);
  EXPECT_EQ(integerRead<TerrainSet>(2, terrain), 1);
  EXPECT_EQ(integerRead<TerrainSet>(3, terrain), 1);
}

TEST_F(TerrainSetTest, TheVerticalScaleIsAboveZeroAndMultipliesTheDrawnHeights) {
  // Zero and -3 both read back as 1. The 2.5 must be written last, since the drawing below uses
  // the scale left here: 2 × 2.5 = 5.
  expectReals<TerrainSet>(terrain, {{0, 0, 1}, {0, -3, 1}, {0, 2.5, 2.5}});
  Opened<Terrain> opened(terrain, AcDb::kForRead);
  const AcGiDisplayList view = terrain_test::drawn(*opened.get(), kAcGiHideOrShadeCommand);
  const auto shells = terrain_test::shapes<AcGiShellPrimitive>(view);
  // Both assertions guard the indexing and the loop after them, which would pass unnoticed over an
  // empty list.
  ASSERT_EQ(shells.size(), 1u);
  ASSERT_EQ(shells[0].first->vertices.size(), 4u);
  for (const AcGePoint3d& v : shells[0].first->vertices) EXPECT_EQ(v.z, 5);
}

TEST_F(TerrainSetTest, BothSwitchesKeepTheLowByte) { expectSwitches<TerrainSet>(terrain, {2, 3}); }

TEST_F(TerrainSetTest, TheTextureMaterialComesFromTheWorkingDrawingsList) {
  expectMaterialChoices<TerrainSet>(terrain, {1});
}

TEST_F(TerrainSetTest, AMaterialDictionaryThatDoesNotOpenGivesNoChoicesAndAWriteClears) {
  // The material is set on the entity directly, so the surface really holds one before the
  // dictionary is spoiled and the final null id proves a clearing.
  const AcDbObjectId grass = addMaterial(L"草地");
  {
    Opened<Terrain> opened(terrain, AcDb::kForWrite);
    opened->setMaterialId(grass);
  }
  // The material entry of the drawing's dictionaries now names a record, not a dictionary.
  AcDbDictionary* named = nullptr;
  acdbHostApplicationServices()->workingDatabase()->getNamedObjectsDictionary(named,
                                                                              AcDb::kForWrite);
  {
    Opened<AcDbDictionary> opened(named);
    auto* record = new AcDbXrecord;
    AcDbObjectId id;
    // The key is the one the material dictionary is kept under, so setAt puts the record in its
    // place. The record belongs to the database from then on and is closed, not deleted.
    ASSERT_EQ(named->setAt(ACAD_MATERIAL_DICTIONARY, record, id), Acad::eOk);
    record->close();
  }
  EXPECT_EQ(countOf<TerrainSet>(1), 0);
  EXPECT_EQ(integerRead<TerrainSet>(1, terrain), -1);
  // Position 0 would choose a material if the list had one. With no list it counts as outside, so
  // the write succeeds and clears the id.
  EXPECT_EQ(write<TerrainSet>(1, terrain, intValue(0)), S_OK);
  Opened<Terrain> opened(terrain, AcDb::kForRead);
  EXPECT_TRUE(opened->materialId().isNull());
}

}  // namespace
