// What both list dialogs do with their grid: make it from heads and cells, number its rows, and
// draw it into the drawing as a table that the planner places.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace building {

// The grid's control number and the placeholder whose place it takes.
inline constexpr int kGridId = 100, kGridPlaceholder = 1026;

// Makes the grid in the dialog from the heads (row 0, centred) and the cells (rows below,
// right-aligned), fitted to its texts. Nothing when either list is empty or the grid exists.
void CreateListGrid(CDialog& dialog, std::unique_ptr<CGridCtrl>& grid, const CStringArray& heads,
                    const CStringArray& cells);
// Writes each row's number into column 0, the total row's included, and fits the sizes.
void RenumberRows(CGridCtrl& grid);
// A table of the grid's rows and columns at the position on the layer of "TX-GID": row heights
// 2h, column widths in proportion to the grid's (in blanks of its font at semi-bold), text
// height h (3.5 for the lists), style DIMST, middle centre. 1 and its id when appended.
int MakeGridTable(const CGridCtrl& grid, const AcGePoint3d& position, AcDbObjectId& id,
                  double textHeight = 3.5);
// Hides the dialog, makes the table at the origin and drags it into place (a cancelled drag
// erases it), then shows the dialog again.
void drawGridTable(CAcUiDialog& dialog, const CGridCtrl* grid);

}  // namespace building
