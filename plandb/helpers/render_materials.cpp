#include "plandb/helpers/render_materials.h"

#include <functional>
#include <memory>

#include "host/db/dictionary.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/working_database.h"

namespace {

AcGiMaterialColor overrideColour(unsigned long colour, double factor) {
  AcCmEntityColor value;
  value.setRGB(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  AcGiMaterialColor result;
  result.setMethod(AcGiMaterialColor::kOverride);
  result.setFactor(factor);
  result.setColor(value);
  return result;
}

AcGiMaterialMap imageMap(const CString& path) {
  AcGiImageFileTexture texture;
  texture.setSourceFileName(path.GetString());
  AcGiMaterialMap map;
  map.setTexture(texture);
  return map;
}

// The id of the material of that name, or a new one set up by `channels`; 0 when the material
// dictionary cannot be opened for write.
int findOrAdd(const CString& name, AcDbHardPointerId& id,
              const std::function<void(AcDbMaterial&)>& channels) {
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbDictionary* opened = nullptr;
  if (!db || db->getMaterialDictionary(opened, AcDb::kForWrite) != Acad::eOk) return 0;
  Opened<AcDbDictionary> dictionary(opened);
  AcDbObjectId existing;
  if (dictionary->getAt(name.GetString(), existing) == Acad::eOk) {
    id = existing;
    return 1;
  }
  auto material = std::make_unique<AcDbMaterial>();
  material->setName(name.GetString());
  AcDbObjectId added;
  if (dictionary->setAt(name.GetString(), material.get(), added) != Acad::eOk) return 0;
  Opened<AcDbMaterial> filed(material.release());
  channels(*filed.get());
  id = added;
  return 1;
}

}  // namespace

int M_AddNonMat(CString name, unsigned long colour, AcDbHardPointerId& id) {
  return findOrAdd(name, id, [&](AcDbMaterial& material) {
    material.setDiffuse(overrideColour(colour, 1.0), AcGiMaterialMap());
    material.setFinalGather(AcDbMaterial::kFinalGatherNone);
  });
}

int M_AddDifMat(CString name, CString image, double scale, unsigned long colour,
                double selfIllumination, int mirror, AcDbHardPointerId& id) {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return 0;
  return findOrAdd(name, id, [&](AcDbMaterial& material) {
    material.setSelfIllumination(selfIllumination);
    AcGiMaterialMap map = imageMap(folder + image);
    AcGiMapper mapper = map.mapper();
    mapper.setProjection(AcGiMapper::kPlanar);
    mapper.setTransform(AcGeMatrix3d::scaling(scale));
    const AcGiMapper::Tiling tiling = mirror == 1 ? AcGiMapper::kMirror : AcGiMapper::kTile;
    mapper.setUTiling(tiling);
    mapper.setVTiling(tiling);
    map.setMapper(mapper);
    material.setDiffuse(overrideColour(colour, 1.0), map);
    material.setFinalGather(AcDbMaterial::kFinalGatherNone);
  });
}

int M_AddOpaMat(CString name, CString diffuseImage, CString opacityImage, double factor,
                unsigned long colour, double selfIllumination, AcDbHardPointerId& id) {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return 0;
  return findOrAdd(name, id, [&](AcDbMaterial& material) {
    material.setSelfIllumination(selfIllumination);
    material.setDiffuse(overrideColour(colour, factor), imageMap(folder + diffuseImage));
    material.setOpacity(1.0, imageMap(folder + opacityImage));
    material.setGlobalIllumination(AcDbMaterial::kGlobalIlluminationNone);
    material.setFinalGather(AcDbMaterial::kFinalGatherNone);
  });
}
