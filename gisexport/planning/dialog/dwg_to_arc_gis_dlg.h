// CDwgToArGis (dialog 220 "输出到ArcGIS9.2"): the planning kinds in a check-box list, the
// workspace type and the planning number; "输出" opens a workspace and exports the ticked kinds
// one after the other, one message at a time on the status line and the failures of a run on the
// command line at its end. The list's shortcut menu (menu 211) ticks kinds by group.
#pragma once

#include <memory>

#include "host/gis/workspace.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"

namespace gisexport::planning {

class CDwgToArGis : public CDialog {
 public:
  enum : int { kWorkspaceType = 200, kStatusLine = 201, kKindList = 244, kPlanningNumber = 250 };
  // Commands of menu 211.
  enum : UINT {
    kCreateAllTables = 3,
    kListPlanningNumbers = 223,
    kSelectRoads = 32788,
    kSelectLandUse = 32789,
    kSelectControlIndexes = 32790,
    kSelectWater = 32791,
    kSelectPower = 32792,
    kSelectCurrentLandUse = 32793,
    kSelectTerrain = 32794,
    kSelectAll = 32795,
    kClearAll = 32796,
  };
  // The list's columns: caption, GIS name, geometry word, group, id.
  enum : int { kCaptionColumn, kNameColumn, kGeometryColumn, kGroupColumn, kIdColumn };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CDwgToArGis(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  // The export run; the dialog stays open.
  void OnOK() override;

  void OnListRClick(Notification& notification);
  void OnSelectAll();
  void OnClearAll();
  void OnSelectRoads() { TickGroup(1); }
  void OnSelectLandUse() { TickGroup(2); }
  void OnSelectControlIndexes() { TickGroup(3); }
  void OnSelectWater() { TickGroup(4); }
  void OnSelectPower() { TickGroup(5); }
  void OnSelectCurrentLandUse() { TickGroup(0); }
  void OnSelectTerrain() { TickGroup(8); }
  // Ticks the rows of the group; the others keep their ticks.
  void TickGroup(int group);
  // Makes the classes of all kinds that a GeoPackage or PostGIS workspace lacks, "ok " for each
  // feature class made; none is altered.
  void OnCreateAllTables();
  // Prints the planning numbers of the red-line class HXLINE joined by ";".
  void OnQueryPlanCodes();

  // Exports one kind into the workspace under the name, with its status and failure lines.
  void ExportKind(GisWorkspace& workspace, const CString& name, int geometry, int kindId,
                  int workspaceType);
  // Loads the drawing's raster images into the catalog of the name, made when missing.
  void OutRaster(GisWorkspace& workspace, const CString& name, int kindId);
  void ShowStatus(const CString& text);

  CStatic m_statusLine;
  CComboBox m_workspaceTypeBox;
  CListCtrl m_kindList;
  CString m_planningNumber;
  CString m_workspaceType;
  CString m_failures;
};

}  // namespace gisexport::planning
