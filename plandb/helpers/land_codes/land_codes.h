// LandCode.dat: the land-use code tree of a data folder. Readers get it flat: N texts a row, rows
// in pre-order, column 14 holding the parent's code; the writer files a tree.
#pragma once

#include <cwchar>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"

namespace plandb {

inline constexpr const wchar_t* kLandCodeFile = L"LandCode.dat";

// The columns of a row; the code editor writes all 19.
enum LandCodeColumn {
  kCodeColumn = 0,
  kNameColumn = 1,
  kScopeColumn = 2,
  kPatternColumn = 3,
  kPatternScaleColumn = 4,
  kPatternAngleColumn = 5,
  kPlotRatioColumn = 6,
  kDensityColumn = 7,
  kGreenRatioColumn = 8,
  kHeightLimitColumn = 9,
  kBicyclesColumn = 10,
  kCarsColumn = 11,
  kAreaPerHouseholdColumn = 12,
  kPersonsPerHouseholdColumn = 13,
  kParentColumn = 14,
  kCategoryColumn = 15,
  kWaterIndexColumn = 16,
  kPowerIndexColumn = 17,
  kTelecomIndexColumn = 18,
  kLandCodeColumns = 19,
};

// Rows are read from a file of at least this many columns; readers of the statistics category
// ask for 16.
inline constexpr int kLandCodeMinColumns = 15;
inline constexpr int kLandCodeCategoryColumns = 16;
// Nesting deeper than this is taken for damage.
inline constexpr int kLandCodeMaxDepth = 64;

// A node of the tree as the writer files it. A node may have the children flag with no children
// (the editor keeps the flag of a parent whose last child was deleted).
struct LandCodeNode {
  std::vector<CString> columns;
  bool hasChildren = false;
  std::vector<LandCodeNode> children;
};

// The file's bytes: N, then each top-level node in pre-order (N columns, cut or padded with "",
// and the flag 0 or 1), an end record (N empty strings, flag 2) after every node list.
PLANDB_API std::vector<BYTE> landCodeBytes(const std::vector<LandCodeNode>& topLevel,
                                           int columnCount);
// Writes the file whole through a temporary file: false (and why) when it cannot be written.
PLANDB_API bool writeLandCodes(const CString& path, const std::vector<LandCodeNode>& topLevel,
                               int columnCount, CString& why);

// The records after N, flat into `list` (N texts a row, column 14 the parent's code when N holds
// it; nothing for N of 0 or below): false when nested deeper than kLandCodeMaxDepth or cut short.
PLANDB_API bool loadLandCodeTree(CArchive& ar, int n, CStringArray& list);
// N, then the records.
PLANDB_API bool loadLandCodeRecords(CArchive& ar, int& n, CStringArray& list);

}  // namespace plandb

// Reads LandCode.dat of the current data folder into `list`, N texts a row. 1 when the file was
// read; 0 without a data folder (the list untouched), when the file cannot be opened, or when it
// is damaged (cut short, nested deeper than kLandCodeMaxDepth, bytes after the last record: the
// list emptied, the file kept as LandCode.dat.damaged). columnCount is set only when the file's N
// is above 0; rows are given only when N is at least `neededColumns`.
PLANDB_API int M_ReadLandCodes(CStringArray& list, int& columnCount,
                               int neededColumns = plandb::kLandCodeMinColumns);

namespace plandb {

// Why a read of the code table failed: "FILE: the code table cannot be read (REASON)" for a file
// that cannot be opened, else the read's own why (no data folder, damage).
PLANDB_API CString landCodeFailure(const ParameterFileRead& read);

// M_ReadLandCodes, saying why ("FILE: reason") on 0, and also on 1 when it read no rows (an empty
// table, or one of fewer columns than needed).
PLANDB_API int readLandCodes(CStringArray& list, int& columnCount, int neededColumns, CString& why);

// The flat list in memory. A column at or beyond N reads as "" (a number as 0): callers ask for
// columns up to 18 of tables that have fewer.
class LandCodeTable {
 public:
  CStringArray list;
  int columnCount = 0;
  CString error;  // why the last read answered 0 or read no rows: "FILE: reason"

  int rows() const { return columnCount > 0 ? list.GetSize() / columnCount : 0; }
  CString text(int row, int column) const {
    if (column < 0 || column >= columnCount || row < 0 || row >= rows()) return CString();
    return list[row * columnCount + column];
  }
  // The leading number of a column's text, 0 without one.
  double number(int row, int column) const {
    return std::wcstod(text(row, column).GetString(), nullptr);
  }
  // The first row whose code equals `code` without regard to case, or -1.
  int find(const CString& code) const {
    for (int row = 0; row < rows(); ++row)
      if (text(row, kCodeColumn).CompareNoCase(code) == 0) return row;
    return -1;
  }
  // Reads the current data folder's table: 1 when read.
  int read(int neededColumns = kLandCodeMinColumns) {
    columnCount = 0;
    error.Empty();
    return readLandCodes(list, columnCount, neededColumns, error);
  }
};

}  // namespace plandb
