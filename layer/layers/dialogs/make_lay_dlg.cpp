/*
 * Shows the standard layer table as a tick list and creates the ticked layers in the drawing. The
 * file's names and linetypes go into the list cells, while the colours stay in an array in file
 * order. Each list row carries its file row number as item data, which links it to its colour
 * after sorting. The context menu sets ticks, and OK reads them to decide which layers to make.
 */
#include "layer/layers/dialogs/make_lay_dlg.h"

#include "host/win/data_exchange.h"
#include "host/win/menu.h"
#include "layer/layers/dialogs/list_columns.h"
#include "layer/layers/layer_table.h"
#include "plandb/helpers/layers.h"

namespace layer {
namespace {

constexpr COLORREF kListBackground = RGB(255, 240, 255);

constexpr ListColumn kMakeLayerColumns[] = {{L"图层名", 16}, {L"颜  色", 8}, {L"线  型", 10}};

}  // namespace

const MenuTemplate CMakeLayDlg::kMenu{111,
                                      {{0,
                                        L"",
                                        {{kTickAll, L"全部选择"},
                                         {kClearAll, L"全部清除"},
                                         {},
                                         {kTickSelected, L"选择"},
                                         {kClearSelected, L"清除"}}}}};

const DialogTemplate CMakeLayDlg::kTemplate{
    115,
    L"生成图层",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 50, 16}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CMakeLayDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);
  // The unit is the width of one digit: at 7 pixels, the columns are 127, 71 and 85 pixels wide.
  insertListColumns(list_, kMakeLayerColumns, L"1");
  list_.SetTextBkColor(kListBackground);
  list_.SetBkColor(kListBackground);
  LoadTableRows();
  return CDialog::OnInitDialog();
}

// Every row of the file, duplicates too, sorted by layer name without regard to case.
void CMakeLayDlg::LoadTableRows() {
  CStringArray strings;
  colours_.RemoveAll();
  M_ReadLayFile(strings, colours_);
  // The file gives three strings for each colour. If the counts disagree the list stays empty, so
  // OK has nothing to make and no index below can run past the array.
  if (strings.GetSize() != 3 * colours_.GetSize()) return;
  for (int row = 0; row < colours_.GetSize(); ++row) {
    // Within a row's three strings, the second is the layer name and the third the linetype: row 2
    // uses strings 7 and 8.
    list_.InsertItem(row, strings[3 * row + 1]);
    list_.SetItemText(row, 1, formatColourText(colours_[row]));
    list_.SetItemText(row, 2, strings[3 * row + 2]);
    // Sorting moves the list rows but not colours_, so the file row number has to travel with the
    // row.
    list_.SetItemData(row, DWORD_PTR(row));
  }
  list_.SortItemsEx(
      [](LPARAM a, LPARAM b, LPARAM list) {
        // SortItemsEx hands the callback current row indices, not item data, so the texts can be
        // fetched from the list directly.
        const CListCtrl* l = reinterpret_cast<const CListCtrl*>(list);
        return l->GetItemText(int(a), 0).CompareNoCase(l->GetItemText(int(b), 0));
      },
      reinterpret_cast<DWORD_PTR>(&list_));
}

const MessageMap& CMakeLayDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::RightClick, kList, &CMakeLayDlg::OnRightClick),
      onCommand(kTickAll, &CMakeLayDlg::OnTickAll),
      onCommand(kClearAll, &CMakeLayDlg::OnClearAll),
      onCommand(kTickSelected, &CMakeLayDlg::OnTickSelected),
      onCommand(kClearSelected, &CMakeLayDlg::OnClearSelected),
  };
  return map;
}

void CMakeLayDlg::OnRightClick() {
  CMenu menu;
  menu.LoadMenu(kMenu);
  CMenu* popup = menu.GetSubMenu(0);
  // Without selected rows the two commands that work on the selection are greyed; those for all
  // rows stay available.
  if (list_.GetSelectedCount() == 0) {
    popup->EnableMenuItem(kTickSelected, MF_GRAYED);
    popup->EnableMenuItem(kClearSelected, MF_GRAYED);
  }
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

void CMakeLayDlg::tickAll(BOOL tick) {
  for (int row = 0; row < list_.GetItemCount(); ++row) list_.SetCheck(row, tick);
}

// Ticks and selection are separate states: this changes the ticks of the selected rows and leaves
// the other rows' ticks alone.
void CMakeLayDlg::tickSelected(BOOL tick) {
  POSITION at = list_.GetFirstSelectedItemPosition();
  while (at) list_.SetCheck(list_.GetNextSelectedItem(at), tick);
}

// A layer that exists already, or whose name is empty, is left alone, its linetype too.
void CMakeLayDlg::OnOK() {
  for (int row = 0; row < list_.GetItemCount(); ++row) {
    if (!list_.GetCheck(row)) continue;
    const CString name = list_.GetItemText(row, 0);
    const CString linetype = list_.GetItemText(row, 2);
    // The colour is looked up by the stored file row, not by the list row: if file row 5 was
    // sorted to the top, list row 0 uses colours_[5]. Of two ticked rows with the same name, the
    // upper one makes the layer.
    if (M_MakeLayer(name, colours_[int(list_.GetItemData(row))], false) && !linetype.IsEmpty())
      M_SetLayLineTyle(name, linetype);
  }
  EndDialog(IDOK);
}

}  // namespace layer
