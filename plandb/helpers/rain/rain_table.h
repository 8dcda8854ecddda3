// The rain parameter table: one row per city (city, a to e, formula, province) kept as a head list
// and a row-major cell list in rainparm.dat of the data folder, and the lookups of the rain-water
// calculation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"
#include "plandb/helpers/rain/storm_intensity.h"

namespace plandb::rain {

inline constexpr const wchar_t* kRainParmFile = L"rainparm.dat";
// Columns of a full row: city, a, b, c, d, e, formula, province (the last column).
inline constexpr int kRainColumns = 8;
inline constexpr int kRainFormulaColumn = 6;

struct RainTable {
  std::vector<CString> head, cells;

  // Whole rows only: a partial last row does not count.
  int rows() const { return head.empty() ? 0 : int(cells.size() / head.size()); }
  const CString& cell(int row, int column) const { return cells[row * head.size() + column]; }
  const CString& city(int row) const { return cell(row, 0); }
  const CString& province(int row) const { return cell(row, int(head.size()) - 1); }
};

// The file's bytes: the two counts, then the head and the cells as marked UTF-16 strings.
PLANDB_API std::vector<char> rainTableBytes(const RainTable& table);
// Reads the file into the table; the table is unchanged unless the file was read whole (a
// damaged one is kept as rainparm.dat.damaged); nothing is told.
PLANDB_API ParameterFileRead readRainTable(const CString& path, RainTable& table);
// The records from an archive; false for a negative count or one the bytes cannot hold.
PLANDB_API bool loadRainTable(CArchive& ar, RainTable& table);
// Writes the file whole through a temporary file; false (with the reason) when it cannot.
PLANDB_API bool writeRainTable(const CString& path, const RainTable& table,
                               std::wstring* why = nullptr);
// rainparm.dat of the data folder of the current code standard; 0 when it has no path.
PLANDB_API int rainParmPath(CString& path);

// The built-in table: the rows of the text table (city | a | b | c | d | e | formula | province,
// '#' comments), parameters written "%.3f" and the formula "%d", under the standard head.
PLANDB_API RainTable M_DefaultRainTable();
PLANDB_API RainTable rainTableFromText(std::string_view text);

// The lookups pass over a table whose rows are narrower than kRainColumns.
// Provinces in the order of their first row, case ignored.
PLANDB_API std::vector<CString> rainProvinces(const RainTable& table);
// Rows of the province in table order, case ignored.
PLANDB_API std::vector<int> rainRowsOfProvince(const RainTable& table, const CString& province);
// The first row of the city in the whole table, case ignored; -1 when none.
PLANDB_API int rainRowOfCity(const RainTable& table, const CString& city);
PLANDB_API StormParams rainParamsOfRow(const RainTable& table, int row);

}  // namespace plandb::rain
