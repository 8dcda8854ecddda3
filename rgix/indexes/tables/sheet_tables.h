// Drawing tables: the host's table entity drawn from a table of texts, read into and written
// back from the table editor's record, and its columns fitted to their texts. A drawing table
// lies on the standard layer "TX-GID", its body cells in style DIMST, its title (row 0, merged
// across every column) in DIMHT, every row twice the text height, every cell centred.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

class AcDbTable;

namespace rgix {

// Sets every column's width to 1.2 times the widest plain text of its cells in rows `startRow`
// and below (merged cells not counted), at most 1.2 × limit; a column measured 0 wide keeps its
// width. The table is open for write. Returns 1.
int FitTableColumns(int startRow, AcDbTable* table, double limit);

// The editor's record of a table: its body rows and columns, their texts row by row (plain
// text), one flag per cell (0 text, 1 a cell that is not text, never written back), and the
// title ("" for none). 1 when a cell was listed.
int ReadTableToSheet(AcDbObjectId tableId, int& rowCount, int& colCount, CString& tableTitle,
                     CStringArray& cellTexts, CUIntArray& cellFlags);
// Writes the record back; without a change of size the cells keep their heights, styles and
// alignments. 1 when a text cell was written.
int WriteSheetToTable(AcDbObjectId tableId, int rowCount, int colCount, const CString& tableTitle,
                      const CStringArray& cellTexts, const CUIntArray& cellFlags);

// Makes a drawing table at its top-left corner `at` from the record (empty texts as " ") and
// appends it to the current space: 1 with its id, or 0 with nothing drawn.
int DrawSheetTable(const AcGePoint3d& at, int rowCount, int colCount, const CString& tableTitle,
                   const CStringArray& cellTexts, AcDbObjectId& tableId);

}  // namespace rgix
