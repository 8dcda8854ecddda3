// The symbol tables the purge dialog lists: their rows with the purge filter's mark, and the
// erasing of a row's record.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/database.h"

namespace text {

enum TableKind : int { kBlocks = 0, kDimStyles = 1, kTextStyles = 2, kLayers = 3, kLinetypes = 4 };

struct TableKindInfo {
  int radio;  // the dialog's radio button
  const wchar_t* caption;
  TableKind kind;
  AcDbObjectId (AcDbDatabase::*table)() const;
  const wchar_t* type;  // the text of the column "类型"
};
extern const TableKindInfo kTableKinds[5];
const TableKindInfo& tableKindInfo(int kind);

struct TableRow {
  CString name;
  bool purgeable;
};

// The records of the kind's table that are not erased, in table order, each marked when the
// purge filter passes it alone (never when `judge` is false). False when the table cannot be
// opened.
bool listTableRows(AcDbDatabase* db, int kind, bool judge, std::vector<TableRow>& rows);

// Erases the record of that name when the purge filter passes it now; false when it is not found,
// still in use, or cannot be opened or erased.
bool eraseUnusedRecord(AcDbDatabase* db, int kind, const CString& name);

}  // namespace text
