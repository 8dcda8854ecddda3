/*
 * Runs an MFC-style recordset on one SQLite table. Open finds the table in the statement, collects
 * the members that DoFieldExchange binds, prepares a fetch of one row by its rowid and runs the
 * query, which stores only rowids. The moves choose a position among these and go through
 * State::moveTo, which loads that row into the bound members. AddNew and Edit take a snapshot of
 * the members; Update compares them with it, writes the columns that differ and reads the current
 * row again. Open must succeed before the other calls have an effect, and Update needs an AddNew
 * or Edit before it.
 */
#include "host/office/recordset.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "host/base/codepage.h"
#include "host/office/database.h"
#include "host/office/recordset_query.h"
#include "host/office/sqlite_connection.h"

namespace {

// One member's value as it stood when an edit began.
struct MemberValue {
  // Only the field for the member's kind is filled and the others keep their empty values, so
  // comparing whole values compares that one field.
  long long integer = 0;
  double real = 0;
  CString text;
  bool operator==(const MemberValue&) const = default;
};

MemberValue memberValueOf(const CFieldExchange::Binding& b) {
  switch (b.kind) {
    case FieldKind::kLong: return {*static_cast<LONG*>(b.member), 0, {}};
    case FieldKind::kInt: return {*static_cast<int*>(b.member), 0, {}};
    case FieldKind::kDouble: return {0, *static_cast<double*>(b.member), {}};
    case FieldKind::kText: return {0, 0, *static_cast<CString*>(b.member)};
  }
  return {};
}

CString limitedText(const CString& text, int maxLength) {
  return maxLength > 0 && text.GetLength() > maxLength ? text.Left(maxLength) : text;
}

// Sets the member from a column of the statement's row; a NULL gives "" or 0.
void loadMember(const CFieldExchange::Binding& b, sqlite3_stmt* row, int column) {
  switch (b.kind) {
    case FieldKind::kLong: *static_cast<LONG*>(b.member) = sqlite3_column_int(row, column); break;
    case FieldKind::kInt: *static_cast<int*>(b.member) = sqlite3_column_int(row, column); break;
    case FieldKind::kDouble:
      *static_cast<double*>(b.member) = sqlite3_column_double(row, column);
      break;
    case FieldKind::kText: {
      // The text is asked for before its byte count, which then refers to the UTF-8 form. A NULL
      // column gives a null pointer and 0 bytes, hence the empty string.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      *static_cast<CString*>(b.member) = limitedText(
          utf8ToWideLenient(std::string_view(text ? text : "",
                                             std::size_t(sqlite3_column_bytes(row, column))))
              .c_str(),
          b.maxLength);
      break;
    }
  }
}

void clearMember(const CFieldExchange::Binding& b) {
  switch (b.kind) {
    case FieldKind::kLong: *static_cast<LONG*>(b.member) = 0; break;
    case FieldKind::kInt: *static_cast<int*>(b.member) = 0; break;
    case FieldKind::kDouble: *static_cast<double*>(b.member) = 0; break;
    case FieldKind::kText: static_cast<CString*>(b.member)->Empty(); break;
  }
}

int bindMember(sqlite3_stmt* statement, int index, const CFieldExchange::Binding& b, bool null) {
  if (null) return sqlite3_bind_null(statement, index);
  const MemberValue value = memberValueOf(b);
  switch (b.kind) {
    case FieldKind::kLong:
    case FieldKind::kInt: return sqlite3_bind_int64(statement, index, value.integer);
    case FieldKind::kDouble: return sqlite3_bind_double(statement, index, value.real);
    case FieldKind::kText:
      // SQLITE_TRANSIENT makes SQLite copy the text, since the converted string is gone after this
      // call.
      return sqlite3_bind_text(statement, index,
                               wideToUtf8(limitedText(value.text, b.maxLength).str()).c_str(), -1,
                               SQLITE_TRANSIENT);
  }
  return SQLITE_MISUSE;
}

std::string sqlName(const std::wstring& name) { return sqliteQuotedName(wideToUtf8(name)); }

bool sameColumnName(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return std::towlower(wint_t(x)) == std::towlower(wint_t(y));
         });
}

}  // namespace

