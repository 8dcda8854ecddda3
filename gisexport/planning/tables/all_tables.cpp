// CDwgToArGis's two workspace commands of menu 211: "生成所有表格" makes every planning class a
// GeoPackage or PostGIS workspace lacks, "规划编号查询" prints the planning numbers of the red
// lines.
#include "gisexport/common/layer_classes.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/planning/workspace/workspace_choice.h"
#include "host/gis/layer_write.h"
#include "host/rx/print.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport::planning {
namespace {

// Makes the kind's class or catalog when the workspace has none of the name; true when a feature
// class was made.
bool createMissingKindTable(GisWorkspace& workspace, const PlanningKind& kind) {
  const CString name = kind.gisName;
  if (kind.id == kImageKindId) {
    if (!workspace.IsDirectory() && !workspace.OpenRasterCatalog(name)) {
      std::unique_ptr<GisRasterCatalog> catalog;
      CreateLayerRasterCatalog(workspace, name, catalog);
    }
    return false;
  }
  if (workspace.OpenFeatureClass(name)) return false;
  GisLayerWrite write(workspace, name);
  if (!write.ok() || !CreateKindFeatureClass(write.Target(), name, kind.id, kind.geometry))
    return false;
  return write.Commit();
}

// The value as the list shows it; a null value shows nothing.
bool planningCodeText(const GisValue& value, CString& text) {
  if (const auto* s = std::get_if<CString>(&value)) {
    text = *s;
  } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
    text.Format(L"%lld", static_cast<long long>(*i));
  } else if (const auto* d = std::get_if<double>(&value)) {
    text.Format(L"%g", *d);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CDwgToArGis::OnCreateAllTables() {
  UpdateData(TRUE);
  int type = -1;
  if (!WorkspaceKindOf(m_workspaceType, type) || (type != kAccessKind && type != kSdeKind))
    return ShowStatus(L"只支持Access或ArcSDE!");
  std::unique_ptr<GisWorkspace> workspace;
  if (!ChooseWorkspace(workspace, type, this)) return ShowStatus(L"数据库连接失败!");
  for (const PlanningKind& kind : PlanningKinds())
    if (createMissingKindTable(*workspace, kind)) acutPrintf(L"ok ");
  ShowStatus(L"完成!");
}

void CDwgToArGis::OnQueryPlanCodes() {
  UpdateData(TRUE);
  int type = -1;
  if (!WorkspaceKindOf(m_workspaceType, type)) return ShowStatus(L"没有选择数据库类型!");
  std::unique_ptr<GisWorkspace> workspace;
  if (!ChooseWorkspace(workspace, type, this)) return ShowStatus(L"数据库连接失败!");
  std::unique_ptr<GisFeatureClass> redLines = workspace->OpenFeatureClass(L"HXLINE");
  if (!redLines) return ShowStatus(L"找不到指定数据库!");
  std::unique_ptr<GisUpdateCursor> cursor = redLines->Search(L"");
  if (!cursor) return ShowStatus(L"找不到指定数据库!");
  const int codeField = redLines->FindField(L"GHCODE");
  if (codeField < 0) return ShowStatus(L"读取数据失败!");
  CString codes, code;
  while (cursor->NextFeature()) {
    if (!planningCodeText(cursor->Value(codeField), code)) continue;
    if (codes.IsEmpty())
      codes = code;
    else
      codes += L";" + code;
  }
  if (!codes.IsEmpty()) acutPrintf(L"%s", codes.GetString());
  ShowStatus(L"完成!");
}

}  // namespace gisexport::planning
