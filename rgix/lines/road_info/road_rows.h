// The road information table: its column heads and its rows (read and ordered by the enabler's
// road rows) as they go to a workbook and to the cells of a Word table.
#pragma once

#include <vector>

#include "host/db/object.h"
#include "host/office/table_file.h"
#include "host/win/arrays.h"
#include "plandb/helpers/road_rows.h"

namespace rgix {

// The column heads in column order.
extern const wchar_t* const kRoadColumnHeads[kRoadColumns];

// The column heads and the rows typed for a workbook: 序号 a whole number, the length and both
// widths numbers (empty cells empty), the other texts as they are (an empty one a single
// space). False, saying which, when a number cell holds no number.
bool M_RoadTableRows(const std::vector<CStringArray>& rows, CStringArray& columns,
                     std::vector<TableRow>& typed, CString& why);

// The Word table's cells: row i + 2, column j + 1 and the text of every cell.
void M_RoadWordCells(const std::vector<CStringArray>& rows, std::vector<int>& tableRows,
                     std::vector<int>& tableColumns, CStringArray& texts);

}  // namespace rgix
