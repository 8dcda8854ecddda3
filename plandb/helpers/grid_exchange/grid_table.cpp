/*
 * Builds a table window's grid from two text lists and turns a grid's contents into an AcDbTable
 * in the drawing. CreateListGrid fills the caller's empty pointer, which then owns the grid.
 * drawGridTable runs MakeGridTable and the drag between BeginEditorCommand and
 * CompleteEditorCommand, passing the new table on by its id. The table's proportions come from the
 * grid's current column widths.
 */
#include "plandb/helpers/grid_exchange/grid_table.h"

#include "host/db/table.h"
#include "host/ed/ssget.h"
#include "host/win/text_extent.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace plandb {

void CreateListGrid(CDialog& dialog, int frame, std::unique_ptr<CGridCtrl>& grid,
                    const CStringArray& heads, const CStringArray& cells, UINT cellFormat) {
  if (heads.IsEmpty() || cells.IsEmpty() || grid) return;
  // Whole division drops an incomplete last row: 3 heads and 8 cells give 2 rows.
  const int columns = heads.GetSize(), rows = cells.GetSize() / columns;
  CRect place;
  if (CWnd* placeholder = dialog.GetDlgItem(frame)) {
    placeholder->GetWindowRect(&place);
    // The frame's rectangle is in screen coordinates, but a child window is placed in its parent's
    // client coordinates.
    dialog.ScreenToClient(&place);
  }
  grid = std::make_unique<CGridCtrl>();
  grid->Create(place, &dialog, kListGridId);
  grid->SetEditable(TRUE);
  grid->SetListMode(FALSE);
  grid->EnableDragAndDrop(TRUE);
  grid->SetRowCount(rows + 1);
  grid->SetColumnCount(columns);
  grid->SetFixedRowCount(1);
  grid->SetFixedColumnCount(1);
  for (int c = 0; c < columns; ++c) {
    grid->SetItemText(0, c, heads[c]);
    grid->SetItemFormat(0, c, kListHeadFormat);
  }
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < columns; ++c) {
      grid->SetItemText(r, c, cells[(r - 1) * columns + c]);
      grid->SetItemFormat(r, c, cellFormat);
    }
  grid->AutoSize();
}

void RenumberRows(CGridCtrl& grid) {
  for (int r = 1; r < grid.GetRowCount(); ++r) {
    CString number;
    number.Format(L"%d", r);
    grid.SetItemText(r, 0, number);
  }
  grid.AutoSize();
}

int MakeGridTable(const CGridCtrl& grid, const AcGePoint3d& position, AcDbObjectId& id,
                  double textHeight) {
  const int rows = grid.GetRowCount(), columns = grid.GetColumnCount();
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  // A column is as many blanks wide as the grid's column holds.
  const int blank = grid.GetTextExtent(L" ", FW_SEMIBOLD) + 2 * grid.GetDefCellMargin();
  auto table = std::make_unique<AcDbTable>();
  table->setPosition(position);
  table->setSize(rows, columns);
  table->setRowHeight(2 * textHeight);
  for (int c = 0; c < columns; ++c) {
    // A column 60 wide with a blank of 10 holds 6 blanks; at text height 3.5 that gives 6 * 2 *
    // 3.5 = 42 drawing units.
    double blanks = blank > 0 ? double(grid.GetColumnWidth(c)) / blank : 0;
    // Keeps a hidden column, or a blank that measures 0, from giving a column of no width.
    if (blanks == 0) blanks = 1;
    table->setColumnWidth(c, blanks * 2 * textHeight);
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      table->setTextHeight(r, c, textHeight);
      table->setTextStyle(r, c, style);
      table->setAlignment(r, c, AcDb::kMiddleCenter);
      table->setTextString(r, c, grid.GetItemText(r, c));
    }
  table->generateLayout();
  table->setLayer(layer.GetString());
  if (!M_Append(table.get(), id)) return 0;
  // Once appended, the table belongs to the database, so it is released and closed, not deleted;
  // on the failure path above the pointer still deletes it.
  table.release()->close();
  return 1;
}

void drawGridTable(CAcUiDialog& dialog, const CGridCtrl* grid) {
  if (!grid) return;
  dialog.BeginEditorCommand();
  AcDbObjectId id;
  if (MakeGridTable(*grid, AcGePoint3d::kOrigin, id)) {
    ads_name table, selection;
    acdbGetAdsName(table, id);
    // The null set name makes a new selection set with just this table, which has to be freed
    // after the drag.
    acedSSAdd(table, nullptr, selection);
    const ads_point base = {0, 0, 0};
    ads_point at;
    M_Drag(base, selection, at, 1);
    acedSSFree(selection);
  }
  // Reached also when no table was made, so the dialog comes back either way.
  dialog.CompleteEditorCommand();
}

}  // namespace plandb
