/*
 * Shows the linked record as a grid under a heading row, one row for each field of the table.
 * OnInitDialog creates the grid over the template's frame first, then FillRecordGrid reads the
 * record by the members the caller has set, and the two edit fields get the database and the table
 * last. When no row matches the key, the grid keeps its initial size and stays without texts.
 */
#include "text/landscape/database_link/dialogs/edit_data.h"

#include <algorithm>
#include <iterator>

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registration.h"
#include "text/landscape/database_link/linked_record.h"

namespace text {
namespace {

constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
// The heading row is counted, so the empty grid offers six rows below it. A record that is found
// replaces this with its own count.
constexpr int kEmptyRows = 7;
// The grid frame's place in dialog units.
const CRect kFrameUnits{5, 48, 5 + 229, 48 + 99};

}  // namespace

const DialogTemplate CEditData::kTemplate{
    127,
    L"记录修改",
    {
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
        {kFrame, ControlKind::Picture, L""},
        {IDC_STATIC, ControlKind::Static, L"数据库名:"},
        {kDatabase, ControlKind::Edit},
        {kBrowse, ControlKind::Button, L".."},
        {IDC_STATIC, ControlKind::Static, L"表 格 名:"},
        {kTable, ControlKind::Edit},
        {IDC_STATIC, ControlKind::GroupBox, L""},
    }};

CEditData::CEditData() : CAcUiDialog(kTemplate) {}
CEditData::~CEditData() = default;

const MessageMap& CEditData::GetMessageMap() const {
  static const MessageMap map{onClicked(kBrowse, &CEditData::OnBrowse)};
  return map;
}

BOOL CEditData::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  createGrid();
  FillRecordGrid();
  SetDlgItemText(kDatabase, m_database);
  SetDlgItemText(kTable, m_table);
  return TRUE;
}

void CEditData::createGrid() {
  if (grid_) return;
  CWnd* frame = GetDlgItem(kFrame);
  // The frame is moved first because the grid takes its place from the frame's rectangle.
  frame->MoveWindow(M_DialogUnitsToPixels(kFrameUnits), FALSE);
  CRect place;
  frame->GetWindowRect(&place);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(place, this, kGrid);
  grid_->SetEditable(TRUE);
  grid_->EnableDragAndDrop(TRUE);
  grid_->SetRowCount(kEmptyRows);
  grid_->SetColumnCount(3);
  // Row 0 and column 0 are the fixed headings. The loop below therefore formats from 1 on;
  // FillRecordGrid formats the fixed cells too once it has texts for them.
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  for (int row = 1; row < kEmptyRows; ++row)
    for (int col = 1; col < 3; ++col) grid_->SetItemFormat(row, col, kCellFormat);
}

void CEditData::FillRecordGrid() {
  LinkedRecord record;
  ReadLinkedRecord(m_database, m_table, m_password, m_key, record);
  if (record.found()) {
    const int fields = int(record.names.GetSize());
    // Row 0 holds the headings, so field i stands in row i + 1 and the lookups below use row - 1.
    // A table of three columns makes four rows.
    grid_->SetRowCount(fields + 1);
    const CString heads[3] = {L"字段名称", L"数据值", L"数据类型"};
    for (int row = 0; row <= fields; ++row) {
      CString texts[3];
      if (row == 0) {
        std::copy(std::begin(heads), std::end(heads), texts);
      } else {
        texts[0] = record.names[row - 1];
        texts[1] = record.values[row - 1];
        texts[2].Format(L"%d", record.types[std::size_t(row - 1)]);
      }
      for (int col = 0; col < 3; ++col) {
        grid_->SetItemFormat(row, col, kCellFormat);
        grid_->SetItemText(row, col, texts[col]);
        // The flag is added to the state the cell already has. Only the type column gets it; the
        // value cells stay editable in the grid.
        if (col == 2) grid_->SetItemState(row, col, grid_->GetItemState(row, col) | GVIS_READONLY);
      }
    }
    grid_->AutoSizeRows();
  }
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  // Whole division: a frame 403 pixels wide gives columns of 100, 200 and 100 and leaves 3 pixels
  // over. The widths are set for the empty grid too.
  const int quarter = frame.Width() / 4;
  grid_->SetColumnWidth(0, quarter);
  grid_->SetColumnWidth(1, 2 * quarter);
  grid_->SetColumnWidth(2, quarter);
}

}  // namespace text
