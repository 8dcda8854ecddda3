/*
 * Edits the standard layer table in memory and shows it in a list whose row numbers match the
 * table's. On opening, the file is read, the land-use rows are added, and the result is sorted and
 * shown. Each later change goes to the table and the list together, or replaces the table and
 * refills the list. The file is written on OK, so Cancel drops the edits, imported rows among
 * them. The result of the opening read is kept to decide whether OK must ask first.
 */
#include "layer/layers/dialogs/set_lay_prm.h"

#include "host/win/data_exchange.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "layer/layers/dialogs/add_lay_prm.h"
#include "layer/layers/dialogs/list_columns.h"
#include "layer/layers/layer_excel.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/parameter_file.h"

namespace layer {
namespace {

// Must match the place of the colour in kColumns, since both the cell's text and its fill use it.
constexpr int kColourColumn = 2;

constexpr ListColumn kColumns[] = {{L"ID", 8}, {L"图层名", 16}, {L"颜色", 12}, {L"线型", 12}};

}  // namespace

const MenuTemplate CSetLayPrm::kMenu{114,
                                     {{0,
                                       L"文件(&F)",
                                       {{kAddRow, L"添加(&A)"},
                                        {kModifyRow, L"更改(&C)"},
                                        {kDeleteRow, L"删除(&D)"},
                                        {},
                                        {kExcelInput, L"Excel输入(&I)"},
                                        {kExcelOutput, L"Excel输出(&O)"}}},
                                      {0, L"帮助(&H)", {{kHelp, L"帮助(&H)"}}}}};

// Single selection fits current_, which holds one row for the change and delete commands.
const DialogTemplate CSetLayPrm::kTemplate{
    114,
    L"设置图层",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kAuto, 60, 16}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    }};

BOOL CSetLayPrm::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  insertListColumns(list_, kColumns, L"a");
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);
  LoadLayerTable();
  // Land-use rows are added before sorting so that they take their places by key, and the list is
  // filled last so that its rows follow the final order.
  AddLandUseRows();
  SortRows();
  FillList();
  return CDialog::OnInitDialog();
}

// A damaged file is told: the editor shows the rows before the damage, and OK asks first.
void CSetLayPrm::LoadLayerTable() {
  read_ = loadLayerTable(table_);
  plandb::tellDamage(read_);
}

void CSetLayPrm::FillList() {
  // The table is held as parallel arrays, and reading one row from all of them is valid only when
  // their lengths agree. Otherwise the list is left as it was.
  if (!table_.consistent()) return;
  list_.DeleteAllItems();
  for (int row = 0; row < table_.size(); ++row) {
    list_.InsertItem(row, table_.keys[row]);
    showRow(row);
  }
}

// The list must already have the row, because this sets cells and inserts nothing.
void CSetLayPrm::showRow(int row) {
  list_.SetItemText(row, 0, table_.keys[row]);
  list_.SetItemText(row, 1, table_.names[row]);
  list_.SetItemText(row, kColourColumn, formatColourText(table_.colours[row]));
  list_.SetItemText(row, 3, table_.linetypes[row]);
  list_.SetCellColor(row, kColourColumn, colourCellRgb(table_.colours[row]));
}

const MessageMap& CSetLayPrm::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kAddRow, &CSetLayPrm::OnAddRow),
      onCommand(kModifyRow, &CSetLayPrm::OnModifyRow),
      onCommand(kDeleteRow, &CSetLayPrm::OnDeleteRow),
      onCommand(kExcelInput, &CSetLayPrm::OnExcelInput),
      onCommand(kExcelOutput, &CSetLayPrm::OnExcelOutput),
      onEvent(Event::DblClick, kList, &CSetLayPrm::OnModifyRow),
      onEvent(Event::RightClick, kList, &CSetLayPrm::OnRightClick),
      onEvent(Event::ItemChanged, kList, &CSetLayPrm::OnItemChanged),
  };
  return map;
}

// Remembers the row for the change and delete commands. Reloading the table does not reset it, so
// those commands check its range themselves.
void CSetLayPrm::OnItemChanged(Notification& n) { current_ = n.item; }

