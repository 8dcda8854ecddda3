// The tick menu of the check-box lists.
#include "rgix/sheets/tools/dialogs/tick_rows.h"

namespace rgix {
namespace {

// The outer entry has no title because only its submenu is shown; ShowTickMenu fetches it as
// submenu 0.
const MenuTemplate kTickMenu{116,
                             {{0,
                               L"",
                               {{kTickAll, L"全部选择"},
                                {kUntickAll, L"全部清除"},
                                {0, L""},
                                {kTickSelected, L"选择"},
                                {kUntickSelected, L"清除"}}}}};

// Goes by the highlighted rows, which are separate from the ticked ones. GetNextSelectedItem moves
// pos on and makes it null after the last row; with nothing highlighted the loop does not run.
void tickSelectedRows(CListCtrl& list, BOOL tick) {
  POSITION pos = list.GetFirstSelectedItemPosition();
  while (pos) list.SetCheck(list.GetNextSelectedItem(pos), tick);
}

}  // namespace

// The menu only sends the chosen command to the owner, so the owner's message map must handle all
// four tick ids.
void ShowTickMenu(CListCtrl& list, CWnd* owner) {
  CMenu menu;
  menu.LoadMenu(kTickMenu);
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  const UINT state = list.GetSelectedCount() > 0 ? MF_ENABLED : MF_GRAYED;
  popup->EnableMenuItem(kTickSelected, MF_BYCOMMAND | state);
  popup->EnableMenuItem(kUntickSelected, MF_BYCOMMAND | state);
  popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, owner);
}

void TickAllRows(CListCtrl& list, BOOL tick) {
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetCheck(row, tick);
}

void OnTickSelectedRows(CListCtrl& list) { tickSelectedRows(list, TRUE); }

void OnUntickSelectedRows(CListCtrl& list) { tickSelectedRows(list, FALSE); }

}  // namespace rgix
