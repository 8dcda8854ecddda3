/*
 * Reads a mapping's rows directly through SQLite and looks for text that cannot be used whole as a
 * name. The layer row is checked first, and the field rows only when it gave no refusal, so the
 * user sees one message at a time.
 */
#include "gisexport/mapped/mapping_texts.h"

#include <string>
#include <string_view>

#include "host/base/codepage.h"
#include "host/office/sqlite_connection.h"

namespace gisexport {
namespace {

// The refusal of the first text of the statement's rows (the layer ID bound to it) that is no
// UTF-8 or holds a NUL; "" when every text reads whole.
CString firstUnreadableText(const SqliteConnection& connection, const char* sql, int layerId) {
  SqliteStatement rows;
  if (!rows.prepare(connection, sql)) return L"";
  sqlite3_bind_int(rows.handle(), 1, layerId);
  while (sqlite3_step(rows.handle()) == SQLITE_ROW) {
    for (int column = 0; column < sqlite3_column_count(rows.handle()); ++column) {
      // Only values stored as text are checked; numbers, nulls and blobs pass.
      if (sqlite3_column_type(rows.handle(), column) != SQLITE_TEXT) continue;
      // The blob call gives the bytes without converting them, and the byte count includes any NUL
      // inside, so both kinds of damage stay visible.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.handle(), column));
      const std::string_view text(bytes ? bytes : "",
                                  std::size_t(sqlite3_column_bytes(rows.handle(), column)));
      std::wstring wide;
      const bool utf8 = utf8ToWide(text, wide);
      if (utf8 && wide.find(L'\0') == std::wstring::npos) continue;
      std::wstring shown = utf8ToWideLenient(text);
      for (wchar_t& c : shown)
        if (c == L'\0') c = L'\u2400';
      return L"名称\"" + CString(shown) +
             (utf8 ? L"\"含有空字符，拒绝输出!" : L"\"不是UTF-8文字，拒绝输出!");
    }
  }
  return L"";
}

}  // namespace

CString UnreadableMappingText(const CDatabase& database, int layerId) {
  const SqliteConnection* connection = database.connection();
  if (!connection) return L"";
  const CString layer =
      firstUnreadableText(*connection, "SELECT * FROM layer WHERE ID = ?", layerId);
  if (!layer.IsEmpty()) return layer;
  return firstUnreadableText(*connection, "SELECT * FROM field WHERE layerId = ?", layerId);
}

}  // namespace gisexport
