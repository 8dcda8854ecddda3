// The lines of a drafting entity's listing: a label right-aligned in 15 characters, then its value.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace plandb::drafting {

// "label:  value".
void listLine(const wchar_t* label, const CString& value);
// The value in double quotes.
void listQuoted(const wchar_t* label, const CString& value);
void listInteger(const wchar_t* label, int value);
// A real with the given number of decimals.
void listReal(const wchar_t* label, double value, int decimals);
// X=, Y=, Z= with four decimals each.
void listPoint(const wchar_t* label, const AcGePoint3d& p);
// The padding after the class name on a line of its own.
inline constexpr const wchar_t* kColumnPad = L"                   ";
// A new line, the left column (label and value) padded to at most 30 characters but never cut, a
// space and the right column.
void listCutRow(const CString& left, const CString& right);

}  // namespace plandb::drafting
