/*
 * Shows a snapshot of the chosen buildings in a grid that can be edited, exported, refilled from a
 * file or drawn. OnInitDialog builds the table once from m_buildings, so later changes to that
 * list do not show; from then on the handlers work on the grid alone. The record handlers do
 * nothing unless the grid exists and a cell below the heading row has the focus.
 */
#include "building/lists/dialogs/list_all_bud_dlg.h"

#include "building/lists/building_rows.h"
#include "plandb/helpers/grid_exchange/grid_exchange.h"
#include "plandb/helpers/grid_exchange/grid_table.h"
#include "plandb/helpers/registration.h"

namespace building {

namespace {

constexpr UINT kBuildingCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

}  // namespace

// The button ids tie the controls to the handlers in GetMessageMap; IDOK and IDCANCEL have no
// entry there and are left to the base class.
const DialogTemplate CListAllBudDlg::kTemplate{
    1206,
    L"建筑情况一览表",
    {
        {kGridPlaceholder, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 100, 20}},
        {kFileOut, ControlKind::Button, L"文件输出", 0, {}, {LayoutHint::kNewRow}},
        {kFileIn, ControlKind::Button, L"文件输入", 0, {}, {LayoutHint::kSameRow}},
        {kDrawTable, ControlKind::Button, L"图中绘制", 0, {}, {LayoutHint::kSameRow}},
        {kInsertRecord, ControlKind::Button, L"插入记录", 0, {}, {LayoutHint::kSameRow}},
        {kDeleteRecord, ControlKind::Button, L"删除记录", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CListAllBudDlg::CListAllBudDlg(CWnd* parent) : CAcUiDialog(kTemplate, parent) {}
CListAllBudDlg::~CListAllBudDlg() = default;

// The base call comes first, because the placeholder control must exist before the grid can take
// its place.
BOOL CListAllBudDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CStringArray heads, cells;
  buildingListTable(m_buildings, heads, cells);
  plandb::CreateListGrid(*this, kGridPlaceholder, grid_, heads, cells);
  return TRUE;
}

BOOL CListAllBudDlg::DestroyWindow() {
  // The grid is a window of the dialog's: it goes first.
  grid_.reset();
  return CAcUiDialog::DestroyWindow();
}

// The map is built on the first call and shared by all instances, so it must hold nothing that
// belongs to one dialog.
const MessageMap& CListAllBudDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kInsertRecord, &CListAllBudDlg::OnInsertRecord),
      onClicked(kDeleteRecord, &CListAllBudDlg::OnDeleteRecord),
      onClicked(kFileIn, &CListAllBudDlg::OnFileIn),
      onClicked(kFileOut, &CListAllBudDlg::OnFileOut),
      onClicked(kDrawTable, &CListAllBudDlg::OnDrawTable),
  };
  return map;
}

void CListAllBudDlg::OnInsertRecord() {
  // The focus cell is never in the heading row: the grid keeps its focus on cells it edits.
  if (!grid_ || grid_->GetFocusCell().row < 1 || !grid_->GetFocusCell().IsValid()) return;
  // The loop below fills the row whose index InsertRow returns, not the focus row it was asked
  // for.
  const int row = grid_->InsertRow(L" ", grid_->GetFocusCell().row);
  for (int c = 0; c < grid_->GetColumnCount(); ++c) {
    grid_->SetItemText(row, c, L" ");
    grid_->SetItemFormat(row, c, kBuildingCellFormat);
  }
  // An insertion shifts the rows beneath it, so the numbering is redone.
  plandb::RenumberRows(*grid_);
}

void CListAllBudDlg::OnDeleteRecord() {
  if (!grid_ || grid_->GetFocusCell().row < 1 || !grid_->GetFocusCell().IsValid()) return;
  grid_->DeleteRow(grid_->GetFocusCell().row);
  plandb::RenumberRows(*grid_);
}

void CListAllBudDlg::OnFileIn() { plandb::GridFileIn(*this, grid_.get()); }

void CListAllBudDlg::OnFileOut() { plandb::GridFileOut(*this, grid_.get()); }

void CListAllBudDlg::OnDrawTable() { plandb::drawGridTable(*this, grid_.get()); }

}  // namespace building
