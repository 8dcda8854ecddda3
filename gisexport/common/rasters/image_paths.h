// The file of an image entity and the two halves of a path. Either slash separates: the host
// writes `/`, drawings from elsewhere carry `\`.
#pragma once

#include "host/base/cstring.h"

class AcDbRasterImage;

namespace gisexport {

// 1 with the active file name of the image's definition when the definition opens, else 0.
int GetImageFileName(const AcDbRasterImage* image, CString& path);
// The path before its last separator; "" when it has none.
CString GetFileFolder(const CString& path);
// The path after its last separator; "" when it has none.
CString GetFileName(const CString& path);
// The file name without its last extension ("site.tif" gives "site", ".tif" stays).
CString ImageFileStem(const CString& fileName);

}  // namespace gisexport
