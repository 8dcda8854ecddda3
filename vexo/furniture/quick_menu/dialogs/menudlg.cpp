/*
 * Shows the commands of the system menu file as a list with check boxes and turns the ticked ones
 * into a menu of their own. OnInitDialog fills the rows through readSystemMenu, with the label in
 * column 0 and the whole menu line in column 1. OnOK unloads the old quick menu, has
 * writeQuickMenu write the ticked lines to a file, then loads that file and puts it on the menu
 * bar. m_supportFolder must be set before the dialog opens, since both files lie there.
 */
#include "vexo/furniture/quick_menu/dialogs/menudlg.h"

#include <fstream>
#include <string>
#include <vector>

#include "host/base/mapped_file.h"
#include "host/base/paths.h"
#include "host/ed/command.h"
#include "host/win/data_exchange.h"
#include "host/win/host_menus.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registration.h"
#include "vexo/furniture/quick_menu/menu_items.h"

namespace vexo {
namespace {

constexpr COLORREF kMenuListColour = RGB(255, 240, 255);
constexpr DWORD kMultiWorkAreas = 0x2000;

struct SortOrder {
  const CListCtrl* list;
  int column;
  bool ascending;
};

// The parameters are item data, read here as row numbers, so the item data has to match the rows
// when a sort starts.
int compareRows(LPARAM a, LPARAM b, LPARAM data) {
  const auto* order = reinterpret_cast<const SortOrder*>(data);
  const int compared = order->list->GetItemText(int(a), order->column)
                           .CompareNoCase(order->list->GetItemText(int(b), order->column));
  return order->ascending ? compared : -compared;
}

void unloadQuickMenu() {
  acedCommand(RTSTR, L"_.menuunload", RTSTR, kQuickMenuGroup, RTNONE);
}

}  // namespace

const DialogTemplate menudlg::kTemplate{
    111,
    L"快捷菜单",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kNewRow, 60, 16}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
    }};

BOOL menudlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  {
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kList, m_list);
  }
  m_images.Create(16, 16, ILC_MASK, 0, 1);
  m_images.Add(M_GetPxaIcon());
  m_list.SetImageList(&m_images, LVSIL_SMALL);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                          LVS_EX_HEADERDRAGDROP | kMultiWorkAreas);
  m_list.DeleteAllItems();
  // Each call removes the first column until none is left to remove.
  while (m_list.DeleteColumn(0)) {}
  // Column widths are counted in digits: 30 and 10 of them, plus 15 pixels.
  const int c = m_list.GetStringWidth(L"1");
  m_list.InsertColumn(0, L"菜单命令名", LVCFMT_LEFT, 30 * c + 15);
  m_list.InsertColumn(1, L"命令ID", LVCFMT_LEFT, 10 * c + 15);
  m_list.SetBkColor(kMenuListColour);
  m_list.SetTextBkColor(kMenuListColour);
  readSystemMenu();
  return CDialog::OnInitDialog();
}

BOOL menudlg::DestroyWindow() {
  m_images.DeleteImageList();
  return CDialog::DestroyWindow();
}

const MessageMap& menudlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ColumnClick, kList, &menudlg::OnColumnClick),
  };
  return map;
}

void menudlg::readSystemMenu() {
  PxaMappedFile file;
  // Without the file the list stays empty, and OnOK then does not close the dialog.
  if (!file.open(m_supportFolder + L"pxa.mnu")) return;
  for (const MenuItem& item : ReadMenuItems(file.bytes())) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), item.label, 0);
    if (row < 0) continue;
    m_list.SetItemText(row, 1, item.line);
    m_list.SetItemData(row, DWORD_PTR(row));
  }
}

void menudlg::OnColumnClick(Notification& n) {
  // One direction serves both columns: the first click sorts ascending and each later click
  // reverses it, even on the other column.
  m_sortDirection = m_sortDirection ? 0 : 1;
  // The last sort moved the rows together with their item data, so the data is numbered afresh for
  // compareRows.
  for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetItemData(row, DWORD_PTR(row));
  SortOrder order{&m_list, n.subItem, m_sortDirection == 1};
  m_list.SortItems(&compareRows, DWORD_PTR(&order));
}

int menudlg::writeQuickMenu(const CString& path) const {
  std::vector<CString> lines;
  // Lines are taken in the order shown, so sorting the list also sets the order of the quick menu.
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetCheck(row)) lines.push_back(m_list.GetItemText(row, 1));
  std::ofstream file(nativePath(path), std::ios::binary | std::ios::trunc);
  if (!file) return -1;
  file << QuickMenuBytes(kQuickMenuGroup, lines);
  return file ? int(lines.size()) : -1;
}

void menudlg::OnOK() {
  const int position = int(pxaHostMenus().menuBar().size());
  {
    plandb::SavedModes modes;
    unloadQuickMenu();
  }
  if (m_list.GetItemCount() == 0) return;
  CString path;
  path.Format(L"%ls%ls.mnu", m_supportFolder.GetString(), kQuickMenuGroup);
  // With nothing ticked the count is 0: the file holds just its headings and is not loaded, so the
  // quick menu stays unloaded.
  if (writeQuickMenu(path) > 0) {
    plandb::SavedModes modes;
    unloadQuickMenu();
    acedCommand(RTSTR, L"_.menuload", RTSTR, path.GetString(), RTNONE);
    acedMenuCmd(QuickMenuCommand(position, kQuickMenuGroup));
  }
  EndDialog(IDOK);
}

}  // namespace vexo
