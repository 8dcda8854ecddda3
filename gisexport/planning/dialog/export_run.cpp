// CDwgToArGis's export run: the checks, the workspace, each ticked kind in list order, and the
// failures of the run on the command line.
#include <cwchar>

#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/planning/selection/kind_selection.h"
#include "gisexport/planning/workspace/workspace_choice.h"
#include "host/rx/print.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport::planning {
namespace {

// The width of GHCODE in every field set: a longer number would be stored cut and never found.
constexpr int kLongestPlanningNumber = 20;
// The image kind goes into a raster catalog, not a feature class.
}  // namespace

void CDwgToArGis::OnOK() {
  UpdateData(TRUE);
  m_failures.Empty();
  if (m_planningNumber.IsEmpty()) return ShowStatus(L"规划编号不能为空!");
  if (m_planningNumber.GetLength() > kLongestPlanningNumber)
    return ShowStatus(L"规划编号不能超过20个字符!");
  int type = 0;
  if (!WorkspaceKindOf(m_workspaceType, type)) return ShowStatus(L"请选择数据库类型!");
  std::unique_ptr<GisWorkspace> workspace;
  if (!ChooseWorkspace(workspace, type, this)) return ShowStatus(L"数据库连接失败!");
  bool anyTicked = false;
  for (int row = 0; row < m_kindList.GetItemCount(); ++row) {
    if (!m_kindList.GetCheck(row)) continue;
    const CString idText = m_kindList.GetItemText(row, kIdColumn);
    const PlanningKind* kind = FindPlanningKind(int(std::wcstol(idText.GetString(), nullptr, 10)));
    if (!kind) continue;
    CString name = kind->gisName;
    if (type == kSdeKind) name.Format(L"SDE.%s", kind->gisName);
    if (kind->id == kImageKindId)
      OutRaster(*workspace, name, kind->id);
    else
      ExportKind(*workspace, name, kind->geometry, kind->id, type);
    anyTicked = true;
  }
  if (!anyTicked) {
    ShowStatus(L"没有选择！");
  } else if (!m_failures.IsEmpty()) {
    acutPrintf(L"%s", m_failures.GetString());
  }
}

void CDwgToArGis::ExportKind(GisWorkspace& workspace, const CString& name, int geometry,
                             int kindId, int workspaceType) {
  // The system's own parcels first, so that a hatch or index block of a parcel written already
  // is known as such.
  AcDbObjectIdArray ids;
  SelectKindParcels(kindId, ids);
  SelectKindEntities(kindId, ids);
  CString line;
  if (ids.isEmpty()) {
    line.Format(L"找不到指定实体，输出\"%s\"失败!", name.GetString());
    m_failures += line + L"\n";
    return ShowStatus(line);
  }
  line.Format(L"正在输出%s...", name.GetString());
  ShowStatus(line);
  CString reason;
  if (ExportKindFeatures(workspace, ids, name, geometry, kindId, workspaceType, m_planningNumber,
                         this, reason)) {
    line.Format(L"输出\"%s\"成功!", name.GetString());
    return ShowStatus(line);
  }
  line.Format(L"输出\"%s\"失败!", name.GetString());
  m_failures += line + L"\n";
  if (!reason.IsEmpty()) {
    m_failures += name + L": " + reason + L"\n";
    line += L" " + reason;
  }
  ShowStatus(line);
}

}  // namespace gisexport::planning
