/*
 * Lists old land-use codes beside the new codes they map to and remembers the new code of the row
 * picked. The pairs come from a flat array of texts, three to a row, while the new names are
 * looked up in the current code table. The pick is stored as the row changes, not at OK, so the
 * caller has to look at how the dialog ended before using it.
 */
#include "rgix/parcels/codes/dialogs/old_code_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/parcels/codes/old_code_map.h"

namespace rgix {
namespace {

// The first three values are also the offsets within a row of the flat map; kNewName has no text
// there.
enum Column { kOldCode = 0, kOldName = 1, kNewCode = 2, kNewName = 3 };

struct ListColumn {
  const wchar_t* caption;
  int widthInLetters;  // the width is that many times the width of "a", plus 15 pixels
};

constexpr ListColumn kColumns[] = {
    {L"原用地代号", 10}, {L"原用地性质", 20}, {L"新用地代号", 10}, {L"新用地性质", 22}};

}  // namespace

const DialogTemplate COldCodeDlg::kTemplate{
    1170,
    L"旧版用地代码",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kAuto, 60, 12}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL COldCodeDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  list_.DeleteAllItems();
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  // The widths follow the control's font: with an "a" 6 pixels wide, a column of 10 letters gets
  // 75 pixels.
  const int letter = list_.GetStringWidth(L"a");
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    list_.InsertColumn(i, kColumns[i].caption, LVCFMT_LEFT,
                       kColumns[i].widthInLetters * letter + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);

  plandb::LandCodeTable codes;
  // A code table that cannot be read is reported, and the old and new codes are listed all the
  // same.
  if (!codes.read()) M_TellReason(codes.error);
  CStringArray map;
  GetOldCodeMap(map);
  // The division drops an incomplete row at the end; row 2 takes texts 6, 7 and 8.
  for (int row = 0; row < map.GetSize() / 3; ++row) {
    const CString& newCode = map[3 * row + kNewCode];
    list_.InsertItem(row, map[3 * row + kOldCode]);
    list_.SetItemText(row, kOldName, map[3 * row + kOldName]);
    list_.SetItemText(row, kNewCode, newCode);
    list_.SetItemText(row, kNewName, codes.text(codes.find(newCode), plandb::kNameColumn));
  }
  return CDialog::OnInitDialog();
}

const MessageMap& COldCodeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kList, &COldCodeDlg::OnItemChanged),
  };
  return map;
}

void COldCodeDlg::OnItemChanged(Notification& n) {
  // A notification that names no existing row leaves the last pick in place.
  if (n.item >= 0 && n.item < list_.GetItemCount()) m_code = list_.GetItemText(n.item, kNewCode);
}

}  // namespace rgix
