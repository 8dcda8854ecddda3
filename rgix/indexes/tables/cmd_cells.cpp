// The cell commands: a picked cell shown in the cell dialog, and the old drafting tables' cells
// edited, merged and unmerged, their rows and columns inserted and deleted.
#include <vector>

#include "host/db/opened.h"
#include "host/db/table.h"
#include "plandb/entities/drafting/sheet.h"
#include "rgix/indexes/tables/cell_picker.h"
#include "rgix/indexes/tables/dialogs/sing_grid_dlg.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace rgix {
namespace {

// The cells a pick gave.
struct PickedCells {
  AcDbObjectId tableId;
  // Parallel lists: entry i of both names one cell.
  std::vector<int> rows, columns;
  int rowSpan = 0, columnSpan = 0;

  explicit PickedCells(int mode) {
    // A pick can succeed without a marked cell, so callers test the rows, which are empty in both
    // cases, before they use index 0.
    if (!PickTableCells(tableId, rows, columns, rowSpan, columnSpan, mode)) rows.clear();
  }
  bool any() const { return !rows.empty(); }
};

// The old drafting table picked, open for write, or null for anything else.
Opened<AcdbPxaSheet> pickedSheet(const PickedCells& picked) {
  if (!picked.any()) return nullptr;
  return Opened<AcdbPxaSheet>(picked.tableId, AcDb::kForWrite);
}

// Writes just the properties whose switch is set in the dialog, so the others keep their different
// values across a range.
void applyDialog(AcdbPxaSheet* sheet, const CSingGrid& dialog, int row, int column) {
  if (dialog.m_bText) sheet->setGridText(row, column, dialog.m_strText);
  if (dialog.m_bHeight) sheet->setGridTxthgt(row, column, dialog.m_dHeight);
  if (dialog.m_bStyle) sheet->setGridStyle(row, column, dialog.m_strStyle);
  if (dialog.m_bColor)
    sheet->setGridColor(row, column, static_cast<unsigned long>(dialog.m_nColor));
  if (dialog.m_bAlign)
    sheet->setGridAlign(row, column, static_cast<unsigned char>(dialog.m_nAlign));
  if (dialog.m_bRightLine) sheet->setGridShowrline(row, column, dialog.m_nRightLine);
  if (dialog.m_bBottomLine) sheet->setGridShowbline(row, column, dialog.m_nBottomLine);
}

// Row (kind 1) or column (kind 0) insertion before (op 0), after (1) or deletion (2).
void rowOrColumn(int kind, int op) {
  const PickedCells picked(kind == 1 ? kPickRow : kPickColumn);
  Opened<AcdbPxaSheet> sheet = pickedSheet(picked);
  if (!sheet) return;
  // A row pick repeats its row in each entry and a column pick its column, so the first entry is
  // enough.
  sheet->RowCols_InsDel(kind == 1 ? picked.rows[0] : picked.columns[0], kind, op);
  sheet->recordGraphicsModified();
}

}  // namespace

void ChgSingleGrid() {
  const PickedCells picked(kPickCell);
  if (!picked.any()) return;
  // An old drafting table does not open as a host table, so a pick there ends without a dialog.
  Opened<AcDbTable> table(picked.tableId, AcDb::kForWrite);
  if (!table) return;
  CSingGrid dialog;
  dialog.m_strText = table->textString(picked.rows[0], picked.columns[0]).c_str();
  dialog.DoModal();
}

void MultGridEidt() {
  const PickedCells picked(kPickRange);
  Opened<AcdbPxaSheet> sheet = pickedSheet(picked);
  if (!sheet) return;
  CSingGrid dialog;
  dialog.m_bSkipInit = true;
  // Nothing has been written to the sheet yet, so a cancel leaves it as it was.
  if (dialog.DoModal() != IDOK) return;
  for (size_t i = 0; i < picked.rows.size(); ++i)
    applyDialog(sheet.get(), dialog, picked.rows[i], picked.columns[i]);
}

// The first listed cell is the top left one in whatever order the range was clicked. It stays
// visible and carries the spans, while the others are hidden. For rows 1 to 2 and columns 1 to 3
// five cells are hidden, and cell (1,1) gets a row span of 1 and a column span of 2.
void MergeGrid() {
  const PickedCells picked(kPickRange);
  Opened<AcdbPxaSheet> sheet = pickedSheet(picked);
  if (!sheet) return;
  for (size_t i = 1; i < picked.rows.size(); ++i)
    sheet->setGridVisible(picked.rows[i], picked.columns[i], 0);
  sheet->setMergRows(picked.rows[0], picked.columns[0], static_cast<unsigned char>(picked.rowSpan));
  sheet->setMergCols(picked.rows[0], picked.columns[0],
                     static_cast<unsigned char>(picked.columnSpan));
}

// Undoes a merge from its first cell, where the spans are stored. They must be read before they
// are set to 0, as they tell which cells to show again.
void UnMergeGrid() {
  const PickedCells picked(kPickCell);
  Opened<AcdbPxaSheet> sheet = pickedSheet(picked);
  if (!sheet) return;
  const int row = picked.rows[0], column = picked.columns[0];
  unsigned char rows = 0, columns = 0;
  sheet->getMergRows(row, column, rows);
  sheet->getMergCols(row, column, columns);
  // The spans leave out the first row and column, hence the inclusive bounds: spans 1 and 2 show 2
  // × 3 cells. An unmerged cell has spans of 0 and just shows itself.
  for (int i = 0; i <= rows; ++i)
    for (int j = 0; j <= columns; ++j) sheet->setGridVisible(row + i, column + j, 1);
  sheet->setMergRows(row, column, 0);
  sheet->setMergCols(row, column, 0);
}

// The first argument chooses row (1) or column (0), the second before (0), after (1) or delete
// (2).
void GridRowInsFt() { rowOrColumn(1, 0); }
void GridRowInsBk() { rowOrColumn(1, 1); }
void GridRowDel() { rowOrColumn(1, 2); }
void GridColInsFt() { rowOrColumn(0, 0); }
void GridColInsBk() { rowOrColumn(0, 1); }
void GridColDel() { rowOrColumn(0, 2); }

}  // namespace rgix