// What an open recordset holds. deleted runs parallel to keys and nulls to bindings; before and
// nullsBefore get one entry for each binding when an edit begins. position is an index into keys,
// or -1 or keys.size() when no row is current. Members are destroyed in reverse order, so fetch
// goes before the database it was prepared on; keep ownDatabase first.
struct CRecordset::State {
  std::unique_ptr<CDatabase> ownDatabase;  // when the recordset was given none
  SqliteConnection* connection = nullptr;
  std::wstring table;
  std::vector<std::wstring> tableColumns;
  std::vector<CFieldExchange::Binding> bindings;
  SqliteStatement fetch;

  std::vector<sqlite3_int64> keys;
  // A deleted row is marked and not erased, so the positions of the others stay valid.
  std::vector<bool> deleted;
  long position = -1;
  bool bof = true;
  bool eof = true;

  std::vector<bool> nulls;
  enum class Editing { kNone, kAdd, kEdit } editing = Editing::kNone;
  std::vector<MemberValue> before;
  std::vector<bool> nullsBefore;
  bool readOnly = false;
  bool appendOnly = false;

  // The table's own spelling of a column, or "" when it has none of the name.
  std::wstring columnNamed(const std::wstring& name) const {
    for (const std::wstring& column : tableColumns)
      if (sameColumnName(column, name)) return column;
    return {};
  }
  bool fail(const CString& reason) {
    reportDatabaseError(reason);
    return false;
  }
  bool failSqlite() { return fail(connection->lastError().c_str()); }

  bool readTable(const std::wstring& name);
  bool runQuery(const CString& filter, const CString& sort);
  void load();
  void beginEdit(Editing kind);
  bool write();
  // Walks from `from` in the direction of step and passes over deleted rows; a start outside keys
  // gives -1. With deleted = {false, true, false}, firstLive(1, 1) is 2 and firstLive(1, -1) is 0.
  long firstLive(long from, int step) const {
    for (long i = from; i >= 0 && i < long(keys.size()); i += step)
      if (!deleted[std::size_t(i)]) return i;
    return -1;
  }
  // A negative index means that no row is current, and pastEnd tells on which side. With three
  // live rows, MoveNext from position 2 arrives as moveTo(-1, true): position 3, eof true, bof
  // false. With no live row both flags are true. A move ends a pending edit without writing it.
  void moveTo(long index, bool pastEnd) {
    editing = Editing::kNone;
    if (index < 0) {
      position = pastEnd ? long(keys.size()) : -1;
      bof = !pastEnd || firstLive(0, 1) < 0;
      eof = pastEnd || firstLive(0, 1) < 0;
      for (const auto& b : bindings) clearMember(b);
      nulls.assign(bindings.size(), true);
      return;
    }
    position = index;
    bof = eof = false;
    load();
  }
};

bool CRecordset::State::readTable(const std::wstring& name) {
  SqliteStatement lookup;
  // The name may differ from the stored one in the case of ASCII letters; the stored spelling is
  // used from here on. Only tables are looked up, not views.
  if (!lookup.prepare(*connection,
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? "
                      "COLLATE NOCASE"))
    return failSqlite();
  sqlite3_bind_text(lookup.handle(), 1, wideToUtf8(name).c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(lookup.handle()) != SQLITE_ROW)
    return fail(CString(L"no such table: ") + name.c_str());
  table = utf8ToWideLenient(reinterpret_cast<const char*>(sqlite3_column_text(lookup.handle(), 0)));
  SqliteStatement columns;
  if (!columns.prepare(*connection, "SELECT * FROM " + sqlName(table) + " LIMIT 0"))
    return failSqlite();
  tableColumns.clear();
  for (int c = 0; c < sqlite3_column_count(columns.handle()); ++c)
    tableColumns.push_back(utf8ToWideLenient(sqlite3_column_name(columns.handle(), c)));
  std::string select;
  // Column i of fetch is binding i, which load relies on. Each binding takes over the table's
  // spelling of its name, so write can use it as it is.
  for (CFieldExchange::Binding& b : bindings) {
    const std::wstring column = columnNamed(b.column.GetString());
    if (column.empty()) return fail(CString(L"no such column: ") + b.column);
    b.column = column.c_str();
    select += (select.empty() ? "SELECT " : ", ") + sqlName(column);
  }
  // Without bindings the rowid is selected, so that load can still tell whether the row exists.
  if (bindings.empty()) select = "SELECT rowid";
  if (!fetch.prepare(*connection, select + " FROM " + sqlName(table) + " WHERE rowid = ?"))
    return failSqlite();
  return true;
}

