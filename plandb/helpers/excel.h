// Excel workbooks on the office layer's table interface: the driver name, writing a row list or
// typed rows as a new workbook, reading a sheet's cells, listing sheets, choosing workbook files,
// and the catalog of tables `CTables`. No statement text is ever run: rows are data.
#pragma once

#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/office/table_file.h"
#include "host/win/arrays.h"
#include "host/win/framework_types.h"
#include "plandb/helpers/export.h"

// The first driver of the table interface whose name holds "Microsoft Excel"; without one it
// prints "\n没有安装Microsoft Excel驱动程序!" and answers "".
PLANDB_API CString M_GetExcelDriver();

// Writes a new workbook of one sheet from a row list: entry 0 the column names (double-quoted
// or bare), entry 1 each name with its type (TEXT, CHAR, VARCHAR, MEMO; INT, INTEGER, LONG,
// SHORT, NUMBER, DOUBLE, FLOAT, REAL, CURRENCY), entries 2 on one row each of 'text' ('' for a
// quote), bare numbers and NULL, in the order of entry 0. 1 when written; 0 without a driver,
// with fewer than three entries, when an entry does not parse or the file cannot be written,
// and then the old file stays as it was. On 0 `why`, when given, says why ("FILE: reason").
PLANDB_API int M_WriteToExcel(CString path, CString sheet, CStringArray& rows,
                              CString* why = nullptr);
PLANDB_API int M_WriteToExcel(CString path, CStringArray& rows,
                              CString* why = nullptr);  // the sheet "Sheet1"
// The typed form: the column names and at least one row of as many values, written as they are.
PLANDB_API int M_WriteToExcel(CString path, CString sheet, const CStringArray& columns,
                              const std::vector<TableRow>& rows, CString* why = nullptr);

// Appends the sheet's column names (its first row; "F<n>" for an empty head) and then every
// row's values as text, and sets the column count: 1, or 0 (nothing appended, count untouched)
// without a driver or when the workbook or sheet (named ignoring case) cannot be read; then
// `why`, when given, says why.
PLANDB_API int M_ReadFromExcel(CString path, CString sheet, CStringArray& cells, int& columns,
                               CString* why = nullptr);
// Appends the sheet names in workbook order: 1 when there is one, else 0.
PLANDB_API int M_GetExcelSheetName(CString path, CStringArray& names);

// Let the user choose a workbook to read or to write (on the command line while FILEDIA is 0):
// 1 and the full path, or 0 with the path untouched.
PLANDB_API int M_GetExcelInFileName(CString& path);
PLANDB_API int M_GetExcelOutFileName(CString& path);

// The catalog of a table file, read from first to last: one row per table, each text at most
// 255 characters.
class PLANDB_API CTables {
 public:
  explicit CTables(TableFile* file);
  // Opens the rows whose texts equal those given, ignoring case (null or empty: any): 1 at the
  // first row (IsEOF() when there is none), 0 when the file is not open.
  int Open(LPCTSTR qualifier = nullptr, LPCTSTR owner = nullptr, LPCTSTR name = nullptr,
           LPCTSTR type = nullptr);
  BOOL IsOpen() const { return open_; }
  BOOL IsEOF() const { return !open_ || next_ > rows_.size(); }
  void MoveNext();
  void Close();

  CString m_strTableQualifier;
  CString m_strTableOwner;
  CString m_strTableName;
  CString m_strTableType;
  CString m_strRemarks;

 private:
  TableFile* file_;
  std::vector<TableCatalogRow> rows_;
  std::size_t next_ = 0;
  bool open_ = false;
};

namespace plandb {
// The driver list in place of the table interface's, for tests; null restores it.
using DriverListSource = std::wstring_view (*)();
void setDriverListSource(DriverListSource source);
// The whole name of the first driver of the list whose name holds the kind text; without one it
// prints "\n没有安装<kind>驱动程序!" and answers "".
PLANDB_API CString findTableDriver(const CString& kind);
// The table that a row list of M_WriteToExcel describes; false when an entry does not parse.
bool parseExcelRows(const CStringArray& rows, const CString& sheet, Table& table);
// The number cell of a text: a plain number with the decimals it is written with ("12.50"
// shows as 12.50), else its leading finite number (0 when it has none) in the general format.
PLANDB_API CellValue numberCell(const CString& text);
}  // namespace plandb
