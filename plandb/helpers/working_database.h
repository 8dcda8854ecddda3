// The drawing the helpers work on.
#pragma once

#include "host/db/database.h"
#include "host/db/hostappservices.h"

namespace plandb {

inline AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Makes `db` the working database for the life of the guard, then the one before it again.
class WorkingDatabase {
 public:
  explicit WorkingDatabase(AcDbDatabase* db) : previous_(workingDatabase()) {
    acdbHostApplicationServices()->setWorkingDatabase(db);
  }
  ~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }
  WorkingDatabase(const WorkingDatabase&) = delete;
  WorkingDatabase& operator=(const WorkingDatabase&) = delete;

 private:
  AcDbDatabase* previous_;
};

}  // namespace plandb
