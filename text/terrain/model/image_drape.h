// A raster image of the drawing draped over a terrain model: its picked image, its file name and
// the texture coordinates of its pixels.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbRasterImage;

namespace text {

// A single selection of an image with "\n选择图像:"; 1 when one was found.
int PickImage(AcDbObjectIdArray& ids);
// 1 with the file name of the image's raster image definition.
int GetImageFileName(const AcDbRasterImage* image, CString& name);
// The model's texture coordinates from the image, colour by elevation off, and the model's
// material given the image's file; 1 when that material took it, 0 when anything failed.
int DrapeImage(AcDbObjectId terrain, AcDbObjectId image);

}  // namespace text
