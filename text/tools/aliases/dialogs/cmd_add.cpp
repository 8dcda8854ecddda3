/*
 * Asks for one alias row in a modal form and leaves the answers in public members, which the
 * caller fills before DoModal and reads after it. The command box offers the starred commands of
 * the editor's list and the local names on the host's command stack. The external check box
 * decides whether flag and prompt can be typed in, at opening and after each click.
 */
#include "text/tools/aliases/dialogs/cmd_add.h"

#include <memory>

#include "host/rx/cmdstack.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "text/tools/aliases/alias_file.h"

namespace text {

const DialogTemplate CCmdAdd::kTemplate{
    117,
    L"添加快捷键",
    {
        {IDC_STATIC, ControlKind::Static, L"快捷命令:"},
        {kAlias, ControlKind::Edit, L"", ES_UPPERCASE},
        {IDC_STATIC, ControlKind::Static, L"CAD命令"},
        {kCommand, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT | CBS_UPPERCASE},
        {IDC_STATIC, ControlKind::Static, L"标志:"},
        {kFlag, ControlKind::Edit, L"", ES_UPPERCASE},
        {IDC_STATIC, ControlKind::Static, L"显示信息:"},
        {kPrompt, ControlKind::Edit, L"", ES_UPPERCASE},
        {kExternal, ControlKind::CheckBox, L"外部命令"},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

const MessageMap& CCmdAdd::GetMessageMap() const {
  static const MessageMap map = {onClicked(kExternal, &CCmdAdd::OnExternal)};
  return map;
}

void CCmdAdd::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kCommand, commands_);
  DDX_Control(pDX, kFlag, flag_);
  DDX_Control(pDX, kPrompt, prompt_);
  DDX_Text(pDX, kAlias, m_alias);
  DDX_CBString(pDX, kCommand, m_command);
  DDX_Text(pDX, kFlag, m_flag);
  DDX_Text(pDX, kPrompt, m_prompt);
  DDX_Check(pDX, kExternal, m_external);
}

BOOL CCmdAdd::OnInitDialog() {
  // Bound by hand ahead of the base class, because the items are added first and m_command is then
  // put into a box that is already filled.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kCommand, commands_);
  SetIcon(M_GetPxaIcon(), FALSE);
  for (int row = 0; aliases_ && row < aliases_->GetItemCount(); ++row) {
    const CString command = aliases_->GetItemText(row, kColumnCommand);
    // "*LINE" is offered as "LINE"; a command without the star is external and is not offered.
    if (command.Left(1) == L"*") commands_.AddString(command.Mid(1));
  }
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next()) commands_.AddString(it->command()->localName());
  CDialog::OnInitDialog();
  // Must follow the base call, which binds flag_ and prompt_.
  enableExternalFields();
  return TRUE;
}

void CCmdAdd::OnExternal() {
  // Brings the click into m_external, which enableExternalFields tests instead of the control.
  UpdateData(TRUE);
  enableExternalFields();
}

void CCmdAdd::enableExternalFields() {
  flag_.EnableWindow(m_external != 0);
  prompt_.EnableWindow(m_external != 0);
}

}  // namespace text
