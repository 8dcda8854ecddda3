// The comma-separated point file: one point a line "number,code,x,y,z" in the system code page,
// read by ReadLsdCsv (which takes plain "x,y,z" lines too) and written by formatLsdLines.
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
// The lines of a point file that gave no point: how many, and the first of them with its reason.
struct LsdUnreadLines {
  int count = 0;
  CString first;  // "line N: reason"
};

// Appends the point of every line in file order: (field 3, field 4, field 5) of a line of five
// fields, (field 1, field 2, field 3) of a line of three. Each coordinate is the number a field
// starts with; a line whose coordinate field starts with no finite number, or that has another
// number of fields, gives no point and is counted in unread. Blank lines are skipped. 1 when a
// point was appended.
int ReadLsdCsv(const CString& path, AcGePoint3dArray& points, CString* why = nullptr,
               LsdUnreadLines* unread = nullptr);
// ReadLsdCsv for a command, telling what it could not read: a file that gives no point fails the
// command with the reason (it cannot be read, its first unread line, or it has no point line);
// the unread lines of a file that gives points are told on a line of their own.
int ReadLsdCsvTold(const CString& path, AcGePoint3dArray& points);

// The file's lines for the points: "%d,,%.4f,%.4f,%.4f", numbered from 0.
std::vector<CString> formatLsdLines(const AcGePoint3dArray& points);

}  // namespace text
