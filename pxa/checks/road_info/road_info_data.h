// The data of road information lines: their nine keys, the cross-section in the forms of
// information and centre lines, and the values shown when a key is missing.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

namespace pxa {

// The keys in the order they are read and written.
inline constexpr std::array<const wchar_t*, 9> kRoadInfoKeys = {
    L"RD-NAM", L"RD-PRM", L"RD-HXK", L"RD-TXT", L"RD-GNK",
    L"RD-DIR", L"RD-END", L"RD-TYP", L"RD-OUT"};

// An information line's cross-section on a centre line: the kind prefix "0;" .. "3;" for 4, 6, 8
// or 10 "+" signs; any other value as it is.
CString centreLineSection(const CString& section);
// A centre line's cross-section on an information line: the value less its kind prefix, or empty
// when it has none.
CString informationLineSection(const CString& section);
// The class a red-line width gives (not a number: 0).
CString roadClassOf(const CString& redLineWidth);
// The sum of the first ten numbers of the cross-section, "%.2f".
CString greenLineWidthOf(const CString& section);
// "东西向" when the line runs further east-west than north-south, else "南北向".
CString directionOf(const AcGePoint3d& start, const AcGePoint3d& end);
// The entry met most often (case ignored), the first of equals winning; empty for none.
CString mostFrequent(const CStringArray& values);

}  // namespace pxa
