// CDwgToArGis's image kind: the drawing's raster images rectified and loaded into the kind's
// raster catalog, with its status and failure lines.
#include "gisexport/common/layer_classes.h"
#include "gisexport/common/rasters/image_loading.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/selection/kind_selection.h"
#include "host/base/paths.h"

namespace gisexport::planning {

void CDwgToArGis::OutRaster(GisWorkspace& workspace, const CString& name, int kindId) {
  if (workspace.IsDirectory()) return ShowStatus(L"创建栅格库失败!");
  std::unique_ptr<GisRasterCatalog> catalog = workspace.OpenRasterCatalog(name);
  if (!catalog && (CreateLayerRasterCatalog(workspace, name, catalog) != 1 || !catalog))
    return ShowStatus(L"创建栅格库失败!");
  const CString temporary = temporaryFolder();
  AcDbObjectIdArray ids;
  SelectKindEntities(kindId, ids);
  if (ids.isEmpty()) {
    const CString line = L"没有找到栅格实体，输出失败!";
    m_failures += line + L"\n";
    return ShowStatus(line);
  }
  ShowStatus(L"正在输出数据...");
  if (RectifyAndLoadImages(ids, *catalog, temporary) == 0) {
    const CString line = L"输出栅格失败!";
    m_failures += line + L"\n";
    return ShowStatus(line);
  }
  ShowStatus(L"输出栅格成功!");
}

}  // namespace gisexport::planning
