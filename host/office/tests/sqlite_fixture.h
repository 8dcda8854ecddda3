// SQLite files made by the tests through libsqlite3: statements run in order on a new file.
#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <string>

#include "host/base/codepage.h"

namespace office_test {

// Writes a new SQLite file by the statements; the first failing one's message, or "".
inline std::string makeSqliteFile(const std::wstring& path,
                                  std::initializer_list<const char*> statements) {
  sqlite3* db = nullptr;
  std::string failure;
  if (sqlite3_open(wideToUtf8(path).c_str(), &db) != SQLITE_OK) failure = sqlite3_errmsg(db);
  for (const char* statement : statements) {
    if (!failure.empty()) break;
    char* message = nullptr;
    if (sqlite3_exec(db, statement, nullptr, nullptr, &message) != SQLITE_OK) {
      failure = std::string(statement) + ": " + (message ? message : "?");
      sqlite3_free(message);
    }
  }
  sqlite3_close(db);
  return failure;
}

}  // namespace office_test
