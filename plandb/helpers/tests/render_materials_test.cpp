/*
 * Makes render materials through M_AddNonMat, M_AddDifMat and M_AddOpaMat in a test drawing, then
 * opens them by id and checks what was stored. The fixture supplies the drawing and a registry
 * whose pxadir value is the root that image names are resolved under. The creators return 1 and
 * fill the id when the material exists afterwards, and 0 when it could not be made. Counting the
 * material dictionary before and after a call shows whether an entry was added.
 */
#include "plandb/helpers/render_materials.h"

#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

class RenderMaterials : public ::testing::Test {
 protected:
  // Image maps depend on this value: tree.jpg is stored as /opt/pxa/image/tree.jpg.
  void SetUp() override { registry.set(L"pxadir", L"/opt/pxa"); }

  // Gives -1 when the dictionary cannot be opened, which no real count can equal.
  int materialCount() {
    AcDbDictionary* dict = nullptr;
    if (drawing.db.getMaterialDictionary(dict, AcDb::kForRead) != Acad::eOk) return -1;
    Opened<AcDbDictionary> owned(dict);
    return static_cast<int>(owned->numEntries());
  }

  TestRegistry registry;
  TestDrawing drawing;
};

// The colour number holds red in its lowest byte, then green, then blue: 65280 is 0xFF00, so only
// green is 255.
TEST_F(RenderMaterials, ColoursAreRedGreenBlueFromTheLowByte) {
  struct Case {
    const wchar_t* name;
    unsigned long colour;
    int red, green, blue;
  } cases[] = {
      {L"red", 255, 255, 0, 0}, {L"green", 65280, 0, 255, 0}, {L"blue", 0xFF0000, 0, 0, 255}};
  for (const Case& c : cases) {
    AcDbHardPointerId id;
    ASSERT_EQ(M_AddNonMat(c.name, c.colour, id), 1);
    Opened<AcDbMaterial> material(id, AcDb::kForRead);
    AcGiMaterialColor colour;
    AcGiMaterialMap map;
    material->diffuse(colour, map);
    EXPECT_EQ(colour.method(), AcGiMaterialColor::kOverride);
    EXPECT_EQ(colour.factor(), 1.0);
    EXPECT_EQ(colour.color().red(), c.red);
    EXPECT_EQ(colour.color().green(), c.green);
    EXPECT_EQ(colour.color().blue(), c.blue);
    EXPECT_TRUE(map.sourceFileName().empty());
    EXPECT_EQ(material->finalGather(), AcDbMaterial::kFinalGatherNone);
  }
}

// The name alone decides. The later calls return 1 with the id of the existing Wall and ignore
// their own images and colour: red stays 255, where their 65280 would have made it 0.
TEST_F(RenderMaterials, ANameIsMadeOnceAndKeptAsItIs) {
  // Compared by difference, so the test does not depend on how many materials a new drawing starts
  // with.
  const int before = materialCount();
  AcDbHardPointerId first, second, third;
  ASSERT_EQ(M_AddNonMat(L"Wall", 255, first), 1);
  ASSERT_EQ(M_AddDifMat(L"Wall", L"grass.jpg", 2, 65280, 0.5, 1, second), 1);
  ASSERT_EQ(M_AddOpaMat(L"Wall", L"a.jpg", L"b.png", 0.5, 65280, 0.5, third), 1);
  EXPECT_EQ(AcDbObjectId(first), AcDbObjectId(second));
  EXPECT_EQ(AcDbObjectId(first), AcDbObjectId(third));
  EXPECT_EQ(materialCount(), before + 1);
  Opened<AcDbMaterial> material(first, AcDb::kForRead);
  AcGiMaterialColor colour;
  AcGiMaterialMap map;
  material->diffuse(colour, map);
  EXPECT_EQ(colour.color().red(), 255);
}

TEST_F(RenderMaterials, ImageMapsArePlanarScaledAndMirroredOrTiled) {
  for (int mirror : {0, 1}) {
    AcDbHardPointerId id;
    const CString name = mirror ? L"Mirrored" : L"Tiled";
    ASSERT_EQ(M_AddDifMat(name, L"草地/草地000.jpg", 0.002, 255, 0.3, mirror, id), 1);
    Opened<AcDbMaterial> material(id, AcDb::kForRead);
    AcGiMaterialColor colour;
    AcGiMaterialMap map;
    material->diffuse(colour, map);
    // The subfolder in the given name is kept, and the whole is joined below the image folder.
    EXPECT_EQ(map.sourceFileName(), L"/opt/pxa/image/草地/草地000.jpg");
    EXPECT_EQ(map.mapper().projection(), AcGiMapper::kPlanar);
    EXPECT_EQ(map.mapper().uTiling(), mirror ? AcGiMapper::kMirror : AcGiMapper::kTile);
    EXPECT_EQ(map.mapper().vTiling(), mirror ? AcGiMapper::kMirror : AcGiMapper::kTile);
    // The scale sits on the diagonal of the mapper's transform, in z as well as x.
    EXPECT_DOUBLE_EQ(map.mapper().transform()(0, 0), 0.002);
    EXPECT_DOUBLE_EQ(map.mapper().transform()(2, 2), 0.002);
    EXPECT_DOUBLE_EQ(material->selfIllumination(), 0.3);
  }
}

TEST_F(RenderMaterials, OpacityMaterialsCarryBothImagesAndNoIllumination) {
  AcDbHardPointerId id;
  ASSERT_EQ(M_AddOpaMat(L"Tree", L"tree.jpg", L"tree_mask.png", 0.7, 65280, 0.2, id), 1);
  Opened<AcDbMaterial> material(id, AcDb::kForRead);
  AcGiMaterialColor colour;
  AcGiMaterialMap map;
  material->diffuse(colour, map);
  // The 0.7 arrives as the factor of the diffuse colour; the opacity itself stays at 1.0 and the
  // mask image does the cutting out.
  EXPECT_DOUBLE_EQ(colour.factor(), 0.7);
  EXPECT_EQ(map.sourceFileName(), L"/opt/pxa/image/tree.jpg");
  double opacity = 0;
  AcGiMaterialMap opacityMap;
  material->opacity(opacity, opacityMap);
  EXPECT_EQ(opacity, 1.0);
  EXPECT_EQ(opacityMap.sourceFileName(), L"/opt/pxa/image/tree_mask.png");
  EXPECT_EQ(material->globalIllumination(), AcDbMaterial::kGlobalIlluminationNone);
  EXPECT_EQ(material->finalGather(), AcDbMaterial::kFinalGatherNone);
}

TEST_F(RenderMaterials, WithoutAnImageFolderNothingIsMade) {
  // While in scope, this registry without pxadir takes the place of the fixture's, so the image
  // root cannot be found. Both image creators must then give up before they touch the dictionary
  // or the id.
  TestRegistry empty;
  const int before = materialCount();
  AcDbHardPointerId id;
  EXPECT_EQ(M_AddDifMat(L"Grass", L"g.jpg", 1, 0, 0, 0, id), 0);
  EXPECT_EQ(M_AddOpaMat(L"Grass", L"g.jpg", L"m.png", 1, 0, 0, id), 0);
  EXPECT_EQ(materialCount(), before);
  EXPECT_TRUE(AcDbObjectId(id).isNull());
}

}  // namespace
