/*
 * Runs a table editor over a grid whose row 0 and column 0 hold labels, so table cell (r, c) sits
 * at grid cell (r + 1, c + 1). The public record is copied into the grid when the dialog opens,
 * and the grid then holds the working state until OK writes it back; Cancel leaves counts, texts
 * and flags as the caller set them. Commands that change the grid's shape finish with refreshGrid,
 * because the labels go by position.
 */
#include "rgix/indexes/tables/dialogs/sheet_dlg.h"

#include "host/win/data_exchange.h"
#include "rgix/indexes/index_editor/index_defaults.h"
#include "rgix/indexes/tables/dialogs/small_dialogs.h"

namespace rgix {

const MenuTemplate CSheet::kMenu{
    131,
    {
        {0,
         L"文件(&F)",
         {{kSetSize, L"设置表格行数及列数"},
          {kImport, L"文件导入(&I)"},
          {kExport, L"文件导出(&O)"},
          {kExit, L"退出(&X)"}}},
        {0, L"表格(&G)", {{kInsertRow, L"插入行(&R)"}, {kInsertColumn, L"插入列(&C)"}}},
    }};

const DialogTemplate CSheet::kTemplate{130,
                                       L"表格编辑",
                                       {
                                           {IDC_STATIC, ControlKind::Static, L"表格标题："},
                                           {kTitle, ControlKind::Edit},
                                           {kFrame, ControlKind::Static},
                                           {kStatus, ControlKind::Static},
                                           {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
                                           {IDCANCEL, ControlKind::Button, L"取消"},
                                       },
                                       &kMenu};

CSheet::CSheet(CWnd* parent) : CDialog(kTemplate, parent) {}
CSheet::~CSheet() = default;

CString CSheet::columnLabel(int column) {
  // Column 28 gives index 27: the first letter is (27 - 26) / 26 = 0, A, and the second 27 % 26 =
  // 1, B.
  const int index = column - 1;
  CString letters;
  if (index >= 26) letters += wchar_t(L'A' + ((index - 26) / 26) % 26);
  letters += wchar_t(L'A' + index % 26);
  return L"  " + letters + L"  ";
}

BOOL CSheet::OnInitDialog() {
  BOOL shown = CDialog::OnInitDialog();
  if (!grid_) {
    CRect frame;
    GetDlgItem(kFrame)->GetWindowRect(&frame);
    grid_ = std::make_unique<CGridCtrl>();
    grid_->Create(frame, this, kGrid);
    grid_->SetEditable(TRUE);
    grid_->EnableDragAndDrop(TRUE);
    grid_->SetRowCount(rowCount + 1);
    grid_->SetColumnCount(colCount + 1);
    grid_->SetFixedRowCount(1);
    grid_->SetFixedColumnCount(1);
  }
  const int cells = rowCount * colCount;
  // Texts and flags are taken only when both arrays match the counts; otherwise the grid opens
  // blank. With 6 columns, the cell at r = 2, c = 3 is entry 2 * 6 + 3 = 15 and goes to grid cell
  // (3, 4).
  if (cells >= 1 && cellTexts.GetSize() == cells && cellFlags.GetSize() == cells)
    for (int r = 0; r < rowCount; ++r)
      for (int c = 0; c < colCount; ++c)
        setCell(r + 1, c + 1, cellTexts[r * colCount + c], cellFlags[r * colCount + c]);
  refreshGrid();
  return shown;
}

void CSheet::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kTitle, tableTitle); }

void CSheet::OnOK() {
  if (!grid_) return;
  // The label row and column are not counted in the record. The arrays are cleared because the
  // loop appends, row by row, in the order OnInitDialog reads.
  rowCount = grid_->GetRowCount() - 1;
  colCount = grid_->GetColumnCount() - 1;
  cellTexts.RemoveAll();
  cellFlags.RemoveAll();
  for (int r = 1; r <= rowCount; ++r)
    for (int c = 1; c <= colCount; ++c) {
      cellTexts.Add(grid_->GetItemText(r, c));
      cellFlags.Add(UINT(grid_->GetItemData(r, c)));
    }
  CDialog::OnOK();
}