void CSetLayPrm::OnRightClick() {
  CMenu menu;
  menu.LoadMenu(kMenu);
  menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

// A key already in the table, in any case, is refused without a word.
void CSetLayPrm::OnAddRow() {
  if (!table_.consistent()) return;
  CAddLayPrm row(this);
  row.m_colour = kWhiteIndex;
  // The dialog edits its own copy, so Cancel or a key already present leaves both table and list
  // unchanged.
  if (row.DoModal() != IDOK || table_.findKey(row.m_key) >= 0) return;
  table_.add(row.m_key, row.m_name, row.m_colour, row.m_linetype);
  // The row is appended to the table first, so size() - 1 is its index: going from 10 rows to 11
  // puts it at row 10 in both. It is not sorted in here.
  list_.InsertItem(table_.size() - 1, row.m_key);
  showRow(table_.size() - 1);
}

// The key is not checked: a change may give the row the key of another.
void CSetLayPrm::OnModifyRow() {
  // The range test also covers an empty table, where size 0 rules out row 0.
  if (!table_.consistent() || current_ < 0 || current_ >= table_.size()) return;
  CAddLayPrm row(this);
  row.m_key = table_.keys[current_];
  row.m_name = table_.names[current_];
  row.m_colour = table_.colours[current_];
  row.m_linetype = table_.linetypes[current_];
  if (row.DoModal() != IDOK) return;
  table_.keys[current_] = row.m_key;
  table_.names[current_] = row.m_name;
  table_.colours[current_] = row.m_colour;
  table_.linetypes[current_] = row.m_linetype;
  showRow(current_);
}

void CSetLayPrm::OnDeleteRow() {
  // One index is deleted from both the table and the list, so their counts must agree first;
  // otherwise the two could lose different rows.
  if (!table_.consistent() || list_.GetItemCount() != table_.size()) return;
  if (current_ < 0 || current_ >= table_.size()) return;
  // All four arrays must lose the same index, or the remaining keys, names, colours and linetypes
  // would no longer belong together.
  table_.keys.RemoveAt(current_);
  table_.names.RemoveAt(current_);
  table_.colours.RemoveAt(current_);
  table_.linetypes.RemoveAt(current_);
  list_.DeleteItem(current_);
}

void CSetLayPrm::OnExcelOutput() {
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  CString why;
  // Writes the table as edited so far, including changes not yet saved to the layer file.
  if (writeLayerWorkbook(path, table_, why))
    AfxMessageBox(L"输出成功!");
  else
    M_ReportFailureBox(L"输出失败!", why, AfxGetAppName());
}

// The sheet is checked before the table is touched: a sheet without the four columns leaves the
// table as it was.
void CSetLayPrm::OnExcelInput() {
  CString path;
  if (!M_GetExcelInFileName(path)) return;
  // The sheet is read into a separate table, so the early returns below cannot leave table_ half
  // filled.
  LayerTable rows;
  CString why;
  switch (readLayerWorkbook(path, rows, why)) {
    case WorkbookRead::kNoSheet: return M_ReportFailure(L"", why);
    case WorkbookRead::kNotFourColumns:
      AfxMessageBox(L"表格的第一行须是ID、图层名、颜色、线型四列!");
      return;
    case WorkbookRead::kRead: break;
  }
  // Imported rows replace the whole table and are not merged with it. They are then sorted and the
  // list rebuilt, so that list and table rows match again.
  table_ = std::move(rows);
  SortRows();
  FillList();
}

// The table is written through a temporary file; when that fails, or the planner keeps a file
// opened damaged, the dialog stays open with the edits.
void CSetLayPrm::OnOK() {
  if (!plandb::confirmReplacing(read_, this)) return;
  CString why;
  // The whole table is saved, including the land-use rows added on opening.
  if (!saveLayerTable(layerFilePath(), table_, why)) {
    M_ReportFailureBox(L"图层设置文件" + layerFilePath() + L"未能写入: " + why, L"",
                       AfxGetAppName());
    return;
  }
  AfxMessageBox(L"退出CAD，重新进入才能生效!");
  EndDialog(IDOK);
}

}  // namespace layer
