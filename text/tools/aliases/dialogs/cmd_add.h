// CCmdAdd: the form of one command alias (template 117): alias, command, and for an external
// command its flag and prompt.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace text {

class CCmdAdd : public CDialog {
 public:
  enum : int {
    kAlias = 1047,
    kCommand = 1048,
    kFlag = 1051,
    kPrompt = 1052,
    kExternal = 1053,
  };
  static const DialogTemplate kTemplate;

  // `aliases`: the editor's list, whose commands the command box offers.
  explicit CCmdAdd(const CListCtrl* aliases, CWnd* parent = nullptr)
      : CDialog(kTemplate, parent), aliases_(aliases) {}
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  CString m_alias, m_command, m_flag, m_prompt;
  int m_external = 0;

 private:
  void OnExternal();
  void enableExternalFields();

  const CListCtrl* aliases_;
  CComboBox commands_;
  CEdit flag_, prompt_;
};

}  // namespace text