bool CRecordset::State::runQuery(const CString& filterText, const CString& sortText) {
  // The old rows go first, so after a failure below the recordset is empty, with bof and eof both
  // true, and not left on rows of an earlier query.
  keys.clear();
  deleted.clear();
  moveTo(-1, false);
  const auto filter = recordsetFilterOf(filterText.GetString());
  if (!filter) return fail(CString(L"a filter of this form is not run: ") + filterText);
  const auto sort = recordsetSortOf(sortText.GetString());
  if (!sort) return fail(CString(L"a sort of this form is not run: ") + sortText);
  std::string sql = "SELECT rowid FROM " + sqlName(table);
  if (!filter->column.empty()) {
    const std::wstring column = columnNamed(filter->column);
    if (column.empty()) return fail(CString(L"no such column: ") + filter->column.c_str());
    sql += " WHERE " + sqlName(column) + " = ?";
  }
  std::string order;
  // One key, Name descending, gives " ORDER BY Name DESC, rowid" with the name quoted by sqlName;
  // no key gives " ORDER BY rowid".
  for (const RecordsetSortKey& key : *sort) {
    const std::wstring column = columnNamed(key.column);
    if (column.empty()) return fail(CString(L"no such column: ") + key.column.c_str());
    order += (order.empty() ? " ORDER BY " : ", ") + sqlName(column) +
             (key.descending ? " DESC" : " ASC");
  }
  // Rows of equal keys come in the table's order.
  sql += order + (order.empty() ? " ORDER BY rowid" : ", rowid");
  SqliteStatement query;
  if (!query.prepare(*connection, sql)) return failSqlite();
  if (!filter->column.empty()) sqlite3_bind_int64(query.handle(), 1, filter->value);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(query.handle())) == SQLITE_ROW)
    keys.push_back(sqlite3_column_int64(query.handle(), 0));
  if (step != SQLITE_DONE) {
    keys.clear();
    return failSqlite();
  }
  deleted.assign(keys.size(), false);
  moveTo(firstLive(0, 1), false);
  return true;
}

void CRecordset::State::load() {
  sqlite3_stmt* row = fetch.handle();
  // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset must
  // come before the bind.
  fetch.reset();
  sqlite3_bind_int64(row, 1, keys[std::size_t(position)]);
  const int step = sqlite3_step(row);
  if (step != SQLITE_ROW) {
    // Deleted behind the recordset's back: it reads as deleted.
    if (step == SQLITE_DONE) deleted[std::size_t(position)] = true;
    else failSqlite();
    for (const auto& b : bindings) clearMember(b);
    nulls.assign(bindings.size(), true);
    return;
  }
  nulls.assign(bindings.size(), false);
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    loadMember(bindings[i], row, int(i));
    nulls[i] = sqlite3_column_type(row, int(i)) == SQLITE_NULL;
  }
}

void CRecordset::State::beginEdit(Editing kind) {
  editing = kind;
  // A new record starts cleared and null, and the snapshot is taken after that, so write inserts
  // only what is set afterwards and the other columns take their defaults.
  if (kind == Editing::kAdd) {
    for (const auto& b : bindings) clearMember(b);
    nulls.assign(bindings.size(), true);
  }
  before.clear();
  for (const auto& b : bindings) before.push_back(memberValueOf(b));
  nullsBefore = nulls;
}

bool CRecordset::State::write() {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    // A changed value lifts the null mark. Setting a member to the value it had is no change:
    // after AddNew, 0 or "" is written only if SetFieldNull with FALSE has lifted the mark, which
    // then differs from nullsBefore.
    const bool valueChanged = !(memberValueOf(bindings[i]) == before[i]);
    if (valueChanged) nulls[i] = false;
    if (valueChanged || nulls[i] != nullsBefore[i]) changed.push_back(i);
  }
  const bool adding = editing == Editing::kAdd;
  std::string sql;
  if (adding) {
    std::string names, marks;
    for (std::size_t i : changed) {
      names += (names.empty() ? "" : ", ") + sqlName(bindings[i].column.GetString());
      marks += marks.empty() ? "?" : ", ?";
    }
    // With only Name changed this is INSERT INTO, the table, (Name) VALUES (?); with nothing
    // changed the row is made of defaults.
    sql = "INSERT INTO " + sqlName(table) +
          (changed.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + marks + ")");
  } else {
    if (changed.empty()) return true;
    for (std::size_t i : changed)
      sql += (sql.empty() ? "" : ", ") + sqlName(bindings[i].column.GetString()) + " = ?";
    sql = "UPDATE " + sqlName(table) + " SET " + sql + " WHERE rowid = ?";
  }
  SqliteStatement statement;
  if (!statement.prepare(*connection, sql)) return failSqlite();
  int index = 1;
  // index ends one past the last value: two changed columns take parameters 1 and 2, and the rowid
  // of an UPDATE is parameter 3.
  for (std::size_t i : changed) bindMember(statement.handle(), index++, bindings[i], nulls[i]);
  if (!adding) sqlite3_bind_int64(statement.handle(), index, keys[std::size_t(position)]);
  if (sqlite3_step(statement.handle()) != SQLITE_DONE) return failSqlite();
  if (adding) {
    // The new row goes to the end of keys whatever the sort or filter; Requery builds the list
    // anew.
    keys.push_back(sqlite3_last_insert_rowid(connection->handle()));
    deleted.push_back(false);
  }
  return true;
}

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}
CRecordset::~CRecordset() { Close(); }

