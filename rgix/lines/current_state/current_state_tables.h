// Tables of current-state records: the population survey, the work units and the land with
// approved red lines, a row per record with its area in hectares and a totals row.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/office/table_file.h"
#include "host/win/arrays.h"

namespace rgix {

struct XzTable {
  CString layerKey;
  CString title;
  CStringArray headings;
  CStringArray types;  // "INT", "DOUBLE" or "TEXT" per heading
};

// The table of the kind; another kind keeps "HX-DWJ" with no title and no columns.
XzTable M_XzTableOf(int kind);
// A row per record that opens as a lightweight polyline (numbered by its place in the list,
// from 1), then the totals row; nothing without columns.
std::vector<CStringArray> M_XzTableRows(int kind, const AcDbObjectIdArray& records,
                                        const XzTable& table);
// The rows as typed values by column type: empty cells empty, numbers by their leading digits.
std::vector<TableRow> M_XzTypedRows(const std::vector<CStringArray>& rows, const XzTable& table);

}  // namespace rgix
