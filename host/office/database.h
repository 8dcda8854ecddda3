// CDatabase: one connection to a database file, opened from an ODBC-style connection text. The
// files are SQLite; a Jet file (told by its first bytes) is refused as read only data this
// connection cannot serve. A failed open shows the framework's database error box with the
// reason and leaves the connection closed.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/win/framework_types.h"

class SqliteConnection;

// The parts of a connection text that name the file: "KEY=value;..." with keys in any case;
// DBQ takes the whole rest of the text, so any path works.
struct ConnectionText {
  CString driver;
  CString dsn;
  CString path;  // DBQ
  bool readOnly = false;
};
ConnectionText parseConnectionText(const CString& text);

class CDatabase {
 public:
  enum DbOpenOptions { openExclusive = 0x1, openReadOnly = 0x2, useCursorLib = 0x4,
                       noOdbcDialog = 0x8, forceOdbcDialog = 0x10 };

  CDatabase();
  virtual ~CDatabase();
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Opens the file the text's DBQ names; FALSE after the error box when it does not open.
  virtual BOOL OpenEx(LPCTSTR connect, DWORD options = 0);
  virtual void Close();
  BOOL IsOpen() const;
  BOOL CanUpdate() const;
  const CString& GetConnect() const { return connect_; }
  // The file's path.
  CString GetDatabaseName() const { return path_; }

  // The SQLite connection of the open database; null when closed.
  SqliteConnection* connection() const { return connection_.get(); }

 private:
  std::unique_ptr<SqliteConnection> connection_;
  CString connect_;
  CString path_;
  bool readOnly_ = false;
};

// The framework's report of a database failure: a message box with the reason.
void reportDatabaseError(const CString& reason);
