/*
 * Splits a connection text into its parts and opens the SQLite file that DBQ names, showing a
 * message box for a failure. OpenEx closes the earlier connection first, then opens and probes the
 * new one in a local pointer and moves it into the members only at the end. A failed open
 * therefore leaves the object closed, with its texts empty and CanUpdate false.
 */
#include "host/office/database.h"

#include "host/office/database_file.h"
#include "host/office/sqlite_connection.h"
#include "host/win/message_box.h"

namespace {

CString upperCased(CString text) {
  text.MakeUpper();
  return text;
}

}  // namespace

ConnectionText parseConnectionText(const CString& text) {
  ConnectionText parts;
  int start = 0;
  while (start < text.GetLength()) {
    const int equals = text.Find(L'=', start);
    // A rest without '=' holds no further key and is ignored.
    if (equals < 0) break;
    CString key = text.Mid(start, equals - start);
    key.Trim();
    key = upperCased(key);
    if (key == L"DBQ") {
      // The path keeps every ';' and ends the scan: "DSN=a;DBQ=x;y.db" gives "x;y.db". READONLY
      // counts only when it stands before DBQ.
      parts.path = text.Mid(equals + 1);
      break;
    }
    int end = text.Find(L';', equals + 1);
    if (end < 0) end = text.GetLength();
    // A value in braces may hold ';' (driver names).
    if (equals + 1 < text.GetLength() && text[equals + 1] == L'{') {
      // The value's end is sought again after the brace, so "DRIVER={a;b};DSN=c" gives the driver
      // "a;b". With no closing brace the first ';' still ends the value.
      const int close = text.Find(L'}', equals + 1);
      if (close > 0) {
        end = text.Find(L';', close);
        if (end < 0) end = text.GetLength();
      }
    }
    CString value = text.Mid(equals + 1, end - equals - 1);
    value.Trim();
    if (key == L"DRIVER") parts.driver = value.Trim(L"{}");
    else if (key == L"DSN") parts.dsn = value;
    else if (key == L"READONLY") parts.readOnly = upperCased(value) == L"TRUE" || value == L"1";
    start = end + 1;
  }
  return parts;
}

void reportDatabaseError(const CString& reason) { AfxMessageBox(reason, MB_ICONEXCLAMATION); }

CDatabase::CDatabase() = default;
CDatabase::~CDatabase() = default;

BOOL CDatabase::OpenEx(LPCTSTR connect, DWORD options) {
  Close();
  const ConnectionText parts = parseConnectionText(connect ? connect : L"");
  if (parts.path.IsEmpty()) {
    reportDatabaseError(CString(L"Data source name not found: ") + parts.dsn);
    return FALSE;
  }
  if (databaseKindOf(parts.path) == DatabaseKind::kJet) {
    reportDatabaseError(L"A Jet database file, which is not read here: " + parts.path);
    return FALSE;
  }
  const bool readOnly = parts.readOnly || (options & openReadOnly) != 0;
  auto connection = std::make_unique<SqliteConnection>();
  std::wstring reason;
  if (!connection->open(parts.path, readOnly ? SqliteConnection::Access::kReadOnly
                                             : SqliteConnection::Access::kReadWrite, reason)) {
    reportDatabaseError(CString(reason.c_str()) + L": " + parts.path);
    return FALSE;
  }
  // A file that is no database fails on its first read, not at the open.
  SqliteStatement probe;
  if (!probe.prepare(*connection, "SELECT count(*) FROM sqlite_master") ||
      sqlite3_step(probe.handle()) != SQLITE_ROW) {
    reportDatabaseError(CString(connection->lastError().c_str()) + L": " + parts.path);
    return FALSE;
  }
  connection_ = std::move(connection);
  connect_ = connect;
  path_ = parts.path;
  // SQLite may open a write-protected file read only although writing was asked for, so the
  // connection itself is asked too.
  readOnly_ = readOnly || sqlite3_db_readonly(connection_->handle(), "main") == 1;
  return TRUE;
}

void CDatabase::Close() {
  connection_.reset();
  connect_.Empty();
  path_.Empty();
  readOnly_ = false;
}

BOOL CDatabase::IsOpen() const { return connection_ != nullptr; }
BOOL CDatabase::CanUpdate() const { return IsOpen() && !readOnly_; }
