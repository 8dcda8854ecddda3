// The header editor of a field table (CGetShareParmDlg) and its column dialog (CAddparmDlg): the
// table title and its columns, each a caption and a parcel field chosen by its number.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"

namespace rgix {

class CAddparmDlg : public CDialog {
 public:
  enum : int { kName = 261, kField = 270 };
  static const DialogTemplate kTemplate;

  explicit CAddparmDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_name;
  int m_nIndex = -1;  // the field chosen, -1 for none
  CStringArray m_fields;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnCloseUp();

  CComboBox fields_;
};

class CGetShareParmDlg : public CDialog {
 public:
  enum : int { kList = 367, kTitle = 261 };
  enum : UINT { kAdd = 423, kModify = 300, kDelete = 422, kUp = 1123, kDown = 1125 };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CGetShareParmDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_title;
  int m_nCur = -1;
  CString m_strFile;   // the field-set file of the data folder
  CString m_strLabel;  // the window title
  CStringArray m_fields;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnItemChanged(Notification& n);
  void OnRightClick();
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnUp();
  void OnDown();
  // Asks for a column's caption and field, starting from the given ones: true on OK.
  bool editColumn(CString& caption, int& field);
  void swapRows(int a, int b);

  CListCtrl list_;
};

// Opens the header editor for the file with the label as title and the parcel fields.
void M_OpenFieldSetDlg(CString fileName, CString label);

}  // namespace rgix
