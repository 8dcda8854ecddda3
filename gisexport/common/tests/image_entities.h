// Raster image entities of a test drawing, each over an image file the test writes.
#pragma once

#include <gtest/gtest.h>

#include "gisexport/common/tests/test_entities.h"
#include "host/db/dictionary.h"
#include "host/db/rasterimage.h"

namespace gisexport {

// An image entity of the file on the layer, its picture's lower-left corner at `origin` with the
// bottom edge `u` and the left edge `v`; clipped to the pixel rectangle of `clip` (two corners)
// when given.
inline AcDbObjectId appendImageEntity(AcDbDatabase& db, const wchar_t* layer, const CString& file,
                                      AcGePoint3d origin, AcGeVector3d u, AcGeVector3d v,
                                      const AcGePoint2dArray& clip = {}) {
  AcDbObjectId dictionary, definition;
  AcDbRasterImageDef::createImageDictionary(&db, dictionary);
  {
    Opened<AcDbDictionary> dict(dictionary, AcDb::kForWrite);
    auto* def = new AcDbRasterImageDef;
    CString key;
    key.Format(L"image%d", int(dict->numEntries()));
    EXPECT_EQ(dict->setAt(key.GetString(), def, definition), Acad::eOk);
    def->setSourceFileName(file.GetString());
    def->load();  // a file the host cannot read keeps the size last known
    def->close();
  }
  auto* image = new AcDbRasterImage;
  image->setDatabaseDefaults(&db);
  image->setImageDefId(definition);
  image->setOrientation(origin, u, v);
  if (clip.length() == 2) image->setClipBoundary(AcDbRasterImage::kRect, clip);
  return appendOnLayer(db, image, layer);
}

}  // namespace gisexport
