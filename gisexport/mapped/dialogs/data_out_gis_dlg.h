// CDataOutGisDlg (dialog 207 "数据导出至ArcGIS"): the layer mappings of gisdata.mdb with a check
// box each, the output type, the message box; its list's shortcut menu ticks rows, makes a new
// GeoPackage file and creates the ticked rows' feature classes.
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/gis/feature_class.h"
#include "host/gis/workspace.h"
#include "host/db/objectid.h"
#include "host/win/dialog.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace gisexport {

// Makes a new empty GeoPackage at the full path; false for an empty path, one without a folder,
// or a file the workspace cannot create.
bool CreateAccessFile(const CString& path);

class CDataOutGisDlg : public CDialog {
 public:
  enum : int { kOutputType = 200, kMessages = 201, kExport = 213, kLayerList = 244 };
  // Commands of the list's shortcut menu (popup 2 of menu 202).
  enum : UINT {
    kCreateTables = 3,
    kCheckAll = 32787,
    kUncheckAll = 32788,
    kCheckSelected = 32789,
    kUncheckSelected = 32790,
    kNewAccessFile = 32793,
  };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CDataOutGisDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  // Enter on a control that is no button: the dialog stays.
  void OnOK() override {}

  void OpenMappingDatabase();
  void FillLayerList();
  void AddLayerRow(CString id, CString name, CString cadLayer, CString cadSelType,
                   CString cadOutType, CString gisLayer, CString gisLayerType);
  void TickExportedRows();
  // The integer value of the row's column 0 text: its layer ID.
  int RowLayerId(int row) const;
  void AppendMessage(CString text);
  bool FindLayerRow(int layerId, CString& cadLayer, CString& cadOutType, CString& gisLayer,
                    CString& gisLayerType);
  int ChooseSaveFile(CString filter, CString defaultExtension, CString& path);

  // The list's shortcut menu and double click.
  void OnCheckAll();
  void OnUncheckAll();
  void OnCheckSelected();
  void OnUncheckSelected();
  void OnListRClick(Notification& notification);
  void OnListDblClk(Notification& notification);
  void OnNewAccessFile();
  void OnCreateTables();

  // The workspace of the kind, asked from the user and opened; its kind's name and location go
  // to the registry values gistype and gisfile. 1, or 0 when cancelled or refused.
  int ConnectWorkspace(std::unique_ptr<GisWorkspace>& workspace, int kind);
  int BrowseFolder(CString& path);
  // The export button: each ticked row exported, the summary printed on the command line.
  void OnExport();
  // One mapping's entities into its feature class or raster catalog, with the row's message.
  bool ExportLayer(GisWorkspace& workspace, int layerId);
  // Into the class of the name, created when missing; earlier features stay. The layer is
  // written whole or not at all; false with the reason when not.
  bool ExportLayerFeatures(GisWorkspace& workspace, const AcDbObjectIdArray& ids,
                           CString gisLayer, CString gisLayerType, CString& reason);
  // Refused in a folder of files ("创建栅格库失败!").
  bool ExportLayerImages(GisWorkspace& workspace, const AcDbObjectIdArray& ids, CString gisLayer);
  // The raster images among the ids into the catalog; true when at least one was loaded.
  bool ExportImages(const AcDbObjectIdArray& ids, GisRasterCatalog& catalog);
  // True when the row's feature class was created now; an existing class is left as it is.
  bool CreateLayerTable(GisWorkspace& workspace, int layerId);

  CString m_outputType;
  CComboBox m_outputTypeBox;
  CEdit m_messageBox;
  CListCtrl m_layerList;
  CString m_driverName = L"Microsoft Access Driver (*.mdb)";
  CString m_mappingPath;
  CDatabase m_database;
  CLayerListSet m_layerSet;
  CFieldListSet m_fieldSet;
  std::vector<int> m_exportedLayerIds;

 private:
  void checkRows(bool selectedOnly, BOOL check);
};

}  // namespace gisexport
