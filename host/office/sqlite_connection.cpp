/*
 * Holds one SQLite handle per connection and one per statement, releasing the old handle before
 * either is opened or prepared again.
 */
#include "host/office/sqlite_connection.h"

#include "host/base/codepage.h"

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

bool SqliteConnection::open(const wchar_t* path, Access access, std::wstring& error) {
  sqlite3_close(db_);
  db_ = nullptr;
  const int flags = access == Access::kReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(wideToUtf8(path).c_str(), &db_, flags, nullptr) == SQLITE_OK) {
    // A file locked by another writer is waited for briefly, then reported.
    sqlite3_busy_timeout(db_, 500);
    return true;
  }
  // A failed open usually still leaves a handle that carries the message, so the text is read
  // before closing; a null handle means that SQLite could not allocate one.
  error = db_ ? lastError() : L"out of memory";
  sqlite3_close(db_);
  db_ = nullptr;
  return false;
}

std::wstring SqliteConnection::lastError() const {
  return utf8ToWideLenient(db_ ? sqlite3_errmsg(db_) : "not open");
}

bool SqliteStatement::prepare(const SqliteConnection& connection, const std::string& sql) {
  // Finalizing null does nothing, so a first prepare needs no special case.
  sqlite3_finalize(handle_);
  handle_ = nullptr;
  return sqlite3_prepare_v2(connection.handle(), sql.c_str(), -1, &handle_, nullptr) == SQLITE_OK;
}

std::string sqliteQuotedName(const std::string& name) {
  std::string quoted = "\"";
  // The name a"b becomes "a""b".
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}
