/*
 * Groups writes to the mapping database into one SQLite transaction. The constructor begins it,
 * Commit ends it, and the destructor undoes it if it is still open; open_ carries that state
 * between them.
 */
#include "gisexport/mapping_editor/dialogs/mapping_edit.h"

#include "host/office/sqlite_connection.h"

namespace gisexport {
namespace {

bool execute(const CDatabase& database, const char* statement) {
  const SqliteConnection* connection = database.connection();
  return connection &&
         sqlite3_exec(connection->handle(), statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

MappingEdit::MappingEdit(CDatabase& database) : database_(database) {
  // Immediate: a database another program holds refuses the edit before anything is written.
  open_ = execute(database, "BEGIN IMMEDIATE");
  if (!open_ && database.connection())
    reportDatabaseError(database.connection()->lastError().c_str());
}

MappingEdit::~MappingEdit() {
  if (open_) execute(database_, "ROLLBACK");
}

bool MappingEdit::Commit() {
  if (!open_) return false;
  if (execute(database_, "COMMIT")) {
    // Clearing the flag keeps the destructor from rolling back. After a refused commit it stays
    // set, so the destructor still ends the transaction.
    open_ = false;
    return true;
  }
  reportDatabaseError(database_.connection()->lastError().c_str());
  return false;
}

bool EditMappings(CDatabase& database, const std::function<bool()>& writes) {
  MappingEdit edit(database);
  // The order matters: the writes do not run unless the transaction began, and a false answer
  // leaves the rollback to the destructor.
  return edit.ok() && writes() && edit.Commit();
}

}  // namespace gisexport
