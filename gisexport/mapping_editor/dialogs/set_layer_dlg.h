// CSetLayerDlg (dialog 203): the editor of one layer mapping: its name, the CAD layer (from the
// standard layer table and the drawing, or typed), the CAD object type, which sets the key and
// the GIS layer kinds offered, and the GIS layer with its kind. Alias, scales and sort number
// have no control and pass through unchanged.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace gisexport {

class CSetLayerDlg : public CDialog {
 public:
  enum : int {
    kCadLayer = 205,
    kGisLayer = 208,
    kLayerKind = 209,
    kObjectType = 210,
    kName = 211,
  };
  static const DialogTemplate kTemplate;

  explicit CSetLayerDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  // Refused with "参数不能为空!" while a value is missing (the alias may be empty).
  void OnOK() override;

  // The layers of the standard layer table, then the drawing's not listed yet (without regard
  // to case).
  void FillCadLayerList();
  // The key and the kinds offered of the type's caption; the kinds list has no selection after.
  void SetObjectType(const CString& caption);
  void OnObjectTypeCloseUp();

  CString m_title;
  CString m_cadLayer;
  CString m_objectType = L"所有线条";
  CString m_objectKey = L"ALLLINE";
  CString m_gisLayer;
  CString m_layerKind;
  CString m_name;
  CString m_alias;
  double m_maxScale = 0;
  double m_minScale = 2000;
  long m_sortNumber = 0;

  CComboBox m_layerKindBox;
  CComboBox m_objectTypeBox;
  CComboBox m_cadLayerBox;
};

}  // namespace gisexport
