/*
 * Reads whole tables of an SQLite file as text. open() tells the file's kind, connects read only
 * and lists the user tables; read() takes a name from that list and copies columns and rows out
 * through valueOf. connection_ is set only after the catalog was read to its end, and the caller's
 * table only after the last row, so neither shows a half-read state. error_ keeps the last failure
 * until another one or the next open().
 */
#include "host/office/database_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "host/base/codepage.h"
#include "host/office/sqlite_connection.h"

namespace {

constexpr char kSqliteMagic[] = "SQLite format 3";  // with its terminator: 16 bytes
constexpr char kJetMagic[] = "Standard Jet DB";
constexpr char kAceMagic[] = "Standard ACE DB";

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// The shortest text that reads back as the same double.
std::wstring shortestNumber(double value) {
  // to_chars without a precision writes the shortest exact form, with a point in every locale.
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? utf8ToWideLenient(std::string(buffer.data(), end)) : L"";
}

// SQLite gives a null pointer for an empty blob; the size of 0 then keeps the loop from touching
// it. A byte 0x1F becomes "1F".
std::wstring hexOf(const unsigned char* bytes, int size) {
  static const wchar_t digits[] = L"0123456789ABCDEF";
  std::wstring text;
  for (int i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

DatabaseValue valueOf(sqlite3_stmt* statement, int column) {
  // The value's own storage class decides, not the column's declared type: an ordinary SQLite
  // table can hold text in an INTEGER column.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {L"", true};
    case SQLITE_INTEGER: return {std::to_wstring(sqlite3_column_int64(statement, column)), false};
    case SQLITE_FLOAT: return {shortestNumber(sqlite3_column_double(statement, column)), false};
    case SQLITE_BLOB:
      return {hexOf(static_cast<const unsigned char*>(sqlite3_column_blob(statement, column)),
                    sqlite3_column_bytes(statement, column)),
              false};
    default: {
      // The text is fetched before its byte count, because the fetch may convert the value and
      // change its length. Using the count keeps characters after an embedded NUL.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return {utf8ToWideLenient(std::string_view(
                  text ? text : "", std::size_t(sqlite3_column_bytes(statement, column)))),
              false};
    }
  }
}

}  // namespace

DatabaseKind databaseKindOf(const wchar_t* path) {
  std::FILE* file = std::fopen(wideToUtf8(path).c_str(), "rb");
  if (!file) return DatabaseKind::kNone;
  std::array<char, 32> head{};
  const std::size_t read = std::fread(head.data(), 1, head.size(), file);
  std::fclose(file);
  // sizeof counts the terminator, so the NUL after the name must match as well.
  if (read >= sizeof kSqliteMagic &&
      std::memcmp(head.data(), kSqliteMagic, sizeof kSqliteMagic) == 0)
    return DatabaseKind::kSqlite;
  // The name stands after four bytes that are not compared. Both names have 15 characters, so the
  // one check for 19 bytes read covers both.
  if (read >= 4 + sizeof kJetMagic - 1 &&
      (std::memcmp(head.data() + 4, kJetMagic, sizeof kJetMagic - 1) == 0 ||
       std::memcmp(head.data() + 4, kAceMagic, sizeof kAceMagic - 1) == 0))
    return DatabaseKind::kJet;
  return DatabaseKind::kNone;
}

int sqliteTypeCode(const std::string& declaredType) {
  // The order of the tests matters where a type matches several: "FLOATING POINT" contains "INT"
  // and gives 4, not 8. "DECIMAL(10,2)" matches none and gives 2.
  const std::string type = upper(declaredType);
  if (type.find("INT") != std::string::npos) return 4;
  if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
      type.find("TEXT") != std::string::npos)
    return 12;
  if (type.empty() || type.find("BLOB") != std::string::npos) return -4;
  if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
      type.find("DOUB") != std::string::npos)
    return 8;
  return 2;
}

// Defined ahead of the constructor and destructor because unique_ptr needs the complete type to
// delete it; the header only declares it.
struct DatabaseFile::Connection : SqliteConnection {};

DatabaseFile::DatabaseFile() = default;
DatabaseFile::~DatabaseFile() = default;

bool DatabaseFile::isOpen() const { return connection_ != nullptr; }

bool DatabaseFile::open(const wchar_t* path) {
  // The old state goes first, so a failed open leaves no tables of an earlier file behind.
  connection_.reset();
  tables_.clear();
  error_.clear();
  switch (databaseKindOf(path)) {
    case DatabaseKind::kNone: error_ = L"no database file, or it cannot be read"; return false;
    case DatabaseKind::kJet: error_ = L"a Jet database file, which is not read here"; return false;
    case DatabaseKind::kSqlite: break;
  }
  auto connection = std::make_unique<Connection>();
  if (!connection->open(path, SqliteConnection::Access::kReadOnly, error_)) return false;
  SqliteStatement catalog;
  // '_' stands for any one character in LIKE, so it is escaped: "sqlite_sequence" is left out, but
  // a user's "sqlitex" is listed.
  if (!catalog.prepare(*connection,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")) {
    error_ = L"damaged: " + connection->lastError();
    return false;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(catalog.handle())) == SQLITE_ROW)
    tables_.push_back(valueOf(catalog.handle(), 0).text);
  // Any end but SQLITE_DONE means the listing broke off, so the names gathered so far are dropped.
  if (step != SQLITE_DONE) {
    error_ = L"damaged: " + connection->lastError();
    tables_.clear();
    return false;
  }
  connection_ = std::move(connection);
  return true;
}

bool DatabaseFile::read(const std::wstring& name, DatabaseTable& table) {
  // The name must match the catalog exactly, upper and lower case included, before it enters a
  // statement.
  if (!connection_ || std::find(tables_.begin(), tables_.end(), name) == tables_.end()) {
    error_ = L"no table \"" + name + L"\"";
    return false;
  }
  SqliteStatement rows;
  if (!rows.prepare(*connection_, "SELECT * FROM " + sqliteQuotedName(wideToUtf8(name)))) {
    error_ = L"damaged: " + connection_->lastError();
    return false;
  }
  DatabaseTable read{name, {}, {}};
  const int columns = sqlite3_column_count(rows.handle());
  for (int c = 0; c < columns; ++c) {
    // A column declared without a type gives null here, which becomes "" and so the type code -4.
    const char* type = sqlite3_column_decltype(rows.handle(), c);
    read.columns.push_back(
        {utf8ToWideLenient(sqlite3_column_name(rows.handle(), c)), sqliteTypeCode(type ? type : "")});
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows.handle())) == SQLITE_ROW) {
    auto& row = read.rows.emplace_back();
    row.reserve(std::size_t(columns));
    for (int c = 0; c < columns; ++c) row.push_back(valueOf(rows.handle(), c));
  }
  if (step != SQLITE_DONE) {
    error_ = L"damaged: " + connection_->lastError();
    return false;
  }
  table = std::move(read);
  return true;
}
