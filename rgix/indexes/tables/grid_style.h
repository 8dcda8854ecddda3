// Whole-table restyling: the cells a range names, column letters, row heights from the texts,
// and old drafting tables turned into drawing tables.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbTable;

namespace rgix {

// Range modes: the whole table, one column, one row.
enum GridRange { kWholeTable = 0, kTableColumn = 1, kTableRow = 2 };

// The cells of a range mode and number, ends exclusive: a number beyond the last column or row
// takes the last one, a negative one the first. 1, or 0 for another range mode.
int CellRange(const AcDbTable* table, int rangeMode, int number, int& firstRow, int& endRow,
              int& firstColumn, int& endColumn);

// Column letters as a column number without regard to case ("A" 0, "B" 1, "BA" 26); false for
// an empty text or any character outside A to Z.
bool ColumnFromLetters(const CString& letters, int& column);

// Every row becomes twice the largest text height of its cells.
void FitTableRows(AcDbTable* table);

// Replaces the old drafting table by a drawing table on its layer, placed 3 text heights above
// its base point: 1, or 0 with the old table kept.
int ConvertOldSheet(AcDbObjectId sheetId);

}  // namespace rgix
