/*
 * Edits the columns of a field-set file in a list of captions and field numbers, with a second
 * dialog for a single column. The file is read when the editor opens, changes then live only in
 * the list control, and OK writes them back, so Cancel drops them all. The field number is the
 * position of the field in the combo box, which is filled in the order of m_fields. Menu commands
 * act on the row kept in m_nCur.
 */
#include "rgix/indexes/reports/dialogs/field_set_dlg.h"

#include <cwchar>
#include <utility>

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "rgix/common/parcel_table_heads.h"
#include "rgix/indexes/reports/field_sets.h"

namespace rgix {
namespace {

// These are the column indexes of the list control, so the columns must be inserted in this order.
enum Column { kCaption = 0, kNumber = 1 };

CString decimal(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

}  // namespace

// The combo box is a pure drop-down list without a sort style: the user can't type a field, and an
// item's position stays equal to its index in m_fields, which is what gets stored.
const DialogTemplate CAddparmDlg::kTemplate{
    1157,
    L"表头字段设置",
    {
        {IDC_STATIC, ControlKind::Static, L"字段名称:"},
        {kName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 24}},
        {IDC_STATIC, ControlKind::Static, L"选择字段:", 0, {}, {LayoutHint::kNewRow}},
        {kField, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 24}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CAddparmDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  // The control is attached ahead of the base call because the loop below already fills it.
  DDX_Control(&bind, kField, fields_);
  for (int i = 0; i < m_fields.GetSize(); ++i) fields_.AddString(m_fields[i]);
  CDialog::OnInitDialog();
  // The selection can be set only once the items exist. An index of -1, as for a new column,
  // leaves nothing selected.
  fields_.SetCurSel(m_nIndex);
  return TRUE;
}

void CAddparmDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kName, m_name); }

const MessageMap& CAddparmDlg::GetMessageMap() const {
  static const MessageMap map = {onEvent(Event::CloseUp, kField, &CAddparmDlg::OnCloseUp)};
  return map;
}

// Offers the chosen field's name as the caption, but only while the caption box is empty, so a
// text already typed is kept.
void CAddparmDlg::OnCloseUp() {
  const int chosen = fields_.GetCurSel();
  CString name;
  GetDlgItemText(kName, name);
  if (chosen < 0 || !name.IsEmpty()) return;
  CString field;
  fields_.GetLBText(chosen, field);
  SetDlgItemText(kName, field);
}

// Returning before EndDialog on an empty caption keeps the dialog open for another try.
void CAddparmDlg::OnOK() {
  UpdateData(TRUE);
  if (m_name.IsEmpty()) {
    AfxMessageBox(L"字段名称不能为空!");
    return;
  }
  m_nIndex = fields_.GetCurSel();
  EndDialog(IDOK);
}

// Single selection matches m_nCur, which can hold just one row.
const DialogTemplate CGetShareParmDlg::kTemplate{
    1156,
    L"参数设置",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kAuto, 40, 14}},
        {IDC_STATIC, ControlKind::Static, L"输入表名:", 0, {}, {LayoutHint::kNewRow}},
        {kTitle, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 30}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// The item ids are those the message map binds to the handlers, so a new entry needs both. The
// commands sit in a submenu because OnRightClick pops up submenu 0.
const MenuTemplate CGetShareParmDlg::kMenu{164,
                                           {{0,
                                             L"move",
                                             {{kAdd, L"添加(&A)"},
                                              {kModify, L"修改(&C)"},
                                              {kDelete, L"删除(&D)"},
                                              {kUp, L"上移(&U)"},
                                              {kDown, L"下移(&D)"}}}}};

BOOL CGetShareParmDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  SetWindowText(m_strLabel);
  list_.DeleteAllItems();
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  const int letter = list_.GetStringWidth(L"a");
  // Widths follow the font: with a letter 7 pixels wide this column gets 18 * 7 + 15 = 141 pixels
  // and the next 15 * 7 + 15 = 120.
  list_.InsertColumn(kCaption, L"名称", LVCFMT_LEFT, 18 * letter + 15);
  list_.InsertColumn(kNumber, L"ID", LVCFMT_LEFT, 15 * letter + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                         LVS_EX_HEADERDRAGDROP);
  CStringArray pairs;
  // Reading comes before the base call at the end, which carries m_title into its edit box through
  // DoDataExchange. If the file can't be read, the list starts empty.
  if (!m_strFile.IsEmpty() && M_ReadFieldSet(m_strFile, m_title, pairs))
    for (int p = 0; p + 1 < pairs.GetSize(); p += 2) {
      const int row = list_.InsertItem(list_.GetItemCount(), pairs[p]);
      list_.SetItemText(row, kNumber, pairs[p + 1]);
    }
  return CDialog::OnInitDialog();
}

void CGetShareParmDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kTitle, m_title); }

