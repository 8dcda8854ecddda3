/*
 * Lays a raster image over a terrain model as its texture. The image supplies its file name, its
 * pixel size and the transform from pixels to the drawing; the inverse of that transform takes the
 * model's vertices to pixels, from which the texture coordinates come. The coordinates go to the
 * model first, then the file goes to the model's material.
 */
#include "text/terrain/model/image_drape.h"

#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/sel_set.h"
#include "text/terrain/model/model_commands.h"
#include "text/terrain/model/terrain_model.h"

namespace text {

int PickImage(AcDbObjectIdArray& ids) {
  const ResbufChain filter(acutBuildList(RTDXF0, L"IMAGE", 0));
  const wchar_t* prompts[2] = {kSelectImage, L""};
  CSelSet selection;
  // The option :S ends the selection after one pick, and :$ replaces the standard prompts with the
  // pair given.
  if (selection.Select(L":$:S", prompts, nullptr, filter.get()) != RTNORM) return 0;
  M_GetObjectIdsBySname(selection.name(), ids);
  return ids.isEmpty() ? 0 : 1;
}

int GetImageFileName(const AcDbRasterImage* image, CString& name) {
  // The image entity only refers to its definition, and the file name is kept there.
  Opened<AcDbRasterImageDef> definition(image->imageDefId(), AcDb::kForRead);
  if (!definition) return 0;
  name = definition->sourceFileName();
  return 1;
}

int DrapeImage(AcDbObjectId terrain, AcDbObjectId image) {
  CString file;
  AcGeMatrix3d pixelToModel, modelToPixel;
  AcGeVector2d size;
  {
    // All that is needed from the image is copied out in this block, so it is closed before the
    // terrain is opened for writing. Every failure up to the opening of the terrain leaves both
    // entities unchanged.
    Opened<AcDbRasterImage> picture(image, AcDb::kForRead);
    if (!picture || !GetImageFileName(picture.get(), file)) return 0;
    if (picture->getPixelToModelTransform(pixelToModel) != Acad::eOk) return 0;
    // A transform that flattens the image has no inverse, and then no vertex could be traced back
    // to a pixel.
    if (!pixelToModel.inverse(modelToPixel)) return 0;
    size = picture->imageSize();
  }
  if (!(size.x > 0 && size.y > 0)) return 0;
  AcDbObjectId material;
  {
    Opened<AcdbPxaxgDixin> model(terrain, AcDb::kForWrite);
    if (!model) return 0;
    AcGePoint3dArray vertices;
    AcArray<int> faces;
    model->getData(vertices, faces);
    model->setCoords(ImageTextureCoords(vertices, modelToPixel, size.x, size.y));
    model->setViewcolorflg(0);
    material = model->materialId();
  }
  // The new coordinates are already stored here, so a result of 0 from this step does not mean
  // that the model is unchanged.
  return SetMaterialTexture(material, file);
}

}  // namespace text
