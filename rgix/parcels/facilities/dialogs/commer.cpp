/*
 * Shows the facility symbol names as a list with check boxes and hands back the ticked ones. The
 * names come from the cached list file at opening and from the symbol drawing on Refresh; both
 * ways end in showNames, which sets the ticks from m_selection. The caller fills m_selection
 * before the dialog runs and reads it after OK, which is the one place in this code that rewrites
 * it.
 */
#include "rgix/parcels/facilities/dialogs/commer.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/utilities.h"
#include "rgix/common/data_folder.h"
#include "rgix/parcels/facilities/symbol_library.h"

namespace rgix {
namespace {

constexpr COLORREF kListBackground = RGB(255, 240, 255);

}  // namespace

const DialogTemplate commer::kTemplate{
    109,
    L"选择配套公共设施",
    {
        {kList, ControlKind::ListCtrl},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
        {kRefresh, ControlKind::Button, L"刷新(&R)"},
        {kHelp, ControlKind::Button, L"帮助(&H)"},
    }};

const MessageMap& commer::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kRefresh, &commer::OnRefresh),
      onClicked(kHelp, &commer::OnHelp),
  };
  return map;
}

BOOL commer::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  // Widths follow the dialog font: if "1" is 8 pixels wide, the name column gets 30 * 8 + 15 = 255
  // pixels and the note column 95.
  const int unit = list_.GetStringWidth(L"1");
  list_.InsertColumn(0, L"名称", LVCFMT_LEFT, 30 * unit + 15);
  list_.InsertColumn(1, L"备注", LVCFMT_LEFT, 10 * unit + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);
  list_.SetTextBkColor(kListBackground);
  list_.SetBkColor(kListBackground);
  CString path;
  CStringArray names;
  // Without a path the array stays empty and the dialog opens with no rows. The cached names are
  // sorted here, whereas Refresh keeps the drawing's order.
  if (M_GetDataFilePath(kSymbolList, path)) plandb::tellDamage(readSymbolList(path, names));
  M_SortArray(names);
  showNames(names);
  return CDialog::OnInitDialog();
}

void commer::showNames(const CStringArray& names) {
  list_.DeleteAllItems();
  for (int i = 0; i < names.GetSize(); ++i) {
    const int row = list_.InsertItem(i, names[i]);
    list_.SetCheck(row, M_HasValu(m_selection, names[i]) ? TRUE : FALSE);
  }
}

// The drawing's names in its order; an unreadable drawing leaves the list.
void commer::OnRefresh() {
  CString drawing, list;
  if (!M_GetDataFilePath(kSymbolLibrary, drawing) || !M_GetDataFilePath(kSymbolList, list)) return;
  CStringArray names;
  if (refreshSymbolList(drawing, list, names)) showNames(names);
}

void commer::OnHelp() {
  CString drawing;
  if (!M_GetDataFilePath(kSymbolLibrary, drawing)) return;
  CString text;
  text.Format(L"   打开“%s”文件，", drawing.GetString());
  text += L"\n添加或修改公共设施图块(注意图块的大小及插入点)，编辑完后保存文件，";
  text += L"\n然后使用“刷新”命令，配套公共设施列表中的内容会自动更新。";
  MessageBox(text, L"帮助信息", MB_OK);
}

void commer::OnOK() {
  m_selection.RemoveAll();
  // Column 0 stays the name column even after the user has dragged the headings into another
  // order, so the index can be fixed.
  for (int row = 0; row < list_.GetItemCount(); ++row)
    if (list_.GetCheck(row)) m_selection.Add(list_.GetItemText(row, 0));
  EndDialog(IDOK);
}

}  // namespace rgix