CString CRecordset::GetDefaultConnect() { return L"ODBC;"; }
CString CRecordset::GetDefaultSQL() { return L""; }
void CRecordset::DoFieldExchange(CFieldExchange*) {}

// The new state is built apart and handed to state_ only when every step has worked, so a failed
// Open leaves the recordset closed, also when it was open before. readTable must come before
// runQuery, which needs the table's columns and, to load the first row, the fetch statement.
BOOL CRecordset::Open(UINT openType, LPCTSTR sql, DWORD options) {
  (void)openType;  // every type reads through a fixed keyset
  Close();
  auto state = std::make_unique<State>();
  CDatabase* database = m_pDatabase;
  if (!database) {
    state->ownDatabase = std::make_unique<CDatabase>();
    if (!state->ownDatabase->OpenEx(GetDefaultConnect())) return FALSE;
    database = state->ownDatabase.get();
  }
  if (!database->IsOpen()) return state->fail(L"the database is not open");
  state->connection = database->connection();
  state->readOnly = (options & readOnly) != 0 || !database->CanUpdate();
  state->appendOnly = (options & appendOnly) != 0;

  const CString statement = sql && *sql ? CString(sql) : GetDefaultSQL();
  const auto table = recordsetTableOf(statement.GetString());
  if (!table) return state->fail(L"a statement of this form is not run: " + statement);
  CFieldExchange fx;
  DoFieldExchange(&fx);
  // The bindings hold the addresses of the members named in DoFieldExchange, so those members must
  // live as long as the state.
  state->bindings = fx.bindings();
  if (!state->readTable(*table)) return FALSE;
  if (!state->runQuery(m_strFilter, m_strSort)) return FALSE;
  state_ = std::move(state);
  return TRUE;
}

void CRecordset::Close() { state_.reset(); }
BOOL CRecordset::IsOpen() const { return state_ != nullptr; }

BOOL CRecordset::Requery() {
  if (!state_) return FALSE;
  return state_->runQuery(m_strFilter, m_strSort);
}

void CRecordset::MoveFirst() {
  if (state_) state_->moveTo(state_->firstLive(0, 1), false);
}

void CRecordset::MoveNext() {
  if (!state_ || state_->eof) return;
  // From position -1 this starts at the first row. A current row that has been deleted is left
  // like any other.
  state_->moveTo(state_->firstLive(state_->position + 1, 1), true);
}

void CRecordset::MovePrev() {
  if (!state_ || state_->bof) return;
  state_->moveTo(state_->firstLive(state_->position - 1, -1), false);
}

void CRecordset::MoveLast() {
  if (state_) state_->moveTo(state_->firstLive(long(state_->keys.size()) - 1, -1), true);
}

BOOL CRecordset::IsBOF() const { return !state_ || state_->bof; }
BOOL CRecordset::IsEOF() const { return !state_ || state_->eof; }

long CRecordset::GetRecordCount() const {
  if (!state_) return 0;
  return long(std::count(state_->deleted.begin(), state_->deleted.end(), false));
}

BOOL CRecordset::CanAppend() const { return state_ && !state_->readOnly; }
BOOL CRecordset::CanUpdate() const {
  return state_ && !state_->readOnly && !state_->appendOnly;
}

void CRecordset::AddNew() {
  if (!state_) return;
  if (!CanAppend()) {
    state_->fail(L"the recordset is read only");
    return;
  }
  state_->beginEdit(State::Editing::kAdd);
}

void CRecordset::Edit() {
  if (!state_) return;
  if (!CanUpdate()) {
    state_->fail(L"the recordset is read only");
    return;
  }
  if (state_->bof || state_->eof || IsDeleted()) {
    state_->fail(L"no current record");
    return;
  }
  state_->beginEdit(State::Editing::kEdit);
}

