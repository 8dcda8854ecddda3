// The road information table: a road line's row, the order by road class, and the rows as they
// go to a workbook and to the cells of a Word table.
#pragma once

#include <vector>

#include "host/db/object.h"
#include "host/office/table_file.h"
#include "host/win/arrays.h"

namespace rgix {

constexpr int kRoadColumns = 10;

// The column heads in column order.
extern const wchar_t* const kRoadColumnHeads[kRoadColumns];

// A road line's ten cells: cell 0 empty, the length in kilometres "%.2f" in cell 5 (empty when
// it cannot be had), the extended-data texts in the others (empty when missing). False when
// the object does not open as a curve.
bool M_ReadRoadRow(AcDbObjectId id, CStringArray& cells);

// The road class's rank digit "1" to "8" (ignoring case), else the text itself.
CString M_RoadClassKey(const CString& roadClass);
// Compares two class texts as the table orders them: ranked classes in rank order, digits
// before other texts, ignoring case.
int M_CompareRoadClass(const CString& a, const CString& b);
// Sorts rows of ten cells by class (stable) and numbers them from 1 in cell 0.
void M_SortRoadRows(std::vector<CStringArray>& rows);

// The column heads and the rows typed for a workbook: 序号 a whole number, the length and both
// widths numbers (empty cells empty), the other texts as they are (an empty one a single
// space). False, saying which, when a number cell holds no number.
bool M_RoadTableRows(const std::vector<CStringArray>& rows, CStringArray& columns,
                     std::vector<TableRow>& typed, CString& why);

// The Word table's cells: row i + 2, column j + 1 and the text of every cell.
void M_RoadWordCells(const std::vector<CStringArray>& rows, std::vector<int>& tableRows,
                     std::vector<int>& tableColumns, CStringArray& texts);

}  // namespace rgix
