// school.dat: the facility rows of the land-area query, four texts a row (name, scale, minimum
// land area in square metres, note).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/base/cstring.h"

namespace rgix {

inline constexpr const wchar_t* kSchoolList = L"school.dat";

using SchoolRow = std::array<CString, 4>;

// The rows of the file; false for a file that cannot be opened. A file cut short keeps the rows
// read whole.
bool readSchoolList(const CString& path, std::vector<SchoolRow>& rows);
// Writes the file whole (a failed write leaves the old file); false when it cannot.
bool writeSchoolList(const CString& path, const std::vector<SchoolRow>& rows,
                     std::wstring* why = nullptr);

}  // namespace rgix
