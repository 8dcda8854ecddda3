// SQLite files opened for the database classes: one owned connection and its prepared statements,
// with values bound, never pasted into statement text.
#pragma once

#include <sqlite3.h>

#include <string>

class SqliteConnection {
 public:
  enum class Access { kReadOnly, kReadWrite };

  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens an existing file; never creates one. False with SQLite's reason in error.
  bool open(const wchar_t* path, Access access, std::wstring& error);
  sqlite3* handle() const { return db_; }
  // SQLite's message of the last failure on this connection.
  std::wstring lastError() const;

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement, finalized with its scope.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement() { sqlite3_finalize(handle_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool prepare(const SqliteConnection& connection, const std::string& sql);
  sqlite3_stmt* handle() const { return handle_; }
  bool reset() { return sqlite3_reset(handle_) == SQLITE_OK && sqlite3_clear_bindings(handle_) == SQLITE_OK; }

 private:
  sqlite3_stmt* handle_ = nullptr;
};

// An identifier quoted for SQLite: its double quotes doubled.
std::string sqliteQuotedName(const std::string& name);
