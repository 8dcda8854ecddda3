/*
 * Finds the file an image entity refers to and cuts paths as plain text, without touching the
 * disk.
 */
#include "gisexport/common/rasters/image_paths.h"

#include <algorithm>

#include "host/db/opened.h"
#include "host/db/rasterimage.h"

namespace gisexport {
namespace {

int lastImagePathSeparator(const CString& path) {
  // ReverseFind gives -1 for a missing character, so the larger index is the last separator of
  // either kind: "/data\mixed/a.png" has them at 5 and 11, and 11 wins.
  return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

}  // namespace

int GetImageFileName(const AcDbRasterImage* image, CString& path) {
  if (!image) return 0;
  Opened<AcDbRasterImageDef> definition(image->imageDefId(), AcDb::kForRead);
  if (!definition) return 0;
  path = definition->activeFileName().c_str();
  return 1;
}

CString GetFileFolder(const CString& path) {
  const int separator = lastImagePathSeparator(path);
  // A separator at 0 gives "" as well, so "/site.jpg" looks to callers like a path without a
  // folder.
  return separator < 0 ? CString() : path.Left(separator);
}

CString GetFileName(const CString& path) {
  const int separator = lastImagePathSeparator(path);
  return separator < 0 ? CString() : path.Mid(separator + 1);
}

CString ImageFileStem(const CString& fileName) {
  const int dot = fileName.ReverseFind(L'.');
  return dot > 0 ? fileName.Left(dot) : fileName;
}

}  // namespace gisexport