BOOL CRecordset::Update() {
  if (!state_ || state_->editing == State::Editing::kNone)
    return state_ ? state_->fail(L"Update without AddNew or Edit") : FALSE;
  // write needs position, editing and the snapshot, so it runs before they are reset. A failed
  // write ends the edit as well, and a current row is loaded again as stored.
  const bool written = state_->write();
  // The row current before the edit is current again, as it is stored now.
  const long position = state_->position;
  const bool bof = state_->bof, eof = state_->eof;
  state_->editing = State::Editing::kNone;
  if (!bof && !eof) state_->moveTo(position, false);
  else state_->moveTo(-1, eof);
  // moveTo works the flags out anew: after the first row is added to an empty recordset it would
  // clear bof. The flags from before the edit are put back, so the new row is not current until a
  // move.
  state_->bof = bof;
  state_->eof = eof;
  return written ? TRUE : FALSE;
}

void CRecordset::CancelUpdate() {
  if (!state_ || state_->editing == State::Editing::kNone) return;
  state_->editing = State::Editing::kNone;
  if (!state_->bof && !state_->eof) state_->load();
}

void CRecordset::Delete() {
  if (!state_) return;
  if (!CanUpdate()) {
    state_->fail(L"the recordset is read only");
    return;
  }
  if (state_->bof || state_->eof || IsDeleted()) {
    state_->fail(L"no current record");
    return;
  }
  SqliteStatement statement;
  if (!statement.prepare(*state_->connection, "DELETE FROM " + sqlName(state_->table) +
                                                  " WHERE rowid = ?")) {
    state_->failSqlite();
    return;
  }
  sqlite3_bind_int64(statement.handle(), 1, state_->keys[std::size_t(state_->position)]);
  if (sqlite3_step(statement.handle()) != SQLITE_DONE) {
    state_->failSqlite();
    return;
  }
  // The row stays current as a deleted one until the next move; position does not change, so
  // MoveNext and MovePrev go on from here.
  state_->deleted[std::size_t(state_->position)] = true;
}

BOOL CRecordset::IsDeleted() const {
  return state_ && state_->position >= 0 && state_->position < long(state_->keys.size()) &&
         state_->deleted[std::size_t(state_->position)];
}

void CRecordset::SetFieldNull(void* field, BOOL null) {
  if (!state_) return;
  for (std::size_t i = 0; i < state_->bindings.size(); ++i) {
    if (field && state_->bindings[i].member != field) continue;
    // nullsBefore is left alone, so write sees a changed mark and writes the column.
    state_->nulls[i] = null != FALSE;
    if (null) clearMember(state_->bindings[i]);
    // A member set null keeps its cleared value as the edit's starting point.
    if (null && state_->editing != State::Editing::kNone)
      state_->before[i] = memberValueOf(state_->bindings[i]);
  }
}

BOOL CRecordset::IsFieldNull(void* field) const {
  if (!state_) return FALSE;
  // Without a field the answer is whether all members are null, which is true also when none are
  // bound; a pointer that is not bound gives FALSE.
  bool all = true;
  for (std::size_t i = 0; i < state_->bindings.size(); ++i) {
    if (state_->bindings[i].member == field) return state_->nulls[i];
    all = all && state_->nulls[i];
  }
  return !field && all;
}

void CFieldExchange::bind(LPCTSTR column, FieldKind kind, void* member, int maxLength) {
  CString name = column;
  // Blanks go first so that the brackets stand at the ends: " [Name] " becomes "Name".
  name.Trim();
  name.Trim(L"[]");
  bindings_.push_back({name, kind, member, maxLength});
}

// The kind given here must fit the type of the reference, since the members are later cast from
// void* by kind alone.
void RFX_Long(CFieldExchange* fx, LPCTSTR column, LONG& value) {
  fx->bind(column, FieldKind::kLong, &value);
}
void RFX_Int(CFieldExchange* fx, LPCTSTR column, int& value) {
  fx->bind(column, FieldKind::kInt, &value);
}
void RFX_Text(CFieldExchange* fx, LPCTSTR column, CString& value, int maxLength) {
  fx->bind(column, FieldKind::kText, &value, maxLength);
}
void RFX_Double(CFieldExchange* fx, LPCTSTR column, double& value) {
  fx->bind(column, FieldKind::kDouble, &value);
}
