// CDataOutGisDlg's raster route: the images of a mapping rectified and loaded into its catalog.
#include "gisexport/common/rasters/image_loading.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "host/base/paths.h"

namespace gisexport {

bool CDataOutGisDlg::ExportImages(const AcDbObjectIdArray& ids, GisRasterCatalog& catalog) {
  if (RectifyAndLoadImages(ids, catalog, temporaryFolder()) == 0) {
    AppendMessage(L"输出栅格失败!");
    return false;
  }
  AppendMessage(L"输出栅格成功!");
  return true;
}

}  // namespace gisexport
