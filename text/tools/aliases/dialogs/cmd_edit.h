// CCmdEdit: the command-alias editor (template 116): the rows of the host's alias file, added,
// changed by a double click and deleted; "确认" writes them back, "取消" closes it unwritten.
#pragma once

#include <vector>

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "text/tools/aliases/alias_file.h"

namespace text {

class CCmdEdit : public CDialog {
 public:
  enum : int { kAliases = 1000, kAdd = 3, kDelete = 5 };
  static const DialogTemplate kTemplate;

  explicit CCmdEdit(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The alias file found at opening; empty when none was found.
  const CString& aliasFile() const { return file_; }

 private:
  void OnAdd();
  void OnDelete();
  void OnDblClick(Notification& n);
  // Runs the form on the row's texts; false when it was cancelled.
  bool askRow(AliasRow& row);
  AliasRow rowAt(int index) const;
  void setRow(int index, const AliasRow& row);

  CListCtrl list_;
  CString file_;
};

}  // namespace text
