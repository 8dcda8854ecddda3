/*
 * Edits the table of public-building query parameters as a list of rows with four texts. Opening
 * reads the file into the list control, which from then on is the working copy: the menu commands
 * change its rows, and OK collects them and writes the whole file. selected_ carries the row of
 * the last item change to Edit, Delete and Copy, and read_ keeps the result of the opening read
 * until OK asks about it. ADDSCHOOL works on its own copy of one row, so a cancelled edit leaves
 * the list as it was.
 */
#include "rgix/parcels/facilities/dialogs/set_school.h"

#include "host/win/data_exchange.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "rgix/common/data_folder.h"

namespace rgix {

const DialogTemplate ADDSCHOOL::kTemplate{
    129,
    L"添加公建信息",
    {
        {IDC_STATIC, ControlKind::Static, L"公建名称:"},
        {kName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 24}},
        {IDC_STATIC, ControlKind::Static, L"查询规模:", 0, {}, {LayoutHint::kNewRow}},
        {kScale, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 24}},
        {IDC_STATIC, ControlKind::Static, L"用地面积:", 0, {}, {LayoutHint::kNewRow}},
        {kArea, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 18}},
        {IDC_STATIC, ControlKind::Static, L"(平米)", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"规范内容:", 0, {}, {LayoutHint::kNewRow}},
        {kNote, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kNewRow, 40, 4}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// Carries the texts both ways, depending on the direction in pDX. The index in m_row must stay the
// same as the list column that shows the text.
void ADDSCHOOL::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kName, m_row[0]);
  DDX_Text(pDX, kScale, m_row[1]);
  DDX_Text(pDX, kArea, m_row[2]);
  DDX_Text(pDX, kNote, m_row[3]);
}

namespace {

const MenuTemplate kSchoolMenu{127,
                               {{0,
                                 L"文件",
                                 {{CSetSchool::kAdd, L"添加(&A)"},
                                  {CSetSchool::kEdit, L"编辑(&E)"},
                                  {CSetSchool::kDelete, L"删除(&D)"},
                                  {CSetSchool::kCopy, L"复制(&C)"},
                                  {CSetSchool::kPaste, L"粘贴(&P)"}}}}};

// The list's headings and widths in units of the width of one "龙".
struct Column {
  const wchar_t* heading;
  int units;
};
// Column i shows element i of a SchoolRow, so the order here is fixed by the row. With a "龙" 12
// pixels wide the first column gets 8 * 12 + 15 = 111 pixels.
constexpr Column kColumns[] = {{L"公建名称", 8}, {L"规模", 8}, {L"最小用地面积", 7}, {L"说明", 15}};

}  // namespace

const DialogTemplate CSetSchool::kTemplate{
    137,
    L"设置公建查询参数",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 80, 16}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// Menu commands and list notifications share one map because the popup menu is tracked with this
// dialog as its owner and so sends its commands here.
const MessageMap& CSetSchool::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::RightClick, kList, &CSetSchool::OnContextMenu),
      onEvent(Event::DblClick, kList, &CSetSchool::OnDoubleClick),
      onEvent(Event::ItemChanged, kList, &CSetSchool::OnItemChanged),
      onCommand(kAdd, &CSetSchool::OnAdd),
      onCommand(kEdit, &CSetSchool::OnEdit),
      onCommand(kDelete, &CSetSchool::OnDelete),
      onCommand(kCopy, &CSetSchool::OnCopy),
      onCommand(kPaste, &CSetSchool::OnPaste),
  };
  return map;
}

BOOL CSetSchool::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  list_.DeleteAllItems();
  // Deletes the first column until that fails, since the columns behind it move up to index 0.
  while (list_.DeleteColumn(0)) {}
  const int unit = list_.GetStringWidth(L"龙");
  for (int i = 0; i < 4; ++i)
    list_.InsertColumn(i, kColumns[i].heading, LVCFMT_LEFT, kColumns[i].units * unit + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  CString path;
  std::vector<SchoolRow> rows;
  if (M_GetDataFilePath(plandb::kSchoolList, path)) read_ = plandb::readSchoolList(path, rows);
  plandb::tellDamage(read_);
  // The rows that could be read are shown even after a damage message.
  for (const SchoolRow& row : rows) appendRow(row);
  return CDialog::OnInitDialog();
}

void CSetSchool::appendRow(const SchoolRow& row) {
  // Column 0 is the item itself, so inserting it creates the row that the other three texts are
  // then stored in.
  const int at = list_.InsertItem(list_.GetItemCount(), row[0]);
  for (int column = 1; column < 4; ++column) list_.SetItemText(at, column, row[column]);
}

void CSetSchool::setRow(int row, const SchoolRow& values) {
  for (int column = 0; column < 4; ++column) list_.SetItemText(row, column, values[column]);
}

SchoolRow CSetSchool::rowAt(int row) const {
  SchoolRow values;
  for (int column = 0; column < 4; ++column) values[column] = list_.GetItemText(row, column);
  return values;
}

void CSetSchool::OnContextMenu() {
  CMenu menu;
  menu.LoadMenu(kSchoolMenu);
  CMenu* popup = menu.GetSubMenu(0);
  if (popup) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

void CSetSchool::OnAdd() {
  ADDSCHOOL dialog;
  if (dialog.DoModal() == IDOK) appendRow(dialog.m_row);
}

// Edits a row in ADDSCHOOL; a row that does not exist starts it empty and changes nothing.
void CSetSchool::editRow(int row) {
  ADDSCHOOL dialog;
  const bool exists = row >= 0 && row < list_.GetItemCount();
  if (exists) dialog.m_row = rowAt(row);
  if (dialog.DoModal() == IDOK && exists) setRow(row, dialog.m_row);
}

void CSetSchool::OnEdit() {
  if (selected_ >= 0) editRow(selected_);
}

void CSetSchool::OnDoubleClick(Notification& n) { editRow(n.item); }

void CSetSchool::OnItemChanged(Notification& n) { selected_ = n.item; }

void CSetSchool::OnDelete() {
  if (selected_ < 0) return;
  list_.DeleteItem(selected_);
  // Set after DeleteItem, so that a change notified during the deletion cannot leave an index
  // behind. With -1, Edit, Delete and Copy do nothing until another item change arrives.
  selected_ = -1;
}

void CSetSchool::OnCopy() {
  // Keeps the texts and not the row number, so Paste still gives the copied values after the
  // source row has been edited or deleted.
  if (selected_ >= 0) clipboard_ = rowAt(selected_);
}

void CSetSchool::OnPaste() { appendRow(clipboard_); }

// A file opened damaged is replaced only when the planner says so.
void CSetSchool::OnOK() {
  if (!plandb::confirmReplacing(read_, this)) return;
  std::vector<SchoolRow> rows;
  for (int row = 0; row < list_.GetItemCount(); ++row) rows.push_back(rowAt(row));
  // Starts with the reason for having no path; it is replaced below when a path was found and the
  // writing itself failed.
  CString path, why = M_NoDataFolderReason(plandb::kSchoolList);
  std::wstring reason;
  const bool written = M_GetDataFilePath(plandb::kSchoolList, path) &&
                       plandb::writeSchoolList(path, rows, &reason);
  if (!written) {
    if (!path.IsEmpty()) why = M_FileReason(path, reason.c_str());
    M_ReportFailureBox(L"无法保存公建查询参数文件" + path + L"!", why, L"设置公建查询参数", MB_OK,
                       this);
    // The dialog stays open with its rows, so the planner can try OK again without losing the
    // edits.
    return;
  }
  EndDialog(IDOK);
}

}  // namespace rgix
