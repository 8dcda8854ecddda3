// Drawing tables linked to a workbook's sheet through the drawing's data links.
#pragma once

#include <ctime>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace rgix {

// The link name of a local time: four bytes from it in lower-case hexadecimal, no leading zeros.
CString DataLinkName(const std::tm& local);

// Makes a workbook link ("path!sheet") named from the local clock, replacing a link of that
// name, keeping a cached copy and allowed to write its source: 1 with its id.
int MakeExcelDataLink(const CString& connection, AcDbObjectId& linkId);
// The same at a given local time.
int MakeExcelDataLinkAt(const CString& connection, const std::tm& local, AcDbObjectId& linkId);

}  // namespace rgix
