// One edit of the mapping database as one transaction: what it writes stays whole when it is
// committed, and nothing of it stays when a write is refused or the program ends before the
// commit.
#pragma once

#include <functional>

#include "host/office/database.h"

namespace gisexport {

class MappingEdit {
 public:
  // Begins the transaction on the database's connection; a closed database takes no edit.
  explicit MappingEdit(CDatabase& database);
  // Rolls back what was not committed.
  ~MappingEdit();
  MappingEdit(const MappingEdit&) = delete;
  MappingEdit& operator=(const MappingEdit&) = delete;

  // False when the edit did not begin (said in the database error box): nothing may be written.
  bool ok() const { return open_; }
  // Commits; false when the edit did not begin or the commit is refused (said in the database
  // error box), and nothing of it stays then.
  bool Commit();

 private:
  CDatabase& database_;
  bool open_ = false;
};

// The writes as one edit, committed when they all held (each answers whether it did) and
// rolled back otherwise; true when committed.
bool EditMappings(CDatabase& database, const std::function<bool()>& writes);

}  // namespace gisexport