const MessageMap& CGetShareParmDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kList, &CGetShareParmDlg::OnItemChanged),
      onEvent(Event::RightClick, kList, &CGetShareParmDlg::OnRightClick),
      onEvent(Event::DblClick, kList, &CGetShareParmDlg::OnModify),
      onCommand(kAdd, &CGetShareParmDlg::OnAdd),
      onCommand(kModify, &CGetShareParmDlg::OnModify),
      onCommand(kDelete, &CGetShareParmDlg::OnDelete),
      onCommand(kUp, &CGetShareParmDlg::OnUp),
      onCommand(kDown, &CGetShareParmDlg::OnDown),
  };
  return map;
}

// Remembers the row of the latest change; the menu handlers check it against the row count before
// use.
void CGetShareParmDlg::OnItemChanged(Notification& n) { m_nCur = n.item; }

void CGetShareParmDlg::OnRightClick() {
  CMenu menu;
  menu.LoadMenu(kMenu);
  CMenu* move = menu.GetSubMenu(0);
  if (move) move->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

// The arguments change only on OK, so after Cancel the caller still has its old caption and field.
bool CGetShareParmDlg::editColumn(CString& caption, int& field) {
  CAddparmDlg column(this);
  column.m_fields.Copy(m_fields);
  column.m_name = caption;
  column.m_nIndex = field;
  if (column.DoModal() != IDOK) return false;
  caption = column.m_name;
  field = column.m_nIndex;
  return true;
}

void CGetShareParmDlg::OnAdd() {
  CString caption;
  int field = -1;
  if (!editColumn(caption, field)) return;
  // New columns go to the end; Up and Down then move them.
  const int row = list_.InsertItem(list_.GetItemCount(), caption);
  list_.SetItemText(row, kNumber, decimal(field));
}

void CGetShareParmDlg::OnModify() {
  if (m_nCur < 0 || m_nCur >= list_.GetItemCount()) return;
  CString caption = list_.GetItemText(m_nCur, kCaption);
  // The stored number goes straight to the combo box as its selection: "7" selects the item at
  // index 7, the eighth field.
  int field = std::wcstol(list_.GetItemText(m_nCur, kNumber).GetString(), nullptr, 10);
  if (!editColumn(caption, field)) return;
  list_.SetItemText(m_nCur, kCaption, caption);
  list_.SetItemText(m_nCur, kNumber, decimal(field));
}

void CGetShareParmDlg::OnDelete() {
  if (m_nCur < 0 || m_nCur >= list_.GetItemCount()) return;
  list_.DeleteItem(m_nCur);
  // Forgetting the row keeps a second Delete from removing the row that moved up into its place.
  m_nCur = -1;
}

// Exchanges the texts of both columns, not the rows themselves. The copy in first is needed
// because row a is overwritten before b is filled.
void CGetShareParmDlg::swapRows(int a, int b) {
  for (int column : {kCaption, kNumber}) {
    const CString first = list_.GetItemText(a, column);
    list_.SetItemText(a, column, list_.GetItemText(b, column));
    list_.SetItemText(b, column, first);
  }
}

void CGetShareParmDlg::OnUp() {
  // Row 0 has nothing above it, so the test starts at 1; with row 2 current, rows 1 and 2 are
  // exchanged.
  if (m_nCur >= 1 && m_nCur < list_.GetItemCount()) swapRows(m_nCur - 1, m_nCur);
}

void CGetShareParmDlg::OnDown() {
  // The last row is excluded since nothing follows it: of 4 rows, only 0 to 2 can move down.
  if (m_nCur >= 0 && m_nCur < list_.GetItemCount() - 1) swapRows(m_nCur, m_nCur + 1);
}

void CGetShareParmDlg::OnOK() {
  GetDlgItemText(kTitle, m_title);
  const int rows = list_.GetItemCount();
  // With an empty list nothing is written, and the file keeps its former title and columns.
  if (rows > 0 && !m_strFile.IsEmpty()) {
    CStringArray pairs;
    for (int row = 0; row < rows; ++row) {
      // Caption before number is the order in which M_ReadFieldSet hands the pairs back.
      pairs.Add(list_.GetItemText(row, kCaption));
      pairs.Add(list_.GetItemText(row, kNumber));
    }
    M_WriteFieldSet(m_strFile, m_title, pairs);
  }
  EndDialog(IDOK);
}

void M_OpenFieldSetDlg(CString fileName, CString label) {
  CGetShareParmDlg editor;
  editor.m_strFile = fileName;
  editor.m_strLabel = label;
  CUIntArray kinds;
  // The index in this list becomes the stored field number. It must be filled before DoModal,
  // because the column dialog copies it; the kinds are not used here.
  M_GetLandFieldHeads(editor.m_fields, kinds);
  editor.DoModal();
}

}  // namespace rgix
