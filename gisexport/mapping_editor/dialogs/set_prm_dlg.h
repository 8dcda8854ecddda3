// CSetPrmDlg (dialog 201 "设置ArcGIS输出参数"): the layer mappings of gisdata.mdb by sort number
// and the field mappings of the current one, each list with its shortcut menu (popups 0 and 1
// of menu 202) and a double click to modify. Every add, modify, copy and delete is written at
// once as one edit of the database, whole or not at all; nothing is asked before a delete.
#pragma once

#include "gisexport/mapping_editor/dialogs/set_field_dlg.h"
#include "gisexport/mapping_editor/dialogs/set_layer_dlg.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace gisexport {

class CSetPrmDlg : public CDialog {
 public:
  enum : int { kLayerList = 244, kFieldList = 245 };
  enum : UINT {
    kAddLayer = 32774,
    kModifyLayer = 32775,
    kDeleteLayer = 32776,
    kAddField = 32777,
    kModifyField = 32778,
    kDeleteField = 32779,
    kCopyLayer = 32782,
  };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CSetPrmDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;

  void FillLayerList();
  void FillFieldList();

  void OnLayerRClick(Notification& notification);
  void OnFieldRClick(Notification& notification);
  void OnLayerChanged(Notification& notification);
  void OnFieldChanged(Notification& notification);
  void OnLayerDblClk(Notification& notification);
  void OnFieldDblClk(Notification& notification);

  void OnAddLayer();
  void OnModifyLayer();
  // Copying with no current layer mapping does nothing.
  void OnCopyLayer();
  // The layer mapping with its field mappings.
  void OnDeleteLayer();
  void OnAddField();
  void OnModifyField();
  void OnDeleteField();

  CListCtrl m_layerList;
  CListCtrl m_fieldList;
  CString m_driverName = L"Microsoft Access Driver (*.mdb)";
  CString m_mappingPath;
  CDatabase m_database;
  CLayerListSet m_layerSet;
  CFieldListSet m_fieldSet;
  int m_layerId = 0;
  int m_fieldId = 0;
  int m_layerRow = 0;
  int m_fieldRow = 0;

 private:
  // The layer recordset on the row of the current layer ID; false when there is none.
  bool toCurrentLayer();
  // The row's ID becomes the current layer ID and its field mappings are listed.
  void setCurrentLayerRow(int row);
  bool toCurrentField();
  // The current layer mapping's field mappings appended to the last layer row, and deleted; each
  // false when the database refused a row.
  bool copyFieldMappings();
  bool deleteFieldMappingsOf(int layerId);
  void showMenu(int popup);
};

}  // namespace gisexport
