/*
 * Two dialogs edit the land-use hatch table. The list control itself holds the working rows:
 * opening fills it from the data folder's file, and saving gathers the rows back out of its cells.
 * A double click copies one row into the row editor and, after its OK, puts pattern, scale and
 * angle back into the same list row. Edits and the built-in rows therefore stay in the list until
 * OnOK writes the file, and cancelling leaves the file as it was.
 */
#include "object/tools/land_use/dialogs/hatch_table_dlg.h"

#include <cwchar>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/pattern_names.h"
#include "plandb/helpers/registration.h"

namespace object {
namespace {

// The order of kColumns is the order of HatchRow's fields and of the column numbers 0 to 3 used
// below; change them together.
struct Column {
  const wchar_t* head;
  int chars;  // width in widths of "1"
};
constexpr Column kColumns[] = {
    {L"用地性质代码", 14}, {L"填充图案", 15}, {L"填充比例", 8}, {L"填充角度", 8}};

constexpr double kMostScale = 1000000;
constexpr double kMostAngle = 1000;

// Starts a new layout row, so the field listed after it with kSameRow lands beside its caption.
ControlTemplate rowLabel(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}

CString shownNumber(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

const DialogTemplate CSetYdParm::kTemplate{
    120,
    L"修改填充图案",
    {
        rowLabel(L"用地性质代码:"),
        {kCode, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 16}},
        rowLabel(L"线条填充式样:"),
        {kPattern, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow, 16}},
        rowLabel(L"线条填充比例:"),
        {kScale, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        rowLabel(L"线条填充角度:"),
        {kAngle, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewColumn, 20, 6}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
    }};

BOOL CSetYdParm::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  std::vector<CString> names;
  plandb::ReadAcadPatNames(names);
  // The names go in before the base call, whose first data exchange puts m_pattern into the box.
  if (auto* patterns = dynamic_cast<CComboBox*>(GetDlgItem(kPattern)))
    for (const CString& name : names) patterns->AddString(name);
  return CDialog::OnInitDialog();
}

void CSetYdParm::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kCode, m_code);
  DDX_CBString(pDX, kPattern, m_pattern);
  DDX_Text(pDX, kScale, m_scale);
  // Each range check stands right after the exchange of its own field, because a failed check goes
  // back to the control exchanged last.
  DDV_MinMaxDouble(pDX, m_scale, 0, kMostScale);
  DDX_Text(pDX, kAngle, m_angle);
  DDV_MinMaxDouble(pDX, m_angle, -kMostAngle, kMostAngle);
}

const DialogTemplate CSetYdColor::kTemplate{
    118,
    L"设置用地填充线条图案",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kNewRow, 60, 16}},
        {IDOK, ControlKind::Button, L"保存(&S)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
        {kDefaults, ControlKind::Button, L"缺省值", 0, {}, {LayoutHint::kSameRow}},
    }};

const MessageMap& CSetYdColor::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kDefaults, &CSetYdColor::OnDefaults),
      onEvent(Event::DblClick, kList, &CSetYdColor::OnEditRow),
  };
  return map;
}

BOOL CSetYdColor::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // list_ must be bound to its control before the calls below use it; the class has no
  // DoDataExchange of its own to do so.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  // The one icon gets index 0, the image number that fillRows gives to its items.
  icons_.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
  icons_.Add(M_GetPxaIcon());
  list_.SetImageList(&icons_, LVSIL_SMALL);
  list_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  list_.DeleteAllItems();
  makeColumns();
  HatchRows rows;
  // The result is not looked at: without a file the list opens empty, and a damaged file shows the
  // rows before the damage.
  readHatchTableFile(rows);
  fillRows(rows);
  return CDialog::OnInitDialog();
}

void CSetYdColor::makeColumns() {
  // Widths follow the list's font: with a "1" 7 pixels wide, 14 characters make 14 × 7 + 15 = 113
  // pixels.
  const int one = list_.GetStringWidth(L"1");
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    list_.InsertColumn(i, kColumns[i].head, LVCFMT_LEFT, kColumns[i].chars * one + 15);
}

void CSetYdColor::fillRows(const HatchRows& rows) {
  list_.DeleteAllItems();
  for (const HatchRow& row : rows) {
    const int at = list_.InsertItem(list_.GetItemCount(), row.code, 0);
    list_.SetItemText(at, 1, row.pattern);
    list_.SetItemText(at, 2, row.scale);
    list_.SetItemText(at, 3, row.angle);
  }
}

// The inverse of fillRows. The list's order is kept, which matters when a code occurs twice, since
// findHatchRow takes the later row.
HatchRows CSetYdColor::listedRows() const {
  HatchRows rows;
  for (int i = 0; i < list_.GetItemCount(); ++i)
    rows.push_back({list_.GetItemText(i, 0), list_.GetItemText(i, 1), list_.GetItemText(i, 2),
                    list_.GetItemText(i, 3)});
  return rows;
}

void CSetYdColor::OnDefaults() { fillRows(defaultHatchRows()); }

// Outside any row the editor opens empty and changes nothing.
void CSetYdColor::OnEditRow(Notification& n) {
  const bool onRow = n.item >= 0 && n.item < list_.GetItemCount();
  CSetYdParm editor(this);
  if (onRow) {
    editor.m_code = list_.GetItemText(n.item, 0);
    editor.m_pattern = list_.GetItemText(n.item, 1);
    // Text that does not start with a number reads as 0.
    editor.m_scale = std::wcstod(list_.GetItemText(n.item, 2).GetString(), nullptr);
    editor.m_angle = std::wcstod(list_.GetItemText(n.item, 3).GetString(), nullptr);
  }
  ModuleResources resources;
  // The code is not copied back, so an edit cannot move a row to another code.
  if (editor.DoModal() != IDOK || !onRow) return;
  list_.SetItemText(n.item, 1, editor.m_pattern);
  // Rounded to two places like the built-in rows: 3.456 is listed, and later saved, as 3.46.
  list_.SetItemText(n.item, 2, shownNumber(editor.m_scale));
  list_.SetItemText(n.item, 3, shownNumber(editor.m_angle));
}

void CSetYdColor::OnOK() {
  CString why;
  if (!writeHatchTableFile(listedRows(), why)) {
    CString caption;
    GetWindowText(caption);
    M_ReportFailureBox(CString(L"无法保存") + kHatchTableFile + L"!", why, caption, MB_OK, this);
    return;
  }
  AfxMessageBox(L"已成功保存!", MB_OK | MB_ICONINFORMATION);
  CDialog::OnOK();
}

}  // namespace object
