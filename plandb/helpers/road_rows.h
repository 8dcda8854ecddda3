// A road information line as a row of the road table: its ten cells read from the line, and the
// order of rows by road class. The regulatory module's road table and the drawing review share it.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

constexpr int kRoadColumns = 10;

// A road line's ten cells: cell 0 empty, the length in kilometres "%.2f" in cell 5 (empty when
// it cannot be had), the extended-data texts in the others (empty when missing). False when
// the object does not open as a curve.
PLANDB_API bool M_ReadRoadRow(AcDbObjectId id, CStringArray& cells);

// The road class's rank digit "1" to "8" (ignoring case), else the text itself.
PLANDB_API CString M_RoadClassKey(const CString& roadClass);
// Compares two class texts as the table orders them: ranked classes in rank order, digits
// before other texts, ignoring case.
PLANDB_API int M_CompareRoadClass(const CString& a, const CString& b);
// Sorts rows of ten cells by class (stable) and numbers them from 1 in cell 0.
PLANDB_API void M_SortRoadRows(std::vector<CStringArray>& rows);
