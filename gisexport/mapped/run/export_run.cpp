// CDataOutGisDlg's export button: every ticked mapping exported into the workspace chosen, one
// message per mapping in the message box and the summary on the command line.
#include <cwchar>

#include "gisexport/common/gis_schema_words.h"
#include "gisexport/common/layer_classes.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/layer_selection.h"
#include "gisexport/mapped/mapping_texts.h"
#include "gisexport/mapped/run/entity_export.h"
#include "host/gis/layer_write.h"
#include "host/rx/print.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport {
namespace {

// Takes the ticked rows of the dialog through one export run. OnExport connects a single
// workspace, ExportLayer turns one mapping into its selected entities and sends them down the
// raster or the feature route, and the bool each returns is counted for the summary. A row that
// fails does not stop the loop. Failure texts of the feature route travel up through the reason
// parameter and are shown after the layer's own message.
CString layerMessage(const CString& cadLayer, const wchar_t* outcome) {
  CString message;
  message.Format(L"图层\"%s\"%s", cadLayer, outcome);
  return message;
}

}  // namespace

void CDataOutGisDlg::OnExport() {
  UpdateData(TRUE);
  int kind = 0;
  if (m_outputType.IsEmpty() || !WorkspaceKindOf(m_outputType, kind)) {
    AppendMessage(L"请选择数据库类型!");
    return;
  }
  std::unique_ptr<GisWorkspace> workspace;
  if (!ConnectWorkspace(workspace, kind)) {
    AppendMessage(L"数据库连接失败!");
    return;
  }
  // Cleared only once the workspace is connected, so an early return above leaves the ids of the
  // previous run in place.
  m_exportedLayerIds.clear();
  int checked = 0, exported = 0;
  for (int row = 0; row < m_layerList.GetItemCount(); ++row) {
    if (!m_layerList.GetCheck(row)) continue;
    const int layerId = RowLayerId(row);
    // Kept before the export is tried, so a ticked row that fails is remembered too.
    m_exportedLayerIds.push_back(layerId);
    ++checked;
    if (ExportLayer(*workspace, layerId)) ++exported;
  }
  if (checked == 0) AppendMessage(L"没有选择需要输出的内容!");
  // Successes come first, ticked rows in brackets: two ticked with one failing gives 1(2).
  acutPrintf(L"\n输出完成，共计%d(%d)个图层输出成功!\n", exported, checked);
}

bool CDataOutGisDlg::ExportLayer(GisWorkspace& workspace, int layerId) {
  CString cadLayer, key, gisLayer, gisLayerType;
  if (!FindLayerRow(layerId, cadLayer, key, gisLayer, gisLayerType)) return false;
  if (const CString refused = UnreadableMappingText(m_database, layerId); !refused.IsEmpty()) {
    AppendMessage(layerMessage(cadLayer, L"输出失败!"));
    AppendMessage(refused);
    return false;
  }
  RequeryLayerFields(m_fieldSet, layerId);
  AcDbObjectIdArray ids;
  SelectLayerEntities(cadLayer, key, ids);
  // Returning here, before a class is opened or created, keeps an empty layer from leaving an
  // empty class behind.
  if (ids.isEmpty()) {
    AppendMessage(layerMessage(cadLayer, L"无实体!"));
    return false;
  }
  CString reason;
  const bool exported = IsImageLayerType(gisLayerType)
                            ? ExportLayerImages(workspace, ids, gisLayer)
                            : ExportLayerFeatures(workspace, ids, gisLayer, gisLayerType, reason);
  AppendMessage(layerMessage(cadLayer, exported ? L"输出成功!" : L"输出失败!"));
  // The image route never sets reason, so its failures end with the layer's message.
  if (!exported && !reason.IsEmpty()) AppendMessage(gisShownName(gisLayer) + L": " + reason);
  return exported;
}

bool CDataOutGisDlg::ExportLayerFeatures(GisWorkspace& workspace, const AcDbObjectIdArray& ids,
                                         CString gisLayer, CString gisLayerType,
                                         CString& reason) {
  GisLayerWrite write(workspace, gisLayer);
  if (!write.ok()) return reason = write.Error(), false;
  std::unique_ptr<GisFeatureClass> featureClass = write.Target().OpenFeatureClass(gisLayer);
  // An existing class is reused and gains features; one is created only when none opens.
  if (!featureClass && CreateLayerFeatureClass(write.Target(), m_fieldSet, gisLayer, gisLayerType,
                                               featureClass, reason) != 1)
    return false;
  if (!featureClass) return false;
  const bool written = ExportEntities(ids, *featureClass, ReadFieldValueRows(m_fieldSet));
  // Released before Commit, so the class opened from the write's target is no longer held when the
  // commit runs.
  featureClass.reset();
  if (!written) return reason = L"没有写入任何实体", false;
  if (!write.Commit()) return reason = write.Error(), false;
  return true;
}

bool CDataOutGisDlg::ExportLayerImages(GisWorkspace& workspace, const AcDbObjectIdArray& ids,
                                       CString gisLayer) {
  if (workspace.IsDirectory()) {
    AppendMessage(L"创建栅格库失败!");
    return false;
  }
  std::unique_ptr<GisRasterCatalog> catalog = workspace.OpenRasterCatalog(gisLayer);
  if (!catalog && CreateLayerRasterCatalog(workspace, gisLayer, catalog) != 1) return false;
  return catalog && ExportImages(ids, *catalog);
}

}  // namespace gisexport
