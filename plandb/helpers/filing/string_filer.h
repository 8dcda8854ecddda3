// The string items that the custom classes file through a DWG filer.
#pragma once

#include "host/base/cstring.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;

// Writes the string as one string item (an empty string as an empty text).
PLANDB_API void M_WriteStr(AcDbDwgFiler* filer, CString text);
// Reads one string item into `text`; the filer keeps the status of a failed read.
PLANDB_API void M_ReadStr(AcDbDwgFiler* filer, CString& text);
