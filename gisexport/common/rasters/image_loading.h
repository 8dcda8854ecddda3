// Rectified files loaded into a raster catalog, and the two passes that both exports run over
// their image entities: every image rectified into a private folder made under the temporary
// folder (a folder of its own for each image), then every file loaded, then the folder removed
// whole whatever the result.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class GisRasterCatalog;

namespace gisexport {

// Opens the file, builds its pyramids when it has none and adds it to the catalog under its
// stem; true when a catalog row holds the image.
bool LoadRasterToCatalog(GisRasterCatalog& catalog, const CString& path);

// The number of images loaded: the raster images among the ids are rectified under the status
// bar's meter "正在处理", the files loaded under "正在输出"; Esc ends the pass that runs.
int RectifyAndLoadImages(const AcDbObjectIdArray& ids, GisRasterCatalog& catalog,
                         const CString& temporaryFolder);

}  // namespace gisexport
