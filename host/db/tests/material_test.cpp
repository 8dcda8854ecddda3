// Render materials in the material dictionary, filed through the drawing file and DXF.
#include "host/db/material.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"

namespace {

// A textured material as the site-plan bodies use: override colour, an image map laid flat,
// scaled and mirrored, a second map for opacity.
AcDbObjectId addGrass(AcDbDatabase& db) {
  AcDbDictionary* dict = nullptr;
  // Opened for write because the setAt near the end adds an entry; the pointer stays open until
  // the close just before the id is returned.
  EXPECT_EQ(db.getMaterialDictionary(dict, AcDb::kForWrite), Acad::eOk);
  auto* material = new AcDbMaterial;
  material->setName(L"草地");
  material->setDescription(L"grass");
  AcCmEntityColor green;
  // expectGrass compares this whole packed value, so the top byte has to come back as well as the
  // three below it.
  green.setColor(0xC200FF00u);
  AcGiMaterialColor color;
  color.setMethod(AcGiMaterialColor::kOverride);
  color.setFactor(0.8);
  color.setColor(green);
  AcGiImageFileTexture texture;
  texture.setSourceFileName(L"草地/草地000.jpg");
  AcGiMaterialMap map;
  // The source is not set here, unlike for the opacity map below, yet expectGrass wants kFile:
  // giving a map a file texture has to imply that source.
  map.setTexture(texture);
  // This is a copy. The projection, scale and tiling set on it reach the map only through
  // setMapper, which must come before setDiffuse takes the map.
  AcGiMapper mapper = map.mapper();
  mapper.setProjection(AcGiMapper::kPlanar);
  mapper.setTransform(AcGeMatrix3d::scaling(0.002));
  mapper.setUTiling(AcGiMapper::kMirror);
  mapper.setVTiling(AcGiMapper::kMirror);
  map.setMapper(mapper);
  EXPECT_EQ(material->setDiffuse(color, map), Acad::eOk);
  AcGiMaterialMap opacityMap;
  opacityMap.setSourceFileName(L"mask.png");
  opacityMap.setSource(AcGiMaterialMap::kFile);
  EXPECT_EQ(material->setOpacity(0.5, opacityMap), Acad::eOk);
  // The refused 1.5 comes after the accepted 0.5 on purpose: expectGrass later looks for 0.5, so a
  // failed call must leave the stored opacity alone.
  EXPECT_EQ(material->setOpacity(1.5, opacityMap), Acad::eInvalidInput);
  material->setSelfIllumination(0.3);
  material->setGlobalIllumination(AcDbMaterial::kGlobalIlluminationNone);
  material->setFinalGather(AcDbMaterial::kFinalGatherNone);
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(L"草地", material, id), Acad::eOk);
  material->close();
  dict->close();
  return id;
}

// With everything false the check stops after the opacity map. The DXF copy is checked that way,
// so illumination and final gather are compared for the drawing file alone.
void expectGrass(const AcDbMaterial& material, bool everything) {
  EXPECT_STREQ(material.name(), L"草地");
  AcGiMaterialColor color;
  AcGiMaterialMap map;
  material.diffuse(color, map);
  EXPECT_EQ(color.method(), AcGiMaterialColor::kOverride);
  EXPECT_DOUBLE_EQ(color.factor(), 0.8);
  EXPECT_EQ(color.color().color(), 0xC200FF00u);
  EXPECT_EQ(map.source(), AcGiMaterialMap::kFile);
  EXPECT_EQ(map.sourceFileName(), L"草地/草地000.jpg");
  EXPECT_EQ(map.mapper().uTiling(), AcGiMapper::kMirror);
  // The map was scaled evenly by 0.002, so the first diagonal element holds that factor.
  EXPECT_NEAR(map.mapper().transform()(0, 0), 0.002, 1e-12);
  double opacity = 0;
  AcGiMaterialMap opacityMap;
  material.opacity(opacity, opacityMap);
  EXPECT_DOUBLE_EQ(opacity, 0.5);
  EXPECT_EQ(opacityMap.sourceFileName(), L"mask.png");
  if (!everything) return;
  EXPECT_DOUBLE_EQ(material.selfIllumination(), 0.3);
  EXPECT_EQ(material.globalIllumination(), AcDbMaterial::kGlobalIlluminationNone);
  EXPECT_EQ(material.finalGather(), AcDbMaterial::kFinalGatherNone);
}

TEST(Material, DictionaryIsMadeOnceAndFindsMaterialsByName) {
  AcDbDatabase db;
  AcDbObjectId grass = addGrass(db);
  AcDbDictionary* dict = nullptr;
  // This is the second request for the dictionary, after the one in addGrass. Finding the same id
  // in it shows that the call gave back the existing dictionary and not a fresh one.
  ASSERT_EQ(db.getMaterialDictionary(dict, AcDb::kForRead), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(dict->getAt(L"草地", found), Acad::eOk);
  EXPECT_EQ(found, grass);
  EXPECT_EQ(dict->ownerId(), db.namedObjectsDictionaryId());
  dict->close();
  Opened<AcDbDictionary> root(db.namedObjectsDictionaryId(), AcDb::kForRead);
  EXPECT_TRUE(root->has(ACAD_MATERIAL_DICTIONARY));
}

TEST(Material, SurvivesDrawingFileAndDxf) {
  AcDbDatabase db;
  AcDbObjectId grass = addGrass(db);
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(loaded.getMaterialDictionary(dict, AcDb::kForRead), Acad::eOk);
  AcDbObject* object = nullptr;
  // This form of getAt opens the material itself, so the dictionary can be closed straight away
  // while the object needs its own close at the end of the checks.
  ASSERT_EQ(dict->getAt(L"草地", object, AcDb::kForRead), Acad::eOk);
  dict->close();
  ASSERT_NE(AcDbMaterial::cast(object), nullptr);
  expectGrass(*AcDbMaterial::cast(object), true);
  object->close();

  // The DXF half starts again from the first database, so a loss in the drawing file cannot hide
  // or cause one here.
  Opened<AcDbMaterial> original(grass, AcDb::kForRead);
  AcDbMaterial fromDxf;
  std::string text;
  ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
  expectGrass(fromDxf, false);
}

}  // namespace
