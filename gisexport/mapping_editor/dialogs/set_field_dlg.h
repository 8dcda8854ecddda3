// CSetFieldDlg (dialog 204): the editor of one field mapping: the CAD property (picked from the
// catalog, which fills in its defaults, or typed), the GIS field name, alias, type, size and
// sort number. A GIS field name another mapping of the same layer mapping holds is refused.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace gisexport {

class CSetFieldDlg : public CDialog {
 public:
  enum : int {
    kProperty = 210,
    kGisName = 212,
    kType = 213,
    kSortNumber = 214,
    kSize = 215,
    kAlias = 216,
  };
  static const DialogTemplate kTemplate;

  explicit CSetFieldDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

  // "文本" sets the size to 50 and enables its box; any other type 0 and disables it.
  void SetSizeByType(const CString& type);
  void OnTypeCloseUp();
  // The picked catalog entry's GIS name, alias, type and size; a typed name changes nothing.
  void OnPropertyCloseUp();

  CString m_title;
  CString m_cadName;
  CString m_gisName;
  CString m_alias;
  CString m_type;
  int m_sortNumber = 0;
  int m_size = 0;
  // The GIS field names of the layer mapping's fields, and the position of the one modified
  // (-1 when adding), which the duplicate test skips.
  CStringArray m_takenNames;
  int m_excluded = -1;

  CComboBox m_typeBox;
  CEdit m_sizeBox;
  CComboBox m_propertyBox;
  CEdit m_gisNameBox;
  CEdit m_aliasBox;
};

}  // namespace gisexport
