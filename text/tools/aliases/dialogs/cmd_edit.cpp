/*
 * Shows the host's alias file as a four-column list and lets the user change it there. The list is
 * the working copy: opening fills it from acad.pgp, adding, double clicking and deleting touch
 * only its rows, and OnOK gathers them again and writes the file. Both ways of editing a row go
 * through askRow, which takes the leading star off a command for the form and puts it back
 * afterwards.
 */
#include "text/tools/aliases/dialogs/cmd_edit.h"

#include "host/ed/findfile.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "text/tools/aliases/dialogs/cmd_add.h"

namespace text {
namespace {

struct Column {
  const wchar_t* heading;
  int characters;  // width in characters "龙"
};
constexpr Column kColumns[] = {
    {L"快捷命令", 5}, {L"CAD命令", 12}, {L"标志", 2}, {L"提示信息", 15}};

}  // namespace

const DialogTemplate CCmdEdit::kTemplate{
    116,
    L"快捷键编辑",
    {
        {kAliases, ControlKind::ListCtrl},
        {kAdd, ControlKind::Button, L"添加"},
        {kDelete, ControlKind::Button, L"删除"},
        {IDOK, ControlKind::Button, L"确认"},
        {IDCANCEL, ControlKind::Button, L"取消", BS_DEFPUSHBUTTON},
    }};

const MessageMap& CCmdEdit::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kAdd, &CCmdEdit::OnAdd),
      onClicked(kDelete, &CCmdEdit::OnDelete),
      onEvent(Event::DblClick, kAliases, &CCmdEdit::OnDblClick),
  };
  return map;
}

void CCmdEdit::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAliases, list_);
}

BOOL CCmdEdit::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  const int width = list_.GetStringWidth(L"龙");
  // Each width is the characters times the measured width of one, plus 15: with a character 12
  // wide, the first column gets 5 * 12 + 15 = 75.
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    list_.InsertColumn(i, kColumns[i].heading, LVCFMT_LEFT, kColumns[i].characters * width + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  wchar_t found[1024] = {};
  // When no file is found the list stays empty and so does file_, which OnOK tests.
  if (acedFindFile(L"acad.pgp", found) != RTNORM) return TRUE;
  file_ = found;
  for (const AliasRow& row : readAliasFile(file_)) setRow(list_.GetItemCount(), row);
  return TRUE;
}

AliasRow CCmdEdit::rowAt(int index) const {
  AliasRow row;
  for (int column = 0; column < 4; ++column) row[column] = list_.GetItemText(index, column);
  return row;
}

void CCmdEdit::setRow(int index, const AliasRow& row) {
  // An index at or past the end appends a row, and the index InsertItem returns is the one whose
  // cells are filled.
  if (index >= list_.GetItemCount()) index = list_.InsertItem(index, row[kColumnAlias]);
  for (int column = 0; column < 4; ++column) list_.SetItemText(index, column, row[column]);
}

bool CCmdEdit::askRow(AliasRow& row) {
  CCmdAdd form(&list_, this);
  // "*LINE" opens as "LINE" with the box unchecked; "notepad" has no star and opens checked, with
  // its flag and prompt.
  const bool external = row[kColumnCommand].Left(1) != L"*";
  form.m_external = external ? 1 : 0;
  form.m_alias = row[kColumnAlias];
  form.m_command = external ? row[kColumnCommand] : row[kColumnCommand].Mid(1);
  form.m_flag = external ? row[kColumnFlag] : CString();
  form.m_prompt = external ? row[kColumnPrompt] : CString();
  if (form.DoModal() != IDOK) return false;
  // The row is overwritten only after IDOK. A command alias goes back with its star and with flag
  // and prompt emptied, whatever the form held in them.
  if (form.m_external)
    row = {form.m_alias, form.m_command, form.m_flag, form.m_prompt};
  else
    row = {form.m_alias, L"*" + form.m_command, CString(), CString()};
  return true;
}

void CCmdEdit::OnAdd() {
  AliasRow row;
  row[kColumnCommand] = L"*";  // an empty form: "外部命令" unchecked
  if (askRow(row)) setRow(list_.GetItemCount(), row);
}

void CCmdEdit::OnDblClick(Notification& n) {
  const bool onRow = n.item >= 0 && n.item < list_.GetItemCount();
  AliasRow row;
  if (onRow)
    row = rowAt(n.item);
  else
    row[kColumnCommand] = L"*";
  if (askRow(row) && onRow) setRow(n.item, row);
}

void CCmdEdit::OnDelete() {
  // Runs from the last row down, since a deletion moves the rows after it up by one and would make
  // a rising index skip a neighbour.
  for (int index = list_.GetItemCount() - 1; index >= 0; --index)
    if (list_.GetItemState(index, LVIS_SELECTED) & LVIS_SELECTED) list_.DeleteItem(index);
}

void CCmdEdit::OnOK() {
  // An empty name means there is no file to write to, so the dialog stays open.
  if (file_.IsEmpty()) return;
  std::vector<AliasRow> rows;
  for (int index = 0; index < list_.GetItemCount(); ++index) rows.push_back(rowAt(index));
  CString why;
  // After a failure the dialog stays open with the edited rows still in the list, so the user can
  // try again or cancel.
  if (!writeAliasFile(file_, rows, why)) {
    M_TellReason(why);
    return;
  }
  EndDialog(IDOK);
}

}  // namespace text
