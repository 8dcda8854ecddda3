/*
 * Shows one building's floor heights in a grid and writes them back when the dialog is confirmed.
 * The table is read once in OnInitDialog; file input is given only the grid, and the building is
 * written from OnOK alone, so cancelling leaves its heights as they were.
 */
#include "building/lists/dialogs/list_flor_dlg.h"

#include "building/lists/building_rows.h"
#include "plandb/helpers/grid_exchange/grid_exchange.h"
#include "plandb/helpers/grid_exchange/grid_table.h"
#include "plandb/helpers/registration.h"

namespace building {

const DialogTemplate CListFlorDlg::kTemplate{
    1205,
    L"层高列表修改",
    {
        {kGridPlaceholder, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 60, 20}},
        {kFileOut, ControlKind::Button, L"文件输出", 0, {}, {LayoutHint::kNewRow}},
        {kFileIn, ControlKind::Button, L"文件输入", 0, {}, {LayoutHint::kSameRow}},
        {kDrawTable, ControlKind::Button, L"图中绘制", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CListFlorDlg::CListFlorDlg(CWnd* parent) : CAcUiDialog(kTemplate, parent) {}
CListFlorDlg::~CListFlorDlg() = default;

BOOL CListFlorDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // A building that does not open, or has no floors, gets no grid.
  CStringArray heads, cells;
  if (floorListTable(m_building, heads, cells))
    plandb::CreateListGrid(*this, kGridPlaceholder, grid_, heads, cells);
  return TRUE;
}

BOOL CListFlorDlg::DestroyWindow() {
  // The grid is a child window, so it is destroyed while its parent still exists.
  grid_.reset();
  return CAcUiDialog::DestroyWindow();
}

const MessageMap& CListFlorDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kFileIn, &CListFlorDlg::OnFileIn),
      onClicked(kFileOut, &CListFlorDlg::OnFileOut),
      onClicked(kDrawTable, &CListFlorDlg::OnDrawTable),
  };
  return map;
}

// The heights are saved before the base call, because that call ends the dialog and the grid goes
// with it. Without a grid there is nothing to save and the dialog just closes.
void CListFlorDlg::OnOK() {
  if (grid_) SaveFloorHeights(*grid_, m_building);
  CAcUiDialog::OnOK();
}

void CListFlorDlg::OnFileIn() { plandb::GridFileIn(*this, grid_.get()); }

void CListFlorDlg::OnFileOut() { plandb::GridFileOut(*this, grid_.get()); }

void CListFlorDlg::OnDrawTable() { plandb::drawGridTable(*this, grid_.get()); }

}  // namespace building
