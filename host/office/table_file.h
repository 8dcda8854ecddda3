// The table interface that stands where the system used ODBC: a file of named tables, each a
// row of column names and rows of typed values. A workbook's sheets are its tables (.xlsx
// written and read, legacy .xls read); so are a database file's user tables (SQLite files read,
// told by their first bytes), each value a text or, for NULL, empty. Values are data: nothing in
// them is ever run or looked up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/office/cells.h"

class WorkbookReader;
class DatabaseFile;

using TableRow = std::vector<CellValue>;

struct Table {
  std::wstring name;
  std::vector<std::wstring> columns;
  std::vector<TableRow> rows;  // each as long as the columns
};

// One row of the catalog of a table file.
struct TableCatalogRow {
  std::wstring qualifier;  // the file
  std::wstring owner;
  std::wstring name;
  std::wstring type;  // "TABLE"
  std::wstring remarks;
};

// The drivers the table interface offers, as a list of names each closed by a null character,
// the list closed by an empty name.
std::wstring_view tableDriverList();

// A table file opened for reading.
class TableFile {
 public:
  TableFile();
  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  // False (with error()) when the file is no table file or is damaged.
  bool open(const wchar_t* path);
  bool isOpen() const { return workbook_ != nullptr || database_ != nullptr; }
  // One "TABLE" row per table, in the file's order.
  const std::vector<TableCatalogRow>& catalog() const { return catalog_; }
  // Reads a table by its name, ignoring case, within columns A to IV and rows 1 to 65536: the
  // first row gives the column names ("F1", "F2", ... for an empty one, by column), the rows
  // below it the values, up to the last column and row that hold one; an empty table has the
  // one column "F1". A database table gives its columns and its rows in stored order, a NULL as
  // an empty cell and any other value as a text, and, when asked, each column's ODBC SQL type
  // code. False (with error()) when there is no such table or it is damaged.
  bool read(const std::wstring& name, Table& table, std::vector<int>* columnTypes = nullptr);
  const std::wstring& error() const { return error_; }

 private:
  bool readDatabaseTable(const std::wstring& name, Table& table, std::vector<int>* columnTypes);

  std::unique_ptr<WorkbookReader> workbook_;
  std::unique_ptr<DatabaseFile> database_;
  std::vector<TableCatalogRow> catalog_;
  std::wstring error_;
};

// Writes a new table file of the tables (a workbook of one sheet per table, the column names
// in its first row) over the file; texts of the rows that read as plain numbers are written as
// numbers with their decimals (enteredValue), so that a sheet can sum them. False (with why) when
// a table's rows do not match its columns or the workbook cannot be written, the old file then
// intact.
bool writeTableFile(const wchar_t* path, const std::vector<Table>& tables, std::wstring& why);
