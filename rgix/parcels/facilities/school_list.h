// school.dat: the facility rows of the land-area query, four texts a row (name, scale, minimum
// land area in square metres, note).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

inline constexpr const wchar_t* kSchoolList = L"school.dat";

using SchoolRow = std::array<CString, 4>;

// The rows of the file; a damaged file gives the rows before the damage (and is kept as
// school.dat.damaged); nothing is told.
plandb::ParameterFileRead readSchoolList(const CString& path, std::vector<SchoolRow>& rows);
// The count, then four texts a row, each whole row appended as it is read; false for a negative
// count.
bool loadSchoolRows(CArchive& ar, std::vector<SchoolRow>& rows);
// The file's bytes: the count, then four archive strings a row.
std::vector<BYTE> schoolListBytes(const std::vector<SchoolRow>& rows);
// Writes the file whole through a temporary file (a failed write leaves the old file); false,
// with the system's reason, when it cannot.
bool writeSchoolList(const CString& path, const std::vector<SchoolRow>& rows,
                     std::wstring* why = nullptr);

}  // namespace rgix
