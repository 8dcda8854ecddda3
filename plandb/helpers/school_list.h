// school.dat: the facility rows of the land-area query, four texts a row (name, scale, minimum
// land area in square metres, note); the list editor writes it, the land-area query reads it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"

namespace plandb {

inline constexpr const wchar_t* kSchoolList = L"school.dat";

using SchoolRow = std::array<CString, 4>;

// The rows of the file; a damaged file gives the rows before the damage (and is kept as
// school.dat.damaged); nothing is told.
PLANDB_API ParameterFileRead readSchoolList(const CString& path, std::vector<SchoolRow>& rows);
// The count, then four texts a row, each whole row appended as it is read; false for a negative
// count.
PLANDB_API bool loadSchoolRows(CArchive& ar, std::vector<SchoolRow>& rows);
// The file's bytes: the count, then four archive strings a row.
PLANDB_API std::vector<BYTE> schoolListBytes(const std::vector<SchoolRow>& rows);
// Writes the file whole through a temporary file (a failed write leaves the old file); false,
// with the system's reason, when it cannot.
PLANDB_API bool writeSchoolList(const CString& path, const std::vector<SchoolRow>& rows,
                                std::wstring* why = nullptr);

}  // namespace plandb
