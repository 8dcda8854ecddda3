// CXZGride: the table of current-state records of one kind, with its Excel output.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace rgix {

class CXZGride : public CDialog {
 public:
  enum : int { kList = 236 };
  static const DialogTemplate kTemplate;

  explicit CXZGride(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_title;
  CStringArray m_headings;
  CStringArray m_types;
  AcDbObjectIdArray m_ids;
  CListCtrl m_list;
  int m_kind = 0;

  BOOL OnInitDialog() override;
  void OnOK() override;  // the Excel output; the dialog stays open

 private:
  void addRow(const CStringArray& cells);
  std::vector<CStringArray> rows_;
};

}  // namespace rgix
