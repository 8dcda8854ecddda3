// CSetSchool: the rows of school.dat in a list, added, edited, deleted, copied and pasted through
// the context menu; ADDSCHOOL: one row's four texts.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "plandb/helpers/school_list.h"

namespace rgix {

using plandb::SchoolRow;

class ADDSCHOOL : public CDialog {
 public:
  enum : int { kName = 265, kScale = 270, kArea = 271, kNote = 272 };
  static const DialogTemplate kTemplate;

  explicit ADDSCHOOL(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  void DoDataExchange(CDataExchange* pDX) override;

  SchoolRow m_row;  // name, scale, land area, note
};

class CSetSchool : public CDialog {
 public:
  enum : int { kList = 236 };
  enum : UINT { kDelete = 422, kAdd = 423, kEdit = 424, kCopy = 426, kPaste = 427 };
  static const DialogTemplate kTemplate;

  explicit CSetSchool(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnContextMenu();
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void OnCopy();
  void OnPaste();
  void OnDoubleClick(Notification& n);
  void OnItemChanged(Notification& n);
  void editRow(int row);
  void appendRow(const SchoolRow& row);
  void setRow(int row, const SchoolRow& values);
  SchoolRow rowAt(int row) const;

  CListCtrl list_;
  int selected_ = 0;
  SchoolRow clipboard_;
  plandb::ParameterFileRead read_;  // how school.dat read when the dialog opened
};

}  // namespace rgix
