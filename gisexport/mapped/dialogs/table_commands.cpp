// CDataOutGisDlg's file and table commands: a new empty GeoPackage file, and the feature classes
// of the ticked rows made in a GeoPackage without exporting any entity.
#include <algorithm>
#include <filesystem>

#include "gisexport/common/layer_classes.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "host/base/paths.h"
#include "host/gis/layer_write.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport {
bool CreateAccessFile(const CString& path) {
  // The later of the two separators splits the folder from the file name. For C:/a\b.gpkg they sit
  // at 2 and 4, which gives the folder C:/a and the name b.gpkg.
  const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  if (path.IsEmpty() || slash < 0) return false;
  CString error;
  return GisWorkspace::CreateGeoPackage(path.Left(slash), path.Mid(slash + 1), error);
}

void CDataOutGisDlg::OnNewAccessFile() {
  CString path;
  if (!ChooseSaveFile(kWorkspaceFileFilter, kWorkspaceFileExtension, path)) return;
  std::error_code ignored;  // a file that cannot be deleted stays, and the creation fails
  // An existing file at the chosen path is deleted first, so the new GeoPackage does not start
  // with old tables.
  std::filesystem::remove(nativePath(path), ignored);
  AppendMessage(CreateAccessFile(path) ? L"创建MDB文件成功!" : L"创建MDB文件失败!");
}

bool CDataOutGisDlg::CreateLayerTable(GisWorkspace& workspace, int layerId) {
  CString cadLayer, key, gisLayer, gisLayerType;
  if (!FindLayerRow(layerId, cadLayer, key, gisLayer, gisLayerType)) return false;
  // The dialog shares m_fieldSet between layers, so it is queried for this layer before
  // CreateLayerFeatureClass takes it below.
  RequeryLayerFields(m_fieldSet, layerId);
  // A class that exists ends here without a message, and the caller does not count it as created.
  if (workspace.OpenFeatureClass(gisLayer)) return false;
  GisLayerWrite write(workspace, gisLayer);
  std::unique_ptr<GisFeatureClass> created;
  CString error;
  // The write is tested before its target is used, and the message takes its reason from the step
  // that failed.
  if (!write.ok() || CreateLayerFeatureClass(write.Target(), m_fieldSet, gisLayer, gisLayerType,
                                             created, error) != 1) {
    AppendMessage(gisShownName(gisLayer) + L": " + (write.ok() ? error : write.Error()));
    return false;
  }
  // The new class object is destroyed before the commit.
  created.reset();
  if (write.Commit()) return true;
  AppendMessage(gisShownName(gisLayer) + L": " + write.Error());
  return false;
}

void CDataOutGisDlg::OnCreateTables() {
  std::unique_ptr<GisWorkspace> workspace;
  if (!ConnectWorkspace(workspace, kAccessKind)) {
    AppendMessage(L"数据库连接失败!");
    return;
  }
  int ticked = 0, created = 0;
  for (int row = 0; row < m_layerList.GetItemCount(); ++row) {
    if (!m_layerList.GetCheck(row)) continue;
    ++ticked;
    if (CreateLayerTable(*workspace, RowLayerId(row))) ++created;
  }
  // One created class is enough for the success message: three ticked rows with one created still
  // report success. The failure message also appears when every ticked class existed before.
  if (created > 0)
    AppendMessage(L"创建表格成功!");
  else if (ticked == 0)
    AppendMessage(L"没有选择需要输出的内容!");
  else
    AppendMessage(L"创建表格失败!");
}

}  // namespace gisexport
