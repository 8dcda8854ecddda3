// What the table windows do with their grid: make it from heads and cells, number its rows, and
// draw it into the drawing as a table that the planner places.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "plandb/helpers/export.h"

namespace plandb {

// The grid's control number in every table window.
inline constexpr int kListGridId = 100;
// Texts in one line, cut with an ellipsis at the end: the heads centred, the cells right-aligned
// or, as some windows show them, centred.
inline constexpr UINT kListHeadFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
inline constexpr UINT kListCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
inline constexpr UINT kCentredCellFormat = kListHeadFormat;

// Makes the grid in the dialog over the place of its control `frame`, from the heads (row 0) and
// the cells (one row per whole set of heads.size() cells; cells past the last full row are left
// out), one fixed row and one fixed column, editable, fitted to its texts. Nothing when either
// list is empty or the grid exists.
PLANDB_API void CreateListGrid(CDialog& dialog, int frame, std::unique_ptr<CGridCtrl>& grid,
                               const CStringArray& heads, const CStringArray& cells,
                               UINT cellFormat = kListCellFormat);
// Writes each row's number into column 0, the total row's included, and fits the sizes.
PLANDB_API void RenumberRows(CGridCtrl& grid);
// A table of the grid's rows and columns at the position on the layer of "TX-GID": row heights
// 2h, column widths in proportion to the grid's (in blanks of its font at semi-bold), text
// height h (3.5 for the lists), style DIMST, middle centre. 1 and its id when appended.
PLANDB_API int MakeGridTable(const CGridCtrl& grid, const AcGePoint3d& position, AcDbObjectId& id,
                             double textHeight = 3.5);
// Hides the dialog, makes the table at the origin and drags it into place (a cancelled drag
// erases it), then shows the dialog again. Nothing without a grid.
PLANDB_API void drawGridTable(CAcUiDialog& dialog, const CGridCtrl* grid);

}  // namespace plandb
