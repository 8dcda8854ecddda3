// Picking cells of the drawing's tables: the cell under the cursor is marked with a crossed
// rectangle and a click picks it, its row, its column, or a range between two clicks. Host tables
// and old drafting tables are both offered.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/acarray.h"
#include "plandb/entities/drafting/sheet.h"

class AcDbTable;

namespace rgix {

// Pick modes.
enum CellPick { kPickCell = 0, kPickRow = 1, kPickColumn = 2, kPickRange = 3 };

// The rectangles of a host table open for read: one per cell (mode 0, merged ranges whole from
// their first cell), per cell its row (1) or its column (2). 1 when one was added.
int GetTableCellRects(AcDbObjectId tableId, const AcDbTable* table, AcArray<GridData>& rects,
                      int mode);
// The same for every host table and old drafting table of the drawing, in drawing order.
int GetAllTableCellRects(AcArray<GridData>& rects, int mode);
// The rectangle and both its diagonals as temporary vectors.
void DrawCellMark(double left, double top, double right, double bottom, int color);

// Lets the user pick cells in the mode. 1 after a pick, with the table and the cells picked row
// by row (empty when no cell was marked) and the spans between the first and the last; 0 when
// the drawing has no table or nothing was picked.
int PickTableCells(AcDbObjectId& tableId, std::vector<int>& rows, std::vector<int>& columns,
                   int& rowSpan, int& columnSpan, int mode);

}  // namespace rgix
