// The comma-separated point file: one point a line "number,code,x,y,z" in the system code page,
// read by ReadLsdCsv and written by formatLsdLines.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace text {

// The filter of the point-file choosers.
inline constexpr const wchar_t* kPointFileFilter = L"文本文件(*.csv)|*.csv|所有文件(*.*)|*.*||";

// The lines of a file: each cut to its first 254 bytes, converted from the system code page and
// a final carriage return dropped; the bytes after the last line feed make the last line, even
// when empty. 1 when at least two lines were collected, else 0 (the list cleared first). A file
// that cannot be read gives 0 and, when why is given, the reason.
int ReadTextLines(const CString& path, std::vector<CString>& lines, CString* why = nullptr);
// Appends (field 3, field 4, field 5) of every line of exactly five fields, in file order; a field
// that is no number reads as 0. 1 when a point was appended.
int ReadLsdCsv(const CString& path, AcGePoint3dArray& points, CString* why = nullptr);

// The file's lines for the points: "%d,,%.4f,%.4f,%.4f", numbered from 0.
std::vector<CString> formatLsdLines(const AcGePoint3dArray& points);

}  // namespace text
