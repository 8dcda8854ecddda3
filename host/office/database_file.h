// Database files read for the table interface: SQLite files through libsqlite3, read only. The
// kind is told by the file's first bytes. The catalog lists the user tables only (no system
// tables, no views); a table is read by its catalog name, never by statement text from outside,
// each value as text or NULL, with its column's ODBC SQL type code, rows in stored order.
#pragma once

#include <memory>
#include <string>
#include <vector>

enum class DatabaseKind { kNone, kSqlite, kJet };

// The kind of the file by its first bytes; kNone when it is no database file or cannot be read.
DatabaseKind databaseKindOf(const wchar_t* path);

struct DatabaseValue {
  std::wstring text;
  bool null = false;
};

struct DatabaseColumn {
  std::wstring name;
  int type = 0;  // ODBC SQL type code
};

struct DatabaseTable {
  std::wstring name;
  std::vector<DatabaseColumn> columns;
  std::vector<std::vector<DatabaseValue>> rows;  // each as long as the columns
};

// The ODBC SQL type code of an SQLite declared type, by its affinity: INTEGER 4, REAL 8, TEXT 12,
// BLOB -4, NUMERIC 2.
int sqliteTypeCode(const std::string& declaredType);

class DatabaseFile {
 public:
  DatabaseFile();
  ~DatabaseFile();
  DatabaseFile(const DatabaseFile&) = delete;
  DatabaseFile& operator=(const DatabaseFile&) = delete;

  // Opens the file read only. False (with error()) when it is no database file, is damaged or
  // is of a kind this reader does not read.
  bool open(const wchar_t* path);
  bool isOpen() const;
  // The user tables in stored order.
  const std::vector<std::wstring>& tables() const { return tables_; }
  // Reads a table of the catalog by its exact name. False (with error()) when there is none or
  // it cannot be read.
  bool read(const std::wstring& name, DatabaseTable& table);
  const std::wstring& error() const { return error_; }

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
  std::vector<std::wstring> tables_;
  std::wstring error_;
};
