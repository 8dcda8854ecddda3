// The table editor's small dialogs: the grid size (CSheetGrid), a sheet name of a workbook
// (CMyGetStr) and the number of a Word document's table (CGetWordTableDlg).
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

// Asks for a row and a column count, each 1 to 1000; 10 and 6 every time it opens.
class CSheetGrid : public CDialog {
 public:
  enum : int { kRows = 264, kColumns = 284 };
  static const DialogTemplate kTemplate;
  explicit CSheetGrid(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  int m_nRows = 10;
  int m_nCols = 6;

  void DoDataExchange(CDataExchange* pDX) override;
};

// Lets the user pick one of the strings given, or type another.
class CMyGetStr : public CDialog {
 public:
  enum : int { kBox = 275 };
  static const DialogTemplate kTemplate;
  explicit CMyGetStr(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CStringArray m_strList;
  CString m_strResult;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CComboBox box_;
};

// Offers the numbers 1 to m_nCount; on OK m_nChosen holds the one chosen (0 for none).
class CGetWordTableDlg : public CDialog {
 public:
  enum : int { kNumber = 365 };
  static const DialogTemplate kTemplate;
  explicit CGetWordTableDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  int m_nCount = 0;
  int m_nChosen = 0;
  CString m_strChosen;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CComboBox box_;
};

}  // namespace rgix
