// Raster image entities of a test drawing, each over an image file the test writes.
#pragma once

#include <gtest/gtest.h>

#include "gisexport/common/tests/test_entities.h"
#include "host/base/codepage.h"
#include "host/db/dictionary.h"
#include "host/db/rasterimage.h"
#include "host/gi/picture_file.h"

namespace gisexport {

// A width × height picture of the format at the path, shaded across and down.
inline CString writePictureFile(const CString& path, int width, int height,
                                AcGiPictureFormat format = AcGiPictureFormat::kPng) {
  AcGiPicture picture;
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.pixels.push_back(0xFF000000u | std::uint32_t(x * 255 / width) << 16 |
                               std::uint32_t(y * 255 / height) << 8 | 0x80u);
  AcGiPictureEncoding encoding;
  encoding.format = format;
  EXPECT_TRUE(acgiWritePicture(path.GetString(), picture, encoding)) << wideToUtf8(path.str());
  return path;
}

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
