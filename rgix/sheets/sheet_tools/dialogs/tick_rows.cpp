// Dialogs around a report list with check boxes and its tick menu.
#include "rgix/sheets/sheet_tools/dialogs/tick_rows.h"

namespace rgix {
namespace {

const MenuTemplate kTickMenu{116,
                             {{0,
                               L"",
                               {{kTickAll, L"全部选择"},
                                {kUntickAll, L"全部清除"},
                                {0, L""},
                                {kTickSelected, L"选择"},
                                {kUntickSelected, L"清除"}}}}};

// Works on the highlighted rows, which are independent of the ticked ones. With no row selected
// the first position is null and nothing changes.
void tickSelectedRows(CListCtrl& list, BOOL tick) {
  POSITION pos = list.GetFirstSelectedItemPosition();
  while (pos) list.SetCheck(list.GetNextSelectedItem(pos), tick);
}

void tickAllRows(CListCtrl& list, BOOL tick) {
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetCheck(row, tick);
}

}  // namespace

void OnTickSelectedRows(CListCtrl& list) { tickSelectedRows(list, TRUE); }

void OnUntickSelectedRows(CListCtrl& list) { tickSelectedRows(list, FALSE); }

// The map is built on the first call and then shared by all instances. A right click on the list
// opens the menu, whose commands come back through the other four entries. Derived dialogs get
// this behaviour as long as they don't replace the map.
const MessageMap& CTickListDialog::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::RightClick, kList, &CTickListDialog::OnContextMenu),
      onCommand(kTickAll, &CTickListDialog::OnTickAll),
      onCommand(kUntickAll, &CTickListDialog::OnUntickAll),
      onCommand(kTickSelected, &CTickListDialog::OnTickSelected),
      onCommand(kUntickSelected, &CTickListDialog::OnUntickSelected),
  };
  return map;
}

void CTickListDialog::SetUpList(std::initializer_list<std::pair<const wchar_t*, int>> columns) {
  // The list must be bound to its control before the calls below can reach it.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                         LVS_EX_CHECKBOXES);
  list_.DeleteAllItems();
  // Deleting index 0 until it fails removes all old columns, so the new ones start from an empty
  // header.
  while (list_.DeleteColumn(0)) {}
  const int unit = list_.GetStringWidth(L"1");
  int column = 0;
  // Widths are given in digit widths plus a margin of 15 pixels: 16 units at 7 pixels a digit make
  // 16 * 7 + 15 = 127.
  for (const auto& [heading, units] : columns)
    list_.InsertColumn(column++, heading, LVCFMT_LEFT, units * unit + 15);
}

void CTickListDialog::OnContextMenu() {
  CMenu menu;
  menu.LoadMenu(kTickMenu);
  // The template's top level holds a single entry, and its submenu is what pops up.
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // The menu is loaded anew for each right click, so the state is worked out from the selection at
  // that moment. The two commands for all rows stay enabled.
  const UINT state = list_.GetSelectedCount() > 0 ? MF_ENABLED : MF_GRAYED;
  popup->EnableMenuItem(kTickSelected, MF_BYCOMMAND | state);
  popup->EnableMenuItem(kUntickSelected, MF_BYCOMMAND | state);
  popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

void CTickListDialog::OnTickAll() { tickAllRows(list_, TRUE); }
void CTickListDialog::OnUntickAll() { tickAllRows(list_, FALSE); }
void CTickListDialog::OnTickSelected() { OnTickSelectedRows(list_); }
void CTickListDialog::OnUntickSelected() { OnUntickSelectedRows(list_); }

}  // namespace rgix