const MessageMap& CSheet::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kSetSize, &CSheet::OnSetSize),
      onCommand(kImport, &CSheet::OnImport),
      onCommand(kExport, &CSheet::OnExport),
      onCommand(kExit, &CSheet::OnExit),
      onCommand(kInsertRow, &CSheet::OnInsertRow),
      onCommand(kInsertColumn, &CSheet::OnInsertColumn),
  };
  return map;
}

void CSheet::setCell(int row, int column, const CString& text, UINT flag) {
  GV_ITEM item;
  item.row = row;
  item.col = column;
  item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_STATE | GVIF_PARAM;
  item.strText = text;
  item.nFormat = kGridCellFormat;
  // Flag 1 makes the cell read-only; the flag also travels in lParam, from which OnOK reads it
  // back.
  item.nState = flag == 1 ? UINT(GVIS_READONLY) : 0u;
  item.lParam = LPARAM(flag);
  grid_->SetItem(&item);
}

void CSheet::refreshGrid() {
  for (int c = 1; c < grid_->GetColumnCount(); ++c) grid_->SetItemText(0, c, columnLabel(c));
  for (int r = 1; r < grid_->GetRowCount(); ++r) {
    CString number;
    number.Format(L"%d", r);
    grid_->SetItemText(r, 0, number);
  }
  grid_->AutoSize();
}

void CSheet::OnInsertRow() {
  const CCellID focus = grid_->GetFocusCell();
  // -1 appends the row at the end; it is used when no cell has the focus or the focus is on the
  // label row, so nothing is inserted above the labels.
  grid_->InsertRow(L"", focus.IsValid() && focus.row >= 1 ? focus.row : -1);
  refreshGrid();
}

void CSheet::OnInsertColumn() {
  const CCellID focus = grid_->GetFocusCell();
  grid_->InsertColumn(L"", DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                      focus.IsValid() && focus.col >= 1 ? focus.col : -1);
  refreshGrid();
}

void CSheet::OnSetSize() {
  CSheetGrid size(this);
  if (size.DoModal() != IDOK) return;
  grid_->SetRowCount(size.m_nRows + 1);
  grid_->SetColumnCount(size.m_nCols + 1);
  // Every table cell is blanked, so a new size drops the texts entered before.
  for (int r = 1; r < grid_->GetRowCount(); ++r)
    for (int c = 1; c < grid_->GetColumnCount(); ++c) grid_->SetItemText(r, c, L"");
  refreshGrid();
}

bool CSheet::fillGrid(const CStringArray& heads, const CStringArray& cells) {
  const int n = heads.GetSize();
  const int m = n == 0 ? 0 : cells.GetSize() / n;
  // The division rounds down, so this catches a partial row: 3 heads and 7 cells give m = 2, and 6
  // != 7. The grid is still untouched at this point.
  if (m * n != cells.GetSize()) return false;
  grid_->SetRowCount(m + 2);
  grid_->SetColumnCount(n + 1);
  int written = 0;
  for (int r = 0; r <= m; ++r)
    for (int c = 0; c < n; ++c, ++written) {
      const CString& text = r == 0 ? heads[c] : cells[(r - 1) * n + c];
      setCell(r + 1, c + 1, text.IsEmpty() ? CString(L" ") : text, 0);
    }
  refreshGrid();
  // No heads and no cells pass the check above but write nothing, which counts as failure.
  return written > 0;
}

void CSheet::gridTable(CStringArray& heads, CStringArray& cells) const {
  // The loop appends, so both arrays must arrive empty.
  for (int r = 1; r < grid_->GetRowCount(); ++r)
    for (int c = 1; c < grid_->GetColumnCount(); ++c)
      (r == 1 ? heads : cells).Add(grid_->GetItemText(r, c));
}

}  // namespace rgix
