/*
 * Turns raster image entities into rows of a raster catalog in two passes. The first rectifies the
 * images into numbered subfolders of one private folder and collects the paths that were written;
 * the second hands those paths to LoadRasterToCatalog. An image that fails in either pass is
 * skipped, and the passes share nothing but the list of paths.
 */
#include "gisexport/common/rasters/image_loading.h"

#include <memory>
#include <vector>

#include "gisexport/common/rasters/image_paths.h"
#include "gisexport/common/rasters/image_rectify.h"
#include "host/base/paths.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/gis/feature_class.h"
#include "host/gis/raster_dataset.h"

namespace gisexport {

bool LoadRasterToCatalog(GisRasterCatalog& catalog, const CString& path) {
  const CString fileName = GetFileName(path);
  if (GetFileFolder(path).IsEmpty() || fileName.IsEmpty()) return false;
  CString error;
  const std::unique_ptr<GisRasterDataset> dataset = GisRasterDataset::Open(path, error);
  if (!dataset) return false;
  if (!dataset->HasPyramids() && !dataset->BuildPyramids(error)) return false;
  return catalog.InsertRaster(*dataset, ImageFileStem(fileName), error);
}

int RectifyAndLoadImages(const AcDbObjectIdArray& ids, GisRasterCatalog& catalog,
                         const CString& temporaryFolder) {
  // Must live until the return: the second pass still reads the files that lie in it.
  const TemporaryFolder folder(temporaryFolder, L"pxa-images-");
  if (!folder.ok()) return 0;
  std::vector<CString> files;
  {
    // The enclosing block ends this meter before the one of the second pass starts.
    StatusBarProgressMeter meter(L"正在处理", ids.length());
    for (int i = 0; i < ids.length() && !acedUsrBrk(); ++i) {
      meter.moveTo(i);
      Opened<AcDbRasterImage> image(ids[i], AcDb::kForRead);
      if (!image) continue;
      // A folder per image keeps each file named by its own image's stem.
      CString imageFolder;
      // Numbered by position in `ids`, so skipped ids leave gaps: images at positions 0 and 2 go
      // to folders 1 and 3.
      imageFolder.Format(L"%d", i + 1);
      imageFolder = joinPath(folder.path(), imageFolder);
      CString path;
      if (makeFolders(imageFolder) && RectifyImage(*image.get(), imageFolder, path))
        files.push_back(path);
    }
  }
  int loaded = 0;
  StatusBarProgressMeter meter(L"正在输出", int(files.size()));
  for (std::size_t i = 0; i < files.size() && !acedUsrBrk(); ++i) {
    meter.moveTo(int(i));
    if (LoadRasterToCatalog(catalog, files[i])) ++loaded;
  }
  return loaded;
}

}  // namespace gisexport
